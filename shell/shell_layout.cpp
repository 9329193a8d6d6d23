/*
 * Integer arithmetic for the shell's layout: progress bar and status text, buffer reuse, the
 * bubble's place and fade, and the main window's sizing limits. No function calls the system or
 * keeps state. What must last between calls, the bubble's age and its two gaps, belongs to the
 * caller, who passes the same variables back each time.
 */
#include "shell/shell_layout.h"

namespace {

constexpr int32_t kProgressFixedWidth = 168;
constexpr int32_t kStatusTextFixedWidth = 138;
constexpr int32_t kStatusTextMargin = 12;

constexpr int32_t kBubbleCursorOffset = 24;
constexpr int32_t kBubbleFlipOffset = 30;
constexpr int32_t kBubbleGapRight = 30;
constexpr int32_t kBubbleGapLeft = 48;
constexpr int32_t kBubblePaddingWidth = 12;
constexpr int32_t kBubblePaddingHeight = 6;

constexpr int32_t kBubbleShownMs = 2000;
constexpr int32_t kBubbleGoneMs = 2500;
constexpr int32_t kBubbleSlowPeriod = 100;
constexpr int32_t kBubbleFadePeriod = 25;

}  // namespace

bool ProgressVisible(int32_t percent) {
  return percent >= 1 && percent <= 99;
}

int32_t ProgressDoneWidth(int32_t percent, int32_t width) {
  // Adding 50 rounds to the nearest pixel: 33 percent of width 373 is 33 * 205 = 6765, which gives
  // 68.
  return (percent * (width - kProgressFixedWidth) + 50) / 100;
}

int32_t StatusTextLeft(int32_t width, int32_t total) {
  int32_t centred = (width - total - kStatusTextFixedWidth) / 2;
  // Width 800 and total 300 give 181 + 12 = 193; text too wide to centre starts at 12.
  return (centred > 0 ? centred : 0) + kStatusTextMargin;
}

bool BackBufferFits(int32_t bufferWidth, int32_t bufferHeight, int32_t width, int32_t height) {
  return bufferWidth >= width && bufferWidth <= width + kBackBufferSlack &&
         bufferHeight >= height && bufferHeight <= height + kBackBufferSlack;
}

bool PaintableClient(int32_t width, int32_t height) {
  return width >= kPaintSmallestSide && height >= kPaintSmallestSide &&
         width <= kPaintLargestSide && height <= kPaintLargestSide;
}

int32_t KeepWithinArea(int32_t start, int32_t size, int32_t areaStart, int32_t areaEnd) {
  if (start > areaEnd - size) start = areaEnd - size;
  // Tested last so that the start wins when the item is larger than the area: size 120 in 0 to 100
  // begins at 0, not -20.
  if (start < areaStart) start = areaStart;
  return start;
}

void PlaceBubble(int32_t cx, int32_t cy, int32_t screenWidth, int32_t screenHeight,
                 int32_t lineWidth, int32_t lineHeight, bool hasBody, int32_t* xGap,
                 int32_t* yGap, BubblePlacement* placement) {
  // The gap left by the previous call decides the side, which stops flicker at the boundary. With
  // screen width 1000 and line width 200, the bubble flips left at cx 770 and returns only below
  // 752.
  if (cx < screenWidth - lineWidth - *xGap) {
    placement->x = cx + kBubbleCursorOffset;
    *xGap = kBubbleGapRight;
  } else {
    placement->x = cx - lineWidth - kBubbleFlipOffset;
    *xGap = kBubbleGapLeft;
  }
  int32_t height = (hasBody ? 2 : 1) * lineHeight;
  if (cy < screenHeight - height - *yGap) {
    placement->y = cy + kBubbleCursorOffset;
    *yGap = kBubbleGapRight;
  } else {
    placement->y = cy - lineHeight - kBubbleFlipOffset;
    *yGap = kBubbleGapLeft;
  }
  placement->width = lineWidth + kBubblePaddingWidth;
  placement->height = height + kBubblePaddingHeight;
}

bool BubbleBufferFits(int32_t bufferWidth, int32_t bufferHeight, int32_t width, int32_t height) {
  // The limit is one and a half times the need, above the five quarters that BubbleBufferSize
  // allots: a buffer of 250 made for width 200 serves widths 167 to 250.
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
  if (*age > kBubbleClearedAge) *age = kBubbleClearedAge;
  if (*age < kBubbleShownMs) return {kBubbleOpacity, kBubbleSlowPeriod, false};
  if (*age >= kBubbleGoneMs) return {0, kBubbleSlowPeriod, true};
  // Multiplied before dividing, since the integer quotient alone would be 0: at age 2100 the
  // opacity is 400/500 of full.
  return {kBubbleOpacity * (kBubbleGoneMs - *age) / (kBubbleGoneMs - kBubbleShownMs),
          kBubbleFadePeriod, false};
}

bool InSizingCorner(int32_t x, int32_t y, int32_t right, int32_t bottom, int32_t dpi) {
  const int32_t corner = ScaleForDpi(kSizingCorner, dpi);
  return x >= right - corner && x < right && y >= bottom - corner && y < bottom;
}

void KeepMinimumSize(int32_t* left, int32_t* top, int32_t* right, int32_t* bottom,
                     SizingEdges dragged, int32_t dpi) {
  const int32_t least = ScaleForDpi(kMainWindowSize, dpi);
  if (*right - *left < least) {
    // The dragged edge gives way and the opposite one stays, so the window does not creep: with a
    // least size of 400, left 300 and right 600 become 200 and 600.
    if (dragged.left) {
      *left = *right - least;
    } else {
      *right = *left + least;
    }
  }
  if (*bottom - *top < least) {
    if (dragged.top) {
      *top = *bottom - least;
    } else {
      *bottom = *top + least;
    }
  }
}
