#include "shell/message_filter.h"

namespace {

struct MessageRange {
  uint32_t first;
  uint32_t last;
};

constexpr uint32_t kFirstFrameMouseMessage = 0x00A0;  // WM_NCMOUSEMOVE
constexpr uint32_t kLastFrameMouseMessage = 0x00A9;   // WM_NCMBUTTONDBLCLK

constexpr MessageRange kDroppedMessages[] = {
    {0x0006, 0x0006},  // WM_ACTIVATE
    {0x0010, 0x0010},  // WM_CLOSE
    {0x0021, 0x0021},  // WM_MOUSEACTIVATE
    {0x0084, 0x0084},  // WM_NCHITTEST
    {0x0086, 0x0086},  // WM_NCACTIVATE
    {kFirstFrameMouseMessage, kLastFrameMouseMessage},  // WM_NCMOUSEMOVE to WM_NCMBUTTONDBLCLK
    {0x0100, 0x0102},  // WM_KEYDOWN, WM_KEYUP, WM_CHAR
    {0x0113, 0x0113},  // WM_TIMER
    {0x0200, 0x020A},  // WM_MOUSEMOVE to WM_MOUSEWHEEL
    {0x0215, 0x0215},  // WM_CAPTURECHANGED
    {0x0233, 0x0233},  // WM_DROPFILES
    {0x02A1, 0x02A1},  // WM_MOUSEHOVER
    {0x02A3, 0x02A3},  // WM_MOUSELEAVE
};

}  // namespace

bool IsWindowFrameInput(uint32_t message) {
  return message >= kFirstFrameMouseMessage && message <= kLastFrameMouseMessage;
}

bool IsDroppedWhileWorking(uint32_t message) {
  for (const MessageRange& range : kDroppedMessages) {
    if (message >= range.first && message <= range.last) return true;
  }
  return false;
}
