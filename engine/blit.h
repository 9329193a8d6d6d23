// Copies between canvases: nearest-neighbour copy and blend, the filtered scaler, and the
// canvas-level resize and clone built on them. Each copy locks and unlocks both canvases
// itself. Rectangles are inclusive with their corners in order; parts outside a canvas are
// clipped, and overlapping copies within one canvas are not supported.
#pragma once

#include <cstdint>

#include "engine/canvas.h"

// BlitBlend modes, the low four bits of its flags. Modes 6 to 15 act as kBlitOver.
constexpr uint32_t kBlitModeMask = 0xf;
constexpr uint32_t kBlitOver = 0;
constexpr uint32_t kBlitBehind = 1;
constexpr uint32_t kBlitAverage = 2;
constexpr uint32_t kBlitColourOnly = 3;     // the source's colour, the destination's transparency
constexpr uint32_t kBlitCheckerPreview = 4;  // over the checker pattern
constexpr uint32_t kBlitAddTransparency = 5;

// CanvasResize modes.
constexpr int32_t kResizeResample = 0;
constexpr int32_t kResizeDiscard = 1;
constexpr int32_t kResizeResampleHighQuality = 2;
constexpr int32_t kResizeNearest = 3;
constexpr int kResizeSmaller = 99;  // result: the canvas came out smaller than asked

// Return 1 when the copy ran (even if nothing was visible), 0 on failure.
int BlitCopy(Canvas* destination, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Canvas* source,
             int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags);
int BlitBlend(Canvas* destination, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Canvas* source,
              int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags);
// Two-by-two average or box average when reducing, bilinear or bicubic otherwise; see
// HIGH_QUALITY. Equal sizes are plain copies.
int BlitResample(Canvas* destination, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                 Canvas* source, int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags);

// Gives the canvas a new size: 0 on failure, 1, kResizeSmaller, or for kResizeDiscard (and a
// canvas that cannot be refreshed) the CanvasCreate result.
int CanvasResize(Canvas* canvas, int32_t width, int32_t height, int32_t mode);
// Makes the destination a new canvas of the source's size holding a copy of its pixels.
int CanvasClone(Canvas* destination, Canvas* source);
