// Tiling a rectangle with copies of a source rectangle, plain or mirrored.
#include <algorithm>

#include "engine/fill.h"
#include "engine/limits.h"

namespace {

// Source column offsets for one destination row of the mirrored tiling: starting at
// first mod width and walking forward, turning at either end of the tile with the end column
// repeated once.
struct MirrorWalk {
  int32_t offset;
  int32_t direction;
};

int32_t MirrorRow(int64_t y, int32_t height) {
  const int64_t d = y % (2 * static_cast<int64_t>(height));
  return static_cast<int32_t>(d < height ? d : 2 * static_cast<int64_t>(height) - d - 1);
}

void StepMirror(MirrorWalk* walk, int32_t width) {
  if (walk->direction > 0 && walk->offset == width - 1) {
    walk->direction = -1;
  } else if (walk->direction < 0 && walk->offset == 0) {
    walk->direction = 1;
  } else {
    walk->offset += walk->direction;
  }
}

}  // namespace

int FillTiled(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Canvas* source,
              int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_BAD_ARGUMENT;
  if (x2 < x1 || y2 < y1) return 0;
  if (!CanvasRefresh(canvas) || !CanvasRefresh(source)) return 0;
  if ((x1 < 0 && x2 < 0) || (x1 >= canvas->width && x2 >= canvas->width)) return 0;
  sx1 = std::max(sx1, 0);
  sy1 = std::max(sy1, 0);
  sx2 = std::min(sx2, source->width - 1);
  sy2 = std::min(sy2, source->height - 1);
  // A source rectangle that lies outside the source canvas leaves no tile to repeat.
  if (sx2 < sx1 || sy2 < sy1) {
    state->status = ENGINE_BAD_ARGUMENT;
    return 0;
  }
  const int32_t tileWidth = sx2 - sx1 + 1;
  const int32_t tileHeight = sy2 - sy1 + 1;

  state->status = ENGINE_BAD_CANVAS;
  if (!CanvasLock(canvas, 0)) return 0;
  if (!CanvasLock(source, 0)) {
    CanvasUnlock(canvas);
    return 0;
  }
  state->status = ENGINE_OK;

  EngineRect limits;
  if (DrawingLimits(canvas, flags, state, &limits)) {
    const int32_t left = std::max(x1, limits.left);
    const int32_t right = std::min(x2, limits.right);
    const int32_t top = std::max(y1, limits.top);
    const int32_t bottom = std::min(y2, limits.bottom);
    const bool mirror = (flags & TILE_MIRROR) != 0;
    for (int32_t y = top; y <= bottom && left <= right; ++y) {
      const int32_t sourceRow = mirror ? sy1 + MirrorRow(y, tileHeight)
                                       : sy1 + static_cast<int32_t>((static_cast<int64_t>(y) - y1) % tileHeight);
      const Colour* from = CanvasRow(source, sourceRow) + sx1;
      Colour* to = CanvasRow(canvas, y);
      if (mirror) {
        MirrorWalk walk = {left % tileWidth, 1};
        for (int32_t x = left; x <= right; ++x) {
          to[x] = from[walk.offset];
          StepMirror(&walk, tileWidth);
        }
      } else {
        int32_t column = static_cast<int32_t>((static_cast<int64_t>(left) - x1) % tileWidth);
        for (int32_t x = left; x <= right; ++x) {
          to[x] = from[column];
          if (++column == tileWidth) column = 0;
        }
      }
    }
  }
  CanvasUnlock(source);
  CanvasUnlock(canvas);
  return 1;
}
