// The start every main window procedure shares: the state record attached at WM_NCCREATE,
// default processing without one, and the messages answered alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shell/main_window.h"
#include "tests/shell/shell_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

constexpr char kProbeClass[] = "OrvelleMainWindowProbe";
constexpr int kProbeSize = 200;

// A program's state record: what reached the program's own handling.
struct ProbeState {
  HWND mainWindow = nullptr;
  Theme* theme = nullptr;  // none: 96 DPI
  std::vector<UINT> handled;
  bool Handled(UINT message) const {
    return std::find(handled.begin(), handled.end(), message) != handled.end();
  }
};

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ProbeState* state = nullptr;
  LRESULT answer = 0;
  // True means the message is finished and answer holds its result. Only after false may state be
  // used, so a window without a record must get true for every message, or the next line would go
  // through a null pointer.
  if (AnswerMainWindowMessage(window, message, wParam, lParam, &state, &answer)) return answer;
  state->handled.push_back(message);
  return DefWindowProcA(window, message, wParam, lParam);
}

// The record travels as the creation parameter, which Windows delivers with WM_NCCREATE. Null is
// allowed and gives a window without a record.
HWND CreateProbe(ProbeState* state) {
  return CreateWindowExA(0, RegisterTestClass(kProbeClass, ProbeProc), "",
                         WS_POPUP | WS_VISIBLE, 50, 50, kProbeSize, kProbeSize, nullptr, nullptr,
                         GetModuleHandleA(nullptr), state);
}

// The hit test at the client area's bottom-right pixel.
LRESULT HitBottomRight(HWND window) {
  // A popup without a border is all client area, so the last pixel of 200 is 199. The hit test
  // takes screen coordinates, hence the conversion.
  POINT corner = {kProbeSize - 1, kProbeSize - 1};
  ClientToScreen(window, &corner);
  return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(corner.x, corner.y));
}

TEST(MainWindowMessages, TheRecordIsAttachedAtCreationAndTheSharedMessagesAnswered) {
  ProbeState state;
  HWND window = CreateProbe(&state);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(state.mainWindow, window);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&state));
  // The message that attaches the record is still passed on to the program's own handling.
  EXPECT_TRUE(state.Handled(WM_NCCREATE));
  EXPECT_TRUE(state.Handled(WM_CREATE));

  EXPECT_EQ(HitBottomRight(window), HTBOTTOMRIGHT);
  EXPECT_EQ(SendMessageA(window, WM_ERASEBKGND, 0, 0), 1);
  RECT small = {0, 0, 100, 100};
  EXPECT_EQ(SendMessageA(window, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&small)),
            1);
  // The 100 x 100 rectangle is enlarged in place, to at least 500 each way.
  EXPECT_GE(small.right - small.left, 500);
  EXPECT_GE(small.bottom - small.top, 500);
  for (UINT shared : {WM_NCHITTEST, WM_ERASEBKGND, WM_SIZING}) {
    EXPECT_FALSE(state.Handled(shared)) << shared;
  }

  SendMessageA(window, WM_USER, 0, 0);
  EXPECT_TRUE(state.Handled(WM_USER));
  // Closing destroys the window within this call, so WM_DESTROY is already recorded when it
  // returns. The record must live at least that long.
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_TRUE(state.Handled(WM_DESTROY));
}

TEST(MainWindowMessages, WithoutARecordEverythingIsLeftToDefaultProcessing) {
  HWND window = CreateProbe(nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), 0);
  EXPECT_EQ(HitBottomRight(window), HTCLIENT);  // no sizing corner
  SendMessageA(window, WM_USER, 0, 0);          // would reach the missing record
  DestroyWindow(window);
  PumpUntilIdle();
}

// A program whose close handler may take the close request, as Matrix does during a solve.
struct CloseProbe {
  HWND mainWindow = nullptr;
  Theme* theme = nullptr;
  Canvas backBuffer = {};
  bool busy = false;  // the handler takes the request
  int asked = 0;
};

void Ignore(CloseProbe&) {}
void IgnoreCommand(CloseProbe&, WPARAM, LPARAM) {}
bool TakeWhenBusy(CloseProbe& state) {
  ++state.asked;
  return state.busy;
}

