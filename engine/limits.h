// Where a drawing operation may write: the canvas, narrowed by the thread's clip rectangle when
// the flags ask for it, and the rectangle preparation that the fills share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/canvas.h"

// Inclusive bounds; empty when right < left or bottom < top.
struct EngineRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// True when the record describes pixels that can be addressed (a locked, non-empty canvas).
bool CanvasHasPixels(const Canvas* canvas);

inline bool RectIsEmpty(const EngineRect& r) { return r.right < r.left || r.bottom < r.top; }

// Columns 0 to width - 1 and rows 0 to height - 1, intersected with the clip rectangle of the
// given thread state under CLIP_TO_STATE. False when nothing is left.
bool DrawingLimits(const Canvas* canvas, uint32_t flags, const EngineThreadState* state,
                   EngineRect* limits);

// Orders the corners, applies EXCLUSIVE_END, intersects with the drawing limits. False when
// the result is empty (or the canvas has no pixels).
bool PrepareFillRect(const Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     uint32_t flags, const EngineThreadState* state, EngineRect* rect);

// The start of every rectangle fill: the thread's status becomes ENGINE_OK, then the
// rectangle is prepared. False when there is nothing to draw.
bool BeginRectFill(const Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   uint32_t flags, EngineRect* rect);

inline Colour* CanvasRow(const Canvas* canvas, int32_t y) {
  return canvas->pixels + static_cast<size_t>(y) * canvas->stride;
}
