// The status bar skin: a glass band (left cap, middle, right end) with the program logo and
// the size-grip dots at the right end.
#include "tools/artwork/artwork.h"

#include <cmath>

namespace {

constexpr Colour kGlassTop = 0xf6f8fe;
constexpr Colour kGlassMiddle = 0xdbe2f3;
constexpr Colour kGlassLower = 0xc6d1ea;
constexpr Colour kGlassBottom = 0xdfe6f6;
constexpr Colour kHighlight = 0xffffff;
constexpr Colour kEdge = 0x8e9cc4;
constexpr Colour kGripDark = 0x6d7ca6;
constexpr Colour kGripLight = 0xfdfdff;
constexpr Colour kLogoCentre = 0xfafcff;
constexpr Colour kLogoEdge = 0x20507fd8;
constexpr Colour kLogoRing = 0x403a5fb8;
constexpr Colour kLogoCurve = 0x10e07010;
constexpr Colour kLogoAxis = 0x806070a0;

void DrawGlass(Canvas* canvas) {
  int32_t right = kSkinWidth - 1;
  FillRectGradient(canvas, 0, 0, right, 11, kGlassTop, kGlassTop, kGlassMiddle, kGlassMiddle, 0);
  FillRectGradient(canvas, 0, 12, right, 23, kGlassLower, kGlassLower, kGlassBottom,
                   kGlassBottom, 0);
  FillRect(canvas, 0, 0, right, 0, kEdge, 0);
  FillRect(canvas, 0, 1, right, 1, kHighlight, 0);
}

void DrawLeftCap(Canvas* canvas) {
  FillRect(canvas, 0, 0, 0, 23, kEdge, 0);
  FillRect(canvas, 1, 1, 1, 23, kHighlight, 0);
  FillEllipseRadialBlend(canvas, 6, 5, 17, 16, 0x40ffffff, 0xffffffff, 0);
}

// A small disc with axes and a wave: the program's mark.
void DrawLogo(Canvas* canvas) {
  const int32_t left = 126;
  const int32_t top = 3;
  const int32_t size = 18;
  FillEllipseRadialBlend(canvas, left, top, left + size - 1, top + size - 1, kLogoCentre,
                         kLogoEdge, 0);
  DrawFrameBlend(canvas, left + 4, top + size / 2, left + size - 5, top + size / 2, 1, kLogoAxis,
                 0);
  DrawFrameBlend(canvas, left + size / 2, top + 4, left + size / 2, top + size - 5, 1, kLogoAxis,
                 0);
  int32_t lastX = left + 3;
  int32_t lastY = top + size / 2;
  for (int32_t x = left + 4; x <= left + size - 4; ++x) {
    double phase = (x - left - 3) * 6.2831853 / (size - 7);
    int32_t y = top + size / 2 - static_cast<int32_t>(std::lround(std::sin(phase) * 4.0));
    DrawThickLine(canvas, lastX, lastY, x, y, 1, kLogoCurve, 0);
    lastX = x;
    lastY = y;
  }
  FillEllipseRadialBlend(canvas, left - 1, top - 1, left + size, top + size, 0xffffffff,
                         kLogoRing, 0);
}

// Dots in a triangle in the bottom-right 16 x 16 corner, each with a light lower-right edge.
void DrawGrip(Canvas* canvas) {
  for (int32_t row = 0; row < 4; ++row) {
    for (int32_t column = 0; column < 4; ++column) {
      if (row + column < 3) continue;
      int32_t x = kSkinWidth - 15 + 3 * column;
      int32_t y = kSkinHeight - 14 + 3 * row;
      FillRect(canvas, x + 1, y + 1, x + 2, y + 2, kGripLight, 0);
      FillRect(canvas, x, y, x + 1, y + 1, kGripDark, 0);
    }
  }
}

}  // namespace

int DrawStatusSkin(Canvas* canvas) {
  if (!CanvasCreate(canvas, kSkinWidth, kSkinHeight, 0) || !CanvasLock(canvas, 0)) return 0;
  DrawGlass(canvas);
  DrawLeftCap(canvas);
  FillRect(canvas, kSkinWidth - 1, 0, kSkinWidth - 1, 23, kEdge, 0);
  CanvasUnlock(canvas);
  // The line and disc operations lock the canvas themselves where they need to; the rest
  // runs under one lock.
  if (!CanvasLock(canvas, 0)) return 0;
  DrawLogo(canvas);
  DrawGrip(canvas);
  CanvasUnlock(canvas);
  return 1;
}
