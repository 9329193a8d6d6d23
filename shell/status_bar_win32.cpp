/*
 * Keeps the status bar's state in step with its window: texts and progress reports change the
 * record or the window text, and WM_PAINT draws from both. The window procedure finds the
 * StatusBarState through the window and hands it to the handler for each message. Texts arrive by
 * direct calls, which set the alert flag along with the window text; progress arrives as
 * WM_STATUS_PROGRESS and expires by timer. The record outlives the window, so its destroyed flag
 * stops late texts from touching a bar that has gone.
 */
#include "shell/status_bar.h"

#include <cstring>

#include "shell/accessible.h"
#include "shell/dpi_scale.h"
#include "shell/status_text.h"
#include "shell/window_record.h"
#include "shell/window_support.h"

namespace {

constexpr int kGripSize = 16;  // at 96 DPI
constexpr int kFirstSize = 32;  // until the parent's layout places the bar

LRESULT OnCreate(StatusBarState& statusBar, HWND window) {
  statusBar.window = window;
  statusBar.destroyed = false;
  SetTimer(window, kStatusTimerId, kStatusTimerPeriod, nullptr);
  InvalidateRect(window, nullptr, FALSE);
  return 0;
}

void OnDestroy(StatusBarState& statusBar, HWND window) {
  if (CanvasIsValid(&statusBar.statusCanvas)) CanvasDestroy(&statusBar.statusCanvas);
  KillTimer(window, kStatusTimerId);
  // The handle stays in the record; the comparison keeps a record that already names another
  // window from being marked destroyed.
  if (statusBar.window == window) statusBar.destroyed = true;
}

void OnPaint(StatusBarState& statusBar, HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  PaintStatusBar(statusBar, window, dc, &paint.rcPaint);
  EndPaint(window, &paint);
}

void OnTimer(StatusBarState& statusBar, HWND window) {
  if (statusBar.progressPercent == 0) return;
  DWORD now = GetTickCount();
  // A bar whose reports stop is removed at the first tick more than 2000 ms after the last one.
  // With a report at 10500, the tick at 12000 keeps it (1500) and the one at 13000 clears it
  // (2500). A current time below the stored one means the tick count has wrapped, which also
  // clears the bar.
  if (now < statusBar.progressTime || now - statusBar.progressTime > kProgressTimeout) {
    statusBar.progressPercent = 0;
    InvalidateRect(window, nullptr, FALSE);
  }
}

LRESULT OnProgress(StatusBarState& statusBar, HWND window, LPARAM percent) {
  // Stored unclamped: values outside 1 to 99 draw no bar, and a nonzero one such as 100 stays
  // until the timer resets it.
  statusBar.progressPercent = static_cast<int32_t>(percent);
  statusBar.progressTime = GetTickCount();
  InvalidateRect(window, nullptr, FALSE);
  return 0;
}

// The bar's accessible object: role status bar, its text as value.
LRESULT OnAccessibleTree(HWND window, LPARAM lParam) {
  AccessibleTree& tree = *reinterpret_cast<AccessibleTree*>(lParam);
  char text[kStatusTextLimit + 1];
  GetWindowTextA(window, text, kStatusTextLimit + 1);
  tree.self.role = kAccessibleStatusBar;
  tree.self.name.clear();
  tree.self.value = Utf8FromWindows1252(text);
  tree.self.state = kAccessibleReadOnly;
  return 1;
}

// The size grip's corner (at the theme's DPI) passes the hit test on to the main window, which
// sizes itself there.
LRESULT OnHitTest(const StatusBarState& statusBar, HWND window, WPARAM wParam, LPARAM lParam) {
  // The casts to short keep the sign, since screen coordinates are negative on a monitor left of
  // or above the primary one.
  POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ScreenToClient(window, &point);
  RECT client;
  GetClientRect(window, &client);
  const int grip = ScaleForDpi(kGripSize, statusBar.theme ? statusBar.theme->dpi : kDesignDpi);
  // At 144 DPI the grip is 24 pixels, so in a client area 750 wide it covers x from 726 to 749.
  if (point.x >= client.right - grip && point.x < client.right &&
      point.y >= client.bottom - grip && point.y < client.bottom) {
    return HTTRANSPARENT;
  }
  return DefWindowProcA(window, WM_NCHITTEST, wParam, lParam);
}

}  // namespace

