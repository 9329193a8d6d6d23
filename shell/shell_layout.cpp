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

int32_t ProgressDoneWidth(int32_t percent, int32_t width, int32_t dpi) {
  return (percent * (width - ScaleForDpi(kProgressFixedWidth, dpi)) + 50) / 100;
}

int32_t StatusTextLeft(int32_t width, int32_t total, int32_t dpi) {
  int32_t centred = (width - total - ScaleForDpi(kStatusTextFixedWidth, dpi)) / 2;
  return (centred > 0 ? centred : 0) + ScaleForDpi(kStatusTextMargin, dpi);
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
  if (start < areaStart) start = areaStart;
  return start;
}

void BubbleTipSize(int32_t lineWidth, int32_t lineHeight, bool hasBody, int32_t dpi,
                   int32_t* width, int32_t* height) {
  *width = lineWidth + ScaleForDpi(kBubblePaddingWidth, dpi);
  *height = (hasBody ? 2 : 1) * lineHeight + ScaleForDpi(kBubblePaddingHeight, dpi);
}

void PlaceBubble(int32_t cx, int32_t cy, int32_t screenWidth, int32_t screenHeight,
                 int32_t lineWidth, int32_t lineHeight, bool hasBody, int32_t dpi,
                 int32_t* xGap, int32_t* yGap, BubblePlacement* placement) {
  const int32_t cursorOffset = ScaleForDpi(kBubbleCursorOffset, dpi);
  const int32_t flipOffset = ScaleForDpi(kBubbleFlipOffset, dpi);
  if (cx < screenWidth - lineWidth - ScaleForDpi(*xGap, dpi)) {
    placement->x = cx + cursorOffset;
    *xGap = kBubbleGapRight;
  } else {
    placement->x = cx - lineWidth - flipOffset;
    *xGap = kBubbleGapLeft;
  }
  int32_t height = (hasBody ? 2 : 1) * lineHeight;
  if (cy < screenHeight - height - ScaleForDpi(*yGap, dpi)) {
    placement->y = cy + cursorOffset;
    *yGap = kBubbleGapRight;
  } else {
    placement->y = cy - lineHeight - flipOffset;
    *yGap = kBubbleGapLeft;
  }
  BubbleTipSize(lineWidth, lineHeight, hasBody, dpi, &placement->width, &placement->height);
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
  if (*age > kBubbleClearedAge) *age = kBubbleClearedAge;
  if (*age < kBubbleShownMs) return {kBubbleOpacity, kBubbleSlowPeriod, false};
  if (*age >= kBubbleGoneMs) return {0, kBubbleSlowPeriod, true};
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
