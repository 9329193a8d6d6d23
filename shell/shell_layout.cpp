#include "shell/shell_layout.h"

namespace {

constexpr int32_t PROGRESS_FIXED_WIDTH = 168;
constexpr int32_t STATUS_TEXT_FIXED_WIDTH = 138;
constexpr int32_t STATUS_TEXT_MARGIN = 12;

constexpr int32_t BUBBLE_CURSOR_OFFSET = 24;
constexpr int32_t BUBBLE_FLIP_OFFSET = 30;
constexpr int32_t BUBBLE_GAP_RIGHT = 30;
constexpr int32_t BUBBLE_GAP_LEFT = 48;
constexpr int32_t BUBBLE_PADDING_WIDTH = 12;
constexpr int32_t BUBBLE_PADDING_HEIGHT = 6;

constexpr int32_t BUBBLE_SHOWN_MS = 2000;
constexpr int32_t BUBBLE_GONE_MS = 2500;
constexpr int32_t BUBBLE_SLOW_PERIOD = 100;
constexpr int32_t BUBBLE_FADE_PERIOD = 25;

}  // namespace

bool ProgressVisible(int32_t percent) {
  return percent >= 1 && percent <= 99;
}

int32_t ProgressDoneWidth(int32_t percent, int32_t width) {
  return (percent * (width - PROGRESS_FIXED_WIDTH) + 50) / 100;
}

int32_t StatusTextLeft(int32_t width, int32_t total) {
  int32_t centred = (width - total - STATUS_TEXT_FIXED_WIDTH) / 2;
  return (centred > 0 ? centred : 0) + STATUS_TEXT_MARGIN;
}

bool BackBufferFits(int32_t bufferWidth, int32_t bufferHeight, int32_t width, int32_t height) {
  return bufferWidth >= width && bufferWidth <= width + BACK_BUFFER_SLACK &&
         bufferHeight >= height && bufferHeight <= height + BACK_BUFFER_SLACK;
}

bool PaintableClient(int32_t width, int32_t height) {
  return width >= PAINT_SMALLEST_SIDE && height >= PAINT_SMALLEST_SIDE &&
         width <= PAINT_LARGEST_SIDE && height <= PAINT_LARGEST_SIDE;
}

void PlaceBubble(int32_t cx, int32_t cy, int32_t screenWidth, int32_t screenHeight,
                 int32_t lineWidth, int32_t lineHeight, bool hasBody, int32_t* xGap,
                 int32_t* yGap, BubblePlacement* placement) {
  if (cx < screenWidth - lineWidth - *xGap) {
    placement->x = cx + BUBBLE_CURSOR_OFFSET;
    *xGap = BUBBLE_GAP_RIGHT;
  } else {
    placement->x = cx - lineWidth - BUBBLE_FLIP_OFFSET;
    *xGap = BUBBLE_GAP_LEFT;
  }
  int32_t height = (hasBody ? 2 : 1) * lineHeight;
  if (cy < screenHeight - height - *yGap) {
    placement->y = cy + BUBBLE_CURSOR_OFFSET;
    *yGap = BUBBLE_GAP_RIGHT;
  } else {
    placement->y = cy - lineHeight - BUBBLE_FLIP_OFFSET;
    *yGap = BUBBLE_GAP_LEFT;
  }
  placement->width = lineWidth + BUBBLE_PADDING_WIDTH;
  placement->height = height + BUBBLE_PADDING_HEIGHT;
}

bool BubbleBufferFits(int32_t bufferWidth, int32_t bufferHeight, int32_t width, int32_t height) {
  return bufferWidth >= width && bufferHeight >= height && bufferWidth <= (6 * width) >> 2 &&
         bufferHeight <= (6 * height) >> 2;
}

void BubbleBufferSize(int32_t width, int32_t height, int32_t* bufferWidth, int32_t* bufferHeight) {
  *bufferWidth = (5 * width) >> 2;
  *bufferHeight = (5 * height) >> 2;
}

BubbleTick BubbleTimerStep(int32_t* age, int32_t period) {
  *age += period;
  // Every age from 2500 on means hidden; holding it there keeps a tip that rests for weeks
  // from counting past the largest value.
  if (*age > BUBBLE_CLEARED_AGE) *age = BUBBLE_CLEARED_AGE;
  if (*age < BUBBLE_SHOWN_MS) return {BUBBLE_OPACITY, BUBBLE_SLOW_PERIOD, false};
  if (*age >= BUBBLE_GONE_MS) return {0, BUBBLE_SLOW_PERIOD, true};
  return {BUBBLE_OPACITY * (BUBBLE_GONE_MS - *age) / (BUBBLE_GONE_MS - BUBBLE_SHOWN_MS),
          BUBBLE_FADE_PERIOD, false};
}

bool InSizingCorner(int32_t x, int32_t y, int32_t right, int32_t bottom) {
  return x >= right - SIZING_CORNER && x < right && y >= bottom - SIZING_CORNER && y < bottom;
}

void KeepMinimumSize(int32_t* left, int32_t* top, int32_t* right, int32_t* bottom,
                     SizingEdges dragged) {
  if (*right - *left < MAIN_WINDOW_SIZE) {
    if (dragged.left) {
      *left = *right - MAIN_WINDOW_SIZE;
    } else {
      *right = *left + MAIN_WINDOW_SIZE;
    }
  }
  if (*bottom - *top < MAIN_WINDOW_SIZE) {
    if (dragged.top) {
      *top = *bottom - MAIN_WINDOW_SIZE;
    } else {
      *bottom = *top + MAIN_WINDOW_SIZE;
    }
  }
}
