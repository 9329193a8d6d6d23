// The status bar skin: a glass band (left cap, middle, right end) with the program logo and
// the size-grip dots at the right end.
#include "tools/artwork/artwork.h"

#include <cmath>

namespace {

constexpr Colour GLASS_TOP = 0xf6f8fe;
constexpr Colour GLASS_MIDDLE = 0xdbe2f3;
constexpr Colour GLASS_LOWER = 0xc6d1ea;
constexpr Colour GLASS_BOTTOM = 0xdfe6f6;
constexpr Colour HIGHLIGHT = 0xffffff;
constexpr Colour EDGE = 0x8e9cc4;
constexpr Colour GRIP_DARK = 0x6d7ca6;
constexpr Colour GRIP_LIGHT = 0xfdfdff;
constexpr Colour LOGO_CENTRE = 0xfafcff;
constexpr Colour LOGO_EDGE = 0x20507fd8;
constexpr Colour LOGO_RING = 0x403a5fb8;
constexpr Colour LOGO_CURVE = 0x10e07010;
constexpr Colour LOGO_AXIS = 0x806070a0;

void DrawGlass(Canvas* canvas) {
  int32_t right = SKIN_WIDTH - 1;
  FillRectGradient(canvas, 0, 0, right, 11, GLASS_TOP, GLASS_TOP, GLASS_MIDDLE, GLASS_MIDDLE, 0);
  FillRectGradient(canvas, 0, 12, right, 23, GLASS_LOWER, GLASS_LOWER, GLASS_BOTTOM,
                   GLASS_BOTTOM, 0);
  FillRect(canvas, 0, 0, right, 0, EDGE, 0);
  FillRect(canvas, 0, 1, right, 1, HIGHLIGHT, 0);
}

void DrawLeftCap(Canvas* canvas) {
  FillRect(canvas, 0, 0, 0, 23, EDGE, 0);
  FillRect(canvas, 1, 1, 1, 23, HIGHLIGHT, 0);
  FillEllipseRadialBlend(canvas, 6, 5, 17, 16, 0x40ffffff, 0xffffffff, 0);
}

// A small disc with axes and a wave: the program's mark.
void DrawLogo(Canvas* canvas) {
  const int32_t left = 126;
  const int32_t top = 3;
  const int32_t size = 18;
  FillEllipseRadialBlend(canvas, left, top, left + size - 1, top + size - 1, LOGO_CENTRE,
                         LOGO_EDGE, 0);
  DrawFrameBlend(canvas, left + 4, top + size / 2, left + size - 5, top + size / 2, 1, LOGO_AXIS,
                 0);
  DrawFrameBlend(canvas, left + size / 2, top + 4, left + size / 2, top + size - 5, 1, LOGO_AXIS,
                 0);
  int32_t lastX = left + 3;
  int32_t lastY = top + size / 2;
  for (int32_t x = left + 4; x <= left + size - 4; ++x) {
    double phase = (x - left - 3) * 6.2831853 / (size - 7);
    int32_t y = top + size / 2 - static_cast<int32_t>(std::lround(std::sin(phase) * 4.0));
    DrawThickLine(canvas, lastX, lastY, x, y, 1, LOGO_CURVE, 0);
    lastX = x;
    lastY = y;
  }
  FillEllipseRadialBlend(canvas, left - 1, top - 1, left + size, top + size, 0xffffffff,
                         LOGO_RING, 0);
}

// Dots in a triangle in the bottom-right 16 x 16 corner, each with a light lower-right edge.
void DrawGrip(Canvas* canvas) {
  for (int32_t row = 0; row < 4; ++row) {
    for (int32_t column = 0; column < 4; ++column) {
      if (row + column < 3) continue;
      int32_t x = SKIN_WIDTH - 15 + 3 * column;
      int32_t y = SKIN_HEIGHT - 14 + 3 * row;
      FillRect(canvas, x + 1, y + 1, x + 2, y + 2, GRIP_LIGHT, 0);
      FillRect(canvas, x, y, x + 1, y + 1, GRIP_DARK, 0);
    }
  }
}

}  // namespace

int DrawStatusSkin(Canvas* canvas) {
  if (!CanvasCreate(canvas, SKIN_WIDTH, SKIN_HEIGHT, 0) || !CanvasLock(canvas, 0)) return 0;
  DrawGlass(canvas);
  DrawLeftCap(canvas);
  FillRect(canvas, SKIN_WIDTH - 1, 0, SKIN_WIDTH - 1, 23, EDGE, 0);
  CanvasUnlock(canvas);
  // The line and disc operations lock the canvas themselves where they need to; the rest
  // runs under one lock.
  if (!CanvasLock(canvas, 0)) return 0;
  DrawLogo(canvas);
  DrawGrip(canvas);
  CanvasUnlock(canvas);
  return 1;
}
