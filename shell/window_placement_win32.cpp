/*
 * Places windows in two independent ways, by position and by client size. Centring chooses a
 * monitor, reads its work area, aims at a middle point and lets KeepWithinArea adjust each axis
 * before the one move. Sizing estimates the frame, resizes, measures the client area and resizes
 * again if it differs.
 */
#include "shell/window_placement.h"

#include "shell/shell_layout.h"

namespace {

constexpr int kLargestFrameWidth = 12;
constexpr int kFallbackFrameWidth = 4;
constexpr int kLargestFrameHeight = 32;
constexpr int kFallbackFrameHeight = 20;

constexpr UINT kResizeOnly = SWP_NOMOVE | SWP_NOZORDER;

}  // namespace

HMONITOR StartingMonitor() {
  POINT cursor = {0, 0};
  GetCursorPos(&cursor);
  return MonitorFromPoint(cursor, MONITOR_DEFAULTTOPRIMARY);
}

RECT WorkAreaOf(HMONITOR monitor) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (monitor && GetMonitorInfoA(monitor, &info)) return info.rcWork;
  RECT area;
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

void CenterWindowOver(HWND window, HWND reference) {
  if (!IsWindow(window)) return;
  // A minimised window's rectangle is parked off-screen, so only its restored position can tell
  // the monitor.
  const bool shown = reference && IsWindow(reference) && !IsIconic(reference);
  RECT over = {0, 0, 0, 0};
  HMONITOR monitor = nullptr;
  if (shown) {
    GetWindowRect(reference, &over);
    monitor = MonitorFromRect(&over, MONITOR_DEFAULTTONEAREST);
  } else if (reference && IsWindow(reference)) {
    WINDOWPLACEMENT placement = {};  // minimised: where it comes back to
    placement.length = sizeof placement;
    GetWindowPlacement(reference, &placement);
    monitor = MonitorFromRect(&placement.rcNormalPosition, MONITOR_DEFAULTTONEAREST);
  } else {
    monitor = StartingMonitor();
  }
  const RECT area = WorkAreaOf(monitor);
  POINT middle = {(over.left + over.right) / 2, (over.top + over.bottom) / 2};
  // Unless shown is true, over is still all zero and gives the point (0, 0), which can lie inside
  // the area, so PtInRect alone would not do.
  if (!shown || !PtInRect(&area, middle)) {
    middle.x = (area.left + area.right) / 2;
    middle.y = (area.top + area.bottom) / 2;
  }
  RECT own;
  GetWindowRect(window, &own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  // An odd size rounds its half up: middle 500 and width 301 give 349.
  const int left = KeepWithinArea(middle.x - (width + 1) / 2, width, area.left, area.right);
  const int top = KeepWithinArea(middle.y - (height + 1) / 2, height, area.top, area.bottom);
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

bool SetClientSize(HWND window, int width, int height) {
  RECT frame;
  RECT client;
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  int frameWidth = frame.right - frame.left - client.right + 1;
  if (frameWidth > kLargestFrameWidth) frameWidth = kFallbackFrameWidth;
  int frameHeight = frame.bottom - frame.top - client.bottom + 1;
  if (frameHeight > kLargestFrameHeight) frameHeight = kFallbackFrameHeight;
  SetWindowPos(window, nullptr, 0, 0, width + frameWidth, height + frameHeight, kResizeOnly);
  GetClientRect(window, &client);
  // Example: outer width 316 and client 300 estimate 17, above 12, so 4 is used. Asking for 400
  // sets 404, the client measures 388, and the second call sets 404 + 400 - 388 = 416.
  if (client.right != width || client.bottom != height) {
    SetWindowPos(window, nullptr, 0, 0, width + frameWidth + width - client.right,
                 height + frameHeight + height - client.bottom, kResizeOnly);
  }
  return true;
}