constexpr MainWindowHandlers<CloseProbe> kCloseProbeHandlers = {
    nullptr, nullptr, Ignore,  IgnoreCommand, Ignore,       nullptr,
    nullptr, nullptr, nullptr, nullptr,       TakeWhenBusy, nullptr,
};

LRESULT CALLBACK CloseProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainWindowMessage(kCloseProbeHandlers, window, message, wParam, lParam);
}

// The close handler hears WM_CLOSE and the end of the session (not a session that goes on);
// while it takes the request the window stays, and once it declines the window is destroyed.
TEST(MainWindowMessages, TheCloseHandlerMayTakeTheCloseRequest) {
  CloseProbe state;
  state.busy = true;
  HWND window = CreateWindowExA(0, RegisterTestClass("OrvelleCloseProbe", CloseProbeProc), "",
                                WS_POPUP, 0, 0, kProbeSize, kProbeSize, nullptr, nullptr,
                                GetModuleHandleA(nullptr), &state);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(SendMessageA(window, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(SendMessageA(window, WM_ENDSESSION, TRUE, 0), 0);
  EXPECT_EQ(state.asked, 2);
  SendMessageA(window, WM_ENDSESSION, FALSE, 0);  // the session goes on: no close request
  EXPECT_EQ(state.asked, 2);
  EXPECT_TRUE(IsWindow(window));
  state.busy = false;
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(state.asked, 3);
  EXPECT_FALSE(IsWindow(window));
  PumpUntilIdle();
}

// A program's main window with a theme of its own, as Calculator and Matrix have: what its
// handlers saw of a DPI change.
struct DpiProbe {
  HWND mainWindow = nullptr;
  Theme* theme = nullptr;
  Canvas backBuffer = {};
  int sized = 0;
  int dpiChanges = 0;
  int32_t dpiSeen = 0;       // the theme's DPI when dpiChanged ran
  LONG fontHeightSeen = 0;   // and its fontNormal's height
};

void CountSize(DpiProbe& state) { ++state.sized; }
void PaintNothing(DpiProbe& state) {
  PAINTSTRUCT paint;
  BeginPaint(state.mainWindow, &paint);
  EndPaint(state.mainWindow, &paint);
}
void IgnoreProbe(DpiProbe&) {}
void IgnoreProbeCommand(DpiProbe&, WPARAM, LPARAM) {}
void SeeDpiChange(DpiProbe& state) {
  ++state.dpiChanges;
  state.dpiSeen = state.theme->dpi;
  LOGFONTA font = {};
  GetObjectA(state.theme->fontNormal, sizeof font, &font);
  state.fontHeightSeen = font.lfHeight;
}

constexpr MainWindowHandlers<DpiProbe> kDpiProbeHandlers = {
    nullptr, CountSize, PaintNothing, IgnoreProbeCommand, IgnoreProbe, nullptr,
    nullptr, nullptr,   nullptr,      nullptr,            nullptr,     SeeDpiChange,
};

LRESULT CALLBACK DpiProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainWindowMessage(kDpiProbeHandlers, window, message, wParam, lParam);
}

SIZE WindowSize(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

// The smallest size WM_SIZING keeps when the bottom-right corner is dragged far inwards.
SIZE SmallestSize(HWND window) {
  RECT small = {100, 100, 110, 110};
  SendMessageA(window, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&small));
  return {small.right - small.left, small.bottom - small.top};
}

// The hit test at a client point.
LRESULT HitAt(HWND window, int x, int y) {
  POINT point = {x, y};
  ClientToScreen(window, &point);
  return SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y));
}

// The sizing corner's size in the hit test: its last pixel counting from the client's corner.
int SizingCornerSize(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  int size = 0;
  while (size < client.right && HitAt(window, client.right - 1 - size, client.bottom - 1) ==
                                    HTBOTTOMRIGHT) {
    ++size;
  }
  return size;
}

LRESULT SendDpiChanged(HWND window, int dpi, RECT* suggested) {
  return SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                      reinterpret_cast<LPARAM>(suggested));
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

LONG FontHeight(HFONT font) {
  LOGFONTA description = {};
  GetObjectA(font, sizeof description, &description);
  return description.lfHeight;
}

