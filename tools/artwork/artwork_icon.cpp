// The program icon: a rounded blue glass square with graph paper, axes and an orange wave.
#include "tools/artwork/artwork.h"

#include <cmath>

namespace {

// The top byte is transparency, not opacity: 0xff is fully transparent, and WriteIco turns it into
// alpha 0 and a set mask bit.
constexpr Colour kClear = 0xff000000;
constexpr Colour kGlassTop = 0x5b82e0;
constexpr Colour kGlassBottom = 0x1c3a8c;
constexpr Colour kGrid = 0xd0ffffff;
constexpr Colour kAxis = 0x40ffffff;
constexpr Colour kWave = 0x00ffb020;
constexpr Colour kShine = 0x90ffffff;

}  // namespace

// Two crossing gradient rectangles leave the four corner squares empty, and a disc of diameter 2 *
// corner rounds each one. At size 32 the corner is 4, so the upright rectangle spans columns 4 to
// 27.
int DrawProgramIcon(Canvas* canvas, int32_t size) {
  if (!CanvasCreate(canvas, size, size, 0) || !CanvasLock(canvas, 0)) return 0;
  int32_t last = size - 1;
  int32_t corner = size / 8;
  FillRect(canvas, 0, 0, last, last, kClear, 0);
  FillRectGradient(canvas, corner, 0, last - corner, last, kGlassTop, kGlassTop, kGlassBottom,
                   kGlassBottom, 0);
  FillRectGradient(canvas, 0, corner, last, last - corner, kGlassTop, kGlassTop, kGlassBottom,
                   kGlassBottom, 0);
  FillEllipse(canvas, 0, 0, 2 * corner, 2 * corner, kGlassTop, 0);
  FillEllipse(canvas, last - 2 * corner, 0, last, 2 * corner, kGlassTop, 0);
  FillEllipse(canvas, 0, last - 2 * corner, 2 * corner, last, kGlassBottom, 0);
  FillEllipse(canvas, last - 2 * corner, last - 2 * corner, last, last, kGlassBottom, 0);
  // Small icons get a coarser grid: size 16 steps by 4, where an eighth would put a line on every
  // second pixel.
  int32_t step = size >= 32 ? size / 8 : size / 4;
  for (int32_t at = step; at < last; at += step) {
    FillRectBlend(canvas, at, 2, at, last - 2, kGrid, 0);
    FillRectBlend(canvas, 2, at, last - 2, at, kGrid, 0);
  }
  int32_t middle = size / 2;
  FillRectBlend(canvas, 2, middle, last - 2, middle, kAxis, 0);
  FillRectBlend(canvas, size / 4, 2, size / 4, last - 2, kAxis, 0);
  // Unlocked before the wave because the line drawing takes the lock itself where needed.
  CanvasUnlock(canvas);

  int32_t width = size >= 32 ? size / 12 : 1;
  int32_t lastX = 2;
  int32_t lastY = middle;
  for (int32_t x = 3; x <= last - 2; ++x) {
    // One and a half sine periods across the width; y is subtracted from the middle because rows
    // count downwards.
    double phase = (x - 2) * 2.0 * 3.14159265 / (size - 4) * 1.5;
    int32_t y = middle - static_cast<int32_t>(std::lround(std::sin(phase) * size * 0.28));
    DrawThickLine(canvas, lastX, lastY, x, y, width, kWave, 0);
    lastX = x;
    lastY = y;
  }
  if (CanvasLock(canvas, 0)) {
    FillRectGradientBlend(canvas, corner, 1, last - corner, size / 3, kShine, kShine, kClear, kClear,
                          0);
    CanvasUnlock(canvas);
  }
  return 1;
}
