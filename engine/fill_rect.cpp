// Solid, blended and raster-operation rectangle fills.
#include "engine/colour.h"
#include "engine/fill.h"
#include "engine/limits.h"
#include "engine/pixel_math.h"
#include "engine/raster_op.h"
#include "engine/row_kernels.h"

int FillRect(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
             uint32_t flags) {
  EngineRect r;
  if (!BeginRectFill(canvas, x1, y1, x2, y2, flags, &r)) return 0;
  // Needs both full width and a stride equal to the width, because the single store also
  // overwrites whatever lies between rows. A full-width fill of 50 rows on a canvas 100 wide
  // becomes one store of 5000 pixels.
  if (r.left == 0 && r.right == canvas->width - 1 && canvas->stride == static_cast<uint32_t>(canvas->width)) {
    // Whole rows without gaps between them are one span.
    const size_t rows = static_cast<size_t>(r.bottom - r.top + 1);
    StorePixels(CanvasRow(canvas, r.top), rows * canvas->stride, colour);
    return 1;
  }
  for (int32_t y = r.top; y <= r.bottom; ++y) FillSpan(CanvasRow(canvas, y), r.left, r.right, colour);
  return 1;
}

int FillRectBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
                  uint32_t flags) {
  // An opaque colour hides what is beneath it, so storing replaces the blend and the old pixels
  // need not be read.
  if (TransparencyOf(colour) == 0) return FillRect(canvas, x1, y1, x2, y2, colour, flags);
  EngineRect r;
  if (!BeginRectFill(canvas, x1, y1, x2, y2, flags, &r)) return 0;
  for (int32_t y = r.top; y <= r.bottom; ++y) BlendSpan(CanvasRow(canvas, y), r.left, r.right, colour);
  return 1;
}

int FillRectOp(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
               int32_t operation, uint32_t flags) {
  EngineRect r;
  if (!BeginRectFill(canvas, x1, y1, x2, y2, flags, &r)) return 0;
  for (int32_t y = r.top; y <= r.bottom; ++y) {
    // The row number goes along with the pointer because the pointer alone does not tell the
    // operation which canvas row it is on.
    RasterOpSpan(CanvasRow(canvas, y), r.left, r.right, y, colour, operation);
  }
  return 1;
}
