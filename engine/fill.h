// Rectangle fills: solid, blended, four-corner gradients, raster operations and tiling.
// Corners may come in either order and are both inside the rectangle unless EXCLUSIVE_END is
// given; every fill except FillTiled needs the canvas locked by the caller. Each returns 1 when
// it drew and 0 when the prepared rectangle is empty.
#pragma once

#include <cstdint>

#include "engine/canvas.h"

int FillRect(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
             uint32_t flags);
int FillRectBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
                  uint32_t flags);
// The corner colours belong to (x1, y1), (x2, y1), (x1, y2) and (x2, y2) as given.
int FillRectGradient(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     Colour colour1, Colour colour2, Colour colour3, Colour colour4,
                     uint32_t flags);
int FillRectGradientBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                          Colour colour1, Colour colour2, Colour colour3, Colour colour4,
                          uint32_t flags);
int FillRectOp(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
               int32_t operation, uint32_t flags);
// Fills (x1, y1)-(x2, y2), corners in order, with copies of the source rectangle; locks both
// canvases itself. TILE_MIRROR reflects the tile at its edges.
int FillTiled(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Canvas* source,
              int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags);