bool RegisterStatusBarClass(HINSTANCE instance) {
  return RegisterShellClass(instance, kStatusBarClass, CS_PARENTDC, StatusBarWindowProc);
}

LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  StatusBarState* state = AttachedRecord<StatusBarState>(window, message, lParam);
  if (!state) return DefWindowProcA(window, message, wParam, lParam);
  switch (message) {
    case WM_CREATE:
      return OnCreate(*state, window);
    case WM_DESTROY:
      OnDestroy(*state, window);
      break;
    case WM_SIZE:
      // Pieces placed from the right edge move with the width, so the whole bar is repainted, not
      // just the newly exposed strip.
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_PAINT:
      OnPaint(*state, window);
      return 0;
    case WM_TIMER:
      if (wParam == kStatusTimerId) OnTimer(*state, window);
      return 0;
    case WM_NCHITTEST:
      return OnHitTest(*state, window, wParam, lParam);
    case WM_STATUS_PROGRESS:
      return OnProgress(*state, window, lParam);
    case WM_GETOBJECT:
      return AnswerAccessibleObject(window, wParam, lParam);
    case WM_ACCESSIBLE_TREE:
      return OnAccessibleTree(window, lParam);
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND CreateStatusBar(HINSTANCE instance, HWND parent, Theme& theme, StatusBarState* state) {
  // Must precede CreateWindowExA, which sends messages to the window procedure before it returns.
  state->theme = &theme;
  return CreateWindowExA(0, kStatusBarClass, "", WS_CHILD | WS_VISIBLE, 0, 0, kFirstSize,
                         kFirstSize, parent, nullptr, instance, state);
}

HWND StatusBarOf(HWND mainWindow) {
  // With a null parent FindWindowExA would search the top-level windows instead, hence the test.
  return mainWindow ? FindWindowExA(mainWindow, nullptr, kStatusBarClass, nullptr) : nullptr;
}

namespace {

// Gives a live bar its text, and tells assistive technology when it differs from the last;
// false when bar is no window or its bar has been destroyed.
bool StoreTextInLiveBar(HWND bar, const char* text) {
  if (!IsWindow(bar)) return false;
  StatusBarState* statusBar =
      reinterpret_cast<StatusBarState*>(GetWindowLongPtrA(bar, GWLP_USERDATA));
  if (!statusBar || statusBar->destroyed) return false;
  statusBar->alert = IsAlertStatusText(text);
  char last[kStatusTextLimit + 1];
  GetWindowTextA(bar, last, kStatusTextLimit + 1);
  SetWindowTextA(bar, text);
  // The old text was read cut to 255 characters, so only that many are compared; a longer text set
  // twice raises no second event.
  if (std::strncmp(last, text ? text : "", kStatusTextLimit) != 0) {
    RaiseAccessibleEvent(bar, EVENT_OBJECT_VALUECHANGE, kAccessibleSelf);
  }
  return true;
}

}  // namespace

int StoreStatusText(HWND bar, const char* text) {
  if (!bar) return 0;
  StoreTextInLiveBar(bar, text);
  return 1;
}

int SetStatusText(HWND bar, const char* text) {
  if (!bar) return 0;
  if (StoreTextInLiveBar(bar, text)) {
    InvalidateRect(bar, nullptr, FALSE);
    // Sends WM_PAINT straight to the window procedure, so the text appears even if the caller does
    // not return to its message loop for a while.
    UpdateWindow(bar);
  }
  return 1;
}