// A main window is created 500 x 500 at its theme's DPI and keeps that as its smallest size.
TEST(MainWindowDpi, CreatedAndKeptAtLeast500By500AtItsThemesDpi) {
  PrepareShell();
  RegisterTestClass(kMainWindowClass, DpiProbeProc);
  struct Case {
    int32_t dpi;
    LONG size;
    int corner;
  };
  for (const Case& c : {Case{96, 500, 16}, Case{144, 750, 24}, Case{192, 1000, 32}}) {
    Theme theme = ShellTheme();  // a copy: only its DPI is read
    theme.dpi = c.dpi;
    DpiProbe state;
    state.theme = &theme;
    HWND window = CreateMainWindow(GetModuleHandleA(nullptr), "", &state);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowSize(window).cx, c.size) << c.dpi;
    EXPECT_EQ(WindowSize(window).cy, c.size) << c.dpi;
    EXPECT_EQ(SmallestSize(window).cx, c.size) << c.dpi;
    EXPECT_EQ(SmallestSize(window).cy, c.size) << c.dpi;
    EXPECT_EQ(SizingCornerSize(window), c.corner) << c.dpi;
    DestroyWindow(window);
    PumpUntilIdle();
  }
}

// WM_DPICHANGED: the theme is rebuilt for the new DPI before the program's handler runs, the
// window takes the suggested rectangle, and its smallest size and sizing corner follow; back at
// 96 DPI everything is as it was, and a change to the DPI the theme has already changes
// nothing but the place.
TEST(MainWindowDpi, ADpiChangeRebuildsTheThemeAndTakesTheSuggestedRectangle) {
  PrepareShell();
  Theme theme = {};
  ASSERT_TRUE(LoadTheme(theme, kDesignDpi));
  DpiProbe state;
  state.theme = &theme;
  HWND window = CreateWindowExA(0, RegisterTestClass("OrvelleDpiProbe", DpiProbeProc), "",
                                WS_OVERLAPPEDWINDOW, 0, 0, 500, 500, nullptr, nullptr,
                                GetModuleHandleA(nullptr), &state);
  ASSERT_NE(window, nullptr);
  const HFONT font96 = theme.fontNormal;

  RECT same = {60, 40, 560, 540};
  EXPECT_EQ(SendDpiChanged(window, 96, &same), 0);
  EXPECT_EQ(state.dpiChanges, 0);
  EXPECT_EQ(theme.fontNormal, font96);
  RECT now;
  GetWindowRect(window, &now);
  EXPECT_TRUE(SameRect(now, same));

  const int sizedBefore = state.sized;
  RECT suggested = {30, 20, 30 + 810, 20 + 790};
  EXPECT_EQ(SendDpiChanged(window, 144, &suggested), 0);
  EXPECT_EQ(state.dpiChanges, 1);
  EXPECT_EQ(state.dpiSeen, 144);
  EXPECT_EQ(state.fontHeightSeen, -21);
  EXPECT_EQ(theme.dpi, 144);
  EXPECT_EQ(GetObjectType(font96), 0u);  // the old font is gone
  EXPECT_EQ(theme.tileCanvas.width, 192);
  EXPECT_EQ(theme.statusSkinCanvas.width, 360);
  EXPECT_EQ(theme.statusSkinCanvas.height, 36);
  GetWindowRect(window, &now);
  EXPECT_TRUE(SameRect(now, suggested));
  EXPECT_GT(state.sized, sizedBefore);
  EXPECT_EQ(SmallestSize(window).cx, 750);
  EXPECT_EQ(SmallestSize(window).cy, 750);
  EXPECT_EQ(SizingCornerSize(window), 24);

  RECT back = {30, 20, 530, 520};
  SendDpiChanged(window, 96, &back);
  EXPECT_EQ(state.dpiChanges, 2);
  EXPECT_EQ(FontHeight(theme.fontNormal), -14);
  EXPECT_EQ(theme.tileCanvas.width, 128);
  EXPECT_EQ(theme.statusSkinCanvas.width, 240);
  GetWindowRect(window, &now);
  EXPECT_TRUE(SameRect(now, back));
  EXPECT_EQ(SmallestSize(window).cx, 500);
  EXPECT_EQ(SizingCornerSize(window), 16);

  DestroyWindow(window);
  PumpUntilIdle();
  FreeTheme(theme);
  CanvasDestroy(&theme.tileCanvas);
  CanvasDestroy(&theme.statusSkinCanvas);
}

}  // namespace
