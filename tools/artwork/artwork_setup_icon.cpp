// Setup's icon: the program icon with a green install badge, a white arrow pointing down,
// over its lower right corner.
#include "tools/artwork/artwork.h"

namespace {

constexpr Colour kBadgeRing = 0x00ffffff;
constexpr Colour kBadgeCentre = 0x0062e07a;
constexpr Colour kBadgeEdge = 0x00178a36;
constexpr Colour kArrow = 0x00ffffff;

}  // namespace

int DrawSetupIcon(Canvas* canvas, int32_t size) {
  if (!DrawProgramIcon(canvas, size) || !CanvasLock(canvas, 0)) return 0;
  const int32_t last = size - 1;
  const int32_t badge = size * 9 / 16;
  const int32_t left = size - badge;
  const int32_t ring = size >= 32 ? size / 24 : 1;
  FillEllipse(canvas, left, left, last, last, kBadgeRing, 0);
  FillEllipseRadial(canvas, left + ring, left + ring, last - ring, last - ring, kBadgeCentre,
                    kBadgeEdge, 0);
  const int32_t middle = left + badge / 2;
  const int32_t stem = badge / 8;  // half the stem's width beside its middle column
  const int32_t head = badge / 4;
  const int32_t top = left + badge / 5;
  const int32_t tip = last - badge / 6;
  FillRect(canvas, middle - stem, top, middle + stem, tip - head, kArrow, 0);
  FillTriangle(canvas, middle - head, tip - head, middle + head, tip - head, middle, tip, kArrow,
               0);
  CanvasUnlock(canvas);
  return 1;
}
