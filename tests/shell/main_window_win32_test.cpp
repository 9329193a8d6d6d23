// The start every main window procedure shares: the state record attached at WM_NCCREATE,
// default processing without one, and the messages answered alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "shell/main_window.h"
#include "tests/support/win32_test_support.h"

namespace {

constexpr char kProbeClass[] = "OrvelleMainWindowProbe";
constexpr int kProbeSize = 200;

// A program's state record: what reached the program's own handling.
struct ProbeState {
  HWND mainWindow = nullptr;
  std::vector<UINT> handled;
  bool Handled(UINT message) const {
    return std::find(handled.begin(), handled.end(), message) != handled.end();
  }
};

LRESULT CALLBACK ProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  ProbeState* state = nullptr;
  LRESULT answer = 0;
  if (AnswerMainWindowMessage(window, message, wParam, lParam, &state, &answer)) return answer;
  state->handled.push_back(message);
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateProbe(ProbeState* state) {
  return CreateWindowExA(0, RegisterTestClass(kProbeClass, ProbeProc), "",
                         WS_POPUP | WS_VISIBLE, 50, 50, kProbeSize, kProbeSize, nullptr, nullptr,
                         GetModuleHandleA(nullptr), state);
}

// The hit test at the client area's bottom-right pixel.
LRESULT HitBottomRight(HWND window) {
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
  EXPECT_TRUE(state.Handled(WM_NCCREATE));
  EXPECT_TRUE(state.Handled(WM_CREATE));

  EXPECT_EQ(HitBottomRight(window), HTBOTTOMRIGHT);
  EXPECT_EQ(SendMessageA(window, WM_ERASEBKGND, 0, 0), 1);
  RECT small = {0, 0, 100, 100};
  EXPECT_EQ(SendMessageA(window, WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&small)),
            1);
  EXPECT_GE(small.right - small.left, 500);
  EXPECT_GE(small.bottom - small.top, 500);
  for (UINT shared : {WM_NCHITTEST, WM_ERASEBKGND, WM_SIZING}) {
    EXPECT_FALSE(state.Handled(shared)) << shared;
  }

  SendMessageA(window, WM_USER, 0, 0);
  EXPECT_TRUE(state.Handled(WM_USER));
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
    nullptr, nullptr, Ignore,  IgnoreCommand, Ignore,      nullptr,
    nullptr, nullptr, nullptr, nullptr,       TakeWhenBusy,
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

}  // namespace
