// The light graph-paper tile: fine lines every 8 pixels, stronger ones every 32; it repeats
// without seams.
#include "tools/artwork/artwork.h"

namespace {

constexpr Colour kPaper = 0xf6f8fd;
constexpr Colour kFineLine = 0xe2e7f4;
constexpr Colour kMajorLine = 0xc9d3ec;
constexpr int32_t kFineStep = 8;
constexpr int32_t kMajorStep = 32;

}  // namespace

int DrawPaperTile(Canvas* canvas) {
  if (!CanvasCreate(canvas, kTileSize, kTileSize, 0) || !CanvasLock(canvas, 0)) return 0;
  int32_t last = kTileSize - 1;
  FillRect(canvas, 0, 0, last, last, kPaper, 0);
  for (int32_t at = 0; at < kTileSize; at += kFineStep) {
    Colour colour = at % kMajorStep == 0 ? kMajorLine : kFineLine;
    FillRect(canvas, at, 0, at, last, colour, 0);
    FillRect(canvas, 0, at, last, at, colour, 0);
  }
  CanvasUnlock(canvas);
  return 1;
}
