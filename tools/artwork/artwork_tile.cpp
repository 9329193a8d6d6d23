// The light graph-paper tile: fine lines every 8 pixels, stronger ones every 32; it repeats
// without seams.
#include "tools/artwork/artwork.h"

namespace {

constexpr Colour PAPER = 0xf6f8fd;
constexpr Colour FINE_LINE = 0xe2e7f4;
constexpr Colour MAJOR_LINE = 0xc9d3ec;
constexpr int32_t FINE_STEP = 8;
constexpr int32_t MAJOR_STEP = 32;

}  // namespace

int DrawPaperTile(Canvas* canvas) {
  if (!CanvasCreate(canvas, TILE_SIZE, TILE_SIZE, 0) || !CanvasLock(canvas, 0)) return 0;
  int32_t last = TILE_SIZE - 1;
  FillRect(canvas, 0, 0, last, last, PAPER, 0);
  for (int32_t at = 0; at < TILE_SIZE; at += FINE_STEP) {
    Colour colour = at % MAJOR_STEP == 0 ? MAJOR_LINE : FINE_LINE;
    FillRect(canvas, at, 0, at, last, colour, 0);
    FillRect(canvas, 0, at, last, at, colour, 0);
  }
  CanvasUnlock(canvas);
  return 1;
}
