/*
 * Computes window positions and sizes from the rectangles Windows reports, then applies them with
 * SetWindowPos, leaving the z-order alone.
 */
#include "shell/window_placement.h"

namespace {

constexpr int kLargestFrameWidth = 12;
constexpr int kFallbackFrameWidth = 4;
constexpr int kLargestFrameHeight = 32;
constexpr int kFallbackFrameHeight = 20;

constexpr UINT kResizeOnly = SWP_NOMOVE | SWP_NOZORDER;

}  // namespace

void CenterWindowOver(HWND window, HWND reference) {
  if (!IsWindow(window)) return;
  HWND desktop = GetDesktopWindow();
  if (!reference || !IsWindow(reference) || IsIconic(reference)) reference = desktop;
  RECT area;
  GetWindowRect(reference, &area);
  POINT middle = {(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  RECT screen;
  GetWindowRect(desktop, &screen);
  if (!PtInRect(&screen, middle)) {
    middle.x = (screen.left + screen.right) / 2;
    middle.y = (screen.top + screen.bottom) / 2;
  }
  RECT own;
  GetWindowRect(window, &own);
  int width = own.right - own.left;
  int height = own.bottom - own.top;
  // Half the size is rounded up, so an odd size leans left and up: width 301 about x = 400 starts
  // at 249.
  SetWindowPos(window, nullptr, middle.x - (width + 1) / 2, middle.y - (height + 1) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
}

bool SetClientSize(HWND window, int width, int height) {
  RECT frame;
  RECT client;
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  // The estimate is one more than the measured frame, and the second pass takes the extra off.
  // With a frame of 6 and 300 wanted, the window becomes 307 wide, its client 301, and the
  // correction makes it 306 and 300.
  int frameWidth = frame.right - frame.left - client.right + 1;
  // A frame wider than the limit starts from the fallback instead. A real frame of 16 gives 304
  // and a client of 288; the correction adds the missing 12, making 316.
  if (frameWidth > kLargestFrameWidth) frameWidth = kFallbackFrameWidth;
  int frameHeight = frame.bottom - frame.top - client.bottom + 1;
  if (frameHeight > kLargestFrameHeight) frameHeight = kFallbackFrameHeight;
  SetWindowPos(window, nullptr, 0, 0, width + frameWidth, height + frameHeight, kResizeOnly);
  GetClientRect(window, &client);
  if (client.right != width || client.bottom != height) {
    SetWindowPos(window, nullptr, 0, 0, width + frameWidth + width - client.right,
                 height + frameHeight + height - client.bottom, kResizeOnly);
  }
  return true;
}
