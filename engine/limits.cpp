/*
 * Works out which pixels a drawing call may touch, as inclusive bounds. A fill enters through
 * BeginRectFill, which resets the thread's status and passes the same state to PrepareFillRect;
 * that takes its bounds from DrawingLimits and cuts the ordered corners down to them. False on
 * this path means there is nothing to draw, and the status stays ENGINE_OK.
 */
#include "engine/limits.h"

#include <algorithm>

bool CanvasHasPixels(const Canvas* canvas) {
  return canvas != nullptr && canvas->pixels != nullptr && canvas->width > 0 && canvas->height > 0;
}

bool DrawingLimits(const Canvas* canvas, uint32_t flags, const EngineThreadState* state,
                   EngineRect* limits) {
  if (!CanvasHasPixels(canvas)) return false;
  EngineRect r = {0, 0, canvas->width - 1, canvas->height - 1};
  if (flags & CLIP_TO_STATE) {
    r.left = std::max(r.left, state->clipLeft);
    r.top = std::max(r.top, state->clipTop);
    r.right = std::min(r.right, state->clipRight);
    r.bottom = std::min(r.bottom, state->clipBottom);
  }
  *limits = r;
  // The bounds are stored even when empty, because BeginLine ignores this result and goes on to
  // use them.
  return !RectIsEmpty(r);
}

bool PrepareFillRect(const Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     uint32_t flags, const EngineThreadState* state, EngineRect* rect) {
  EngineRect limits;
  if (!DrawingLimits(canvas, flags, state, &limits)) return false;
  // 64-bit, so that EXCLUSIVE_END on the smallest coordinate cannot wrap around.
  int64_t left = std::min(x1, x2), right = std::max(x1, x2);
  int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
  // The corners are already ordered, so the larger end loses a pixel whichever way they came: 10
  // and 4 become 4 to 9, while 4 and 4 become empty.
  if (flags & EXCLUSIVE_END) {
    --right;
    --bottom;
  }
  left = std::max<int64_t>(left, limits.left);
  top = std::max<int64_t>(top, limits.top);
  right = std::min<int64_t>(right, limits.right);
  bottom = std::min<int64_t>(bottom, limits.bottom);
  if (right < left || bottom < top) return false;
  *rect = {static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right),
           static_cast<int32_t>(bottom)};
  return true;
}

bool BeginRectFill(const Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   uint32_t flags, EngineRect* rect) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_OK;
  return PrepareFillRect(canvas, x1, y1, x2, y2, flags, state, rect);
}
