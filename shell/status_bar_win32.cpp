#include "shell/status_bar.h"

#include "shell/status_text.h"
#include "shell/window_support.h"

StatusBarState statusBar;

namespace {

constexpr int GRIP_SIZE = 16;

LRESULT OnCreate(HWND window) {
  statusBar.window = window;
  statusBar.destroyed = false;
  SetTimer(window, STATUS_TIMER_ID, STATUS_TIMER_PERIOD, nullptr);
  InvalidateRect(window, nullptr, FALSE);
  return 0;
}

void OnDestroy(HWND window) {
  if (CanvasIsValid(&statusBar.statusCanvas)) CanvasDestroy(&statusBar.statusCanvas);
  KillTimer(window, STATUS_TIMER_ID);
  if (statusBar.window == window) statusBar.destroyed = true;
}

void OnPaint(HWND window) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  PaintStatusBar(window, dc, &paint.rcPaint);
  EndPaint(window, &paint);
}

void OnTimer(HWND window) {
  if (statusBar.progressPercent == 0) return;
  DWORD now = GetTickCount();
  if (now < statusBar.progressTime || now - statusBar.progressTime > PROGRESS_TIMEOUT) {
    statusBar.progressPercent = 0;
    InvalidateRect(window, nullptr, FALSE);
  }
}

LRESULT OnProgress(HWND window, LPARAM percent) {
  statusBar.progressPercent = static_cast<int32_t>(percent);
  statusBar.progressTime = GetTickCount();
  InvalidateRect(window, nullptr, FALSE);
  return 0;
}

// The size grip's corner passes the hit test on to the main window, which sizes itself there.
LRESULT OnHitTest(HWND window, WPARAM wParam, LPARAM lParam) {
  POINT point = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ScreenToClient(window, &point);
  RECT client;
  GetClientRect(window, &client);
  if (point.x >= client.right - GRIP_SIZE && point.x < client.right &&
      point.y >= client.bottom - GRIP_SIZE && point.y < client.bottom) {
    return HTTRANSPARENT;
  }
  return DefWindowProcA(window, WM_NCHITTEST, wParam, lParam);
}

}  // namespace

bool RegisterStatusBarClass(HINSTANCE instance) {
  return RegisterShellClass(instance, STATUS_BAR_CLASS, CS_PARENTDC, StatusBarWindowProc);
}

LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate(window);
    case WM_DESTROY:
      OnDestroy(window);
      break;
    case WM_SIZE:
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_TIMER:
      if (wParam == STATUS_TIMER_ID) OnTimer(window);
      return 0;
    case WM_NCHITTEST:
      return OnHitTest(window, wParam, lParam);
    case WM_STATUS_PROGRESS:
      return OnProgress(window, lParam);
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

int StoreStatusText(const char* text) {
  if (!statusBar.window) return 0;
  if (statusBar.destroyed || !IsWindow(statusBar.window)) return 1;
  statusBar.alert = IsAlertStatusText(text);
  SetWindowTextA(statusBar.window, text);
  return 1;
}

int SetStatusText(const char* text) {
  if (!statusBar.window) return 0;
  if (statusBar.destroyed || !IsWindow(statusBar.window)) return 1;
  StoreStatusText(text);
  InvalidateRect(statusBar.window, nullptr, FALSE);
  UpdateWindow(statusBar.window);
  return 1;
}
