// Random sequences of engine operations on small canvases, with coordinates, colours, flags,
// clip rectangles and processor levels taken from the input (biased towards the extremes).
// Pixels live in exactly sized heap blocks, so ASan reports any access outside a canvas; the
// gaps between rows (stride > width) are checked by hand after every operation.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "fuzz_canvas_input.h"

namespace {

void RunOperation(Input* in, GappedCanvas* gapped, Canvas* created, Canvas* tile) {
  Canvas* canvas = (in->Byte() & 1) ? &gapped->record : created;
  const uint8_t operation = in->Byte();
  const int32_t x1 = in->Coordinate(), y1 = in->Coordinate(), x2 = in->Coordinate(), y2 = in->Coordinate();
  const Colour a = in->Word(), b = in->Word();
  const uint32_t flags = in->Word();
  // The row helpers take raw rows: the caller keeps them inside the canvas.
  const int32_t row = static_cast<int32_t>(in->Byte() % canvas->height);
  const int32_t s1 = static_cast<int32_t>(in->Byte() % canvas->width);
  const int32_t s2 = static_cast<int32_t>(in->Byte() % canvas->width);
  Colour* rowPixels = canvas->pixels + static_cast<size_t>(row) * canvas->stride;
  switch (operation % 16) {
    case 0: FillRect(canvas, x1, y1, x2, y2, a, flags); break;
    case 1: FillRectBlend(canvas, x1, y1, x2, y2, a, flags); break;
    case 2: FillRectGradient(canvas, x1, y1, x2, y2, a, b, ~a, a ^ b, flags); break;
    case 3: FillRectGradientBlend(canvas, x1, y1, x2, y2, a, b, a | 0x80000000, b >> 1, flags); break;
    case 4: FillRectOp(canvas, x1, y1, x2, y2, a, static_cast<int32_t>(b % 20) - 2, flags); break;
    case 5: FillTiled(created, x1, y1, x2, y2, tile, in->Coordinate(), in->Coordinate(), in->Coordinate(), in->Coordinate(), flags); break;
    case 6: EngineSetClip(x1, y1, x2, y2); break;
    case 7: FillSpan(rowPixels, s1, s2, a); break;
    case 8: BlendSpan(rowPixels, s1, s2, a); break;
    case 9: RasterOpSpan(rowPixels, s1, s2, row, a, static_cast<int32_t>(b)); break;
    case 10: PixelOver(&rowPixels[s1], a); PixelBehind(&rowPixels[s2], b); PixelAverage(&rowPixels[s1], b); break;
    case 11: rowPixels[s1] = ColourLerp(a, b, x1); break;
    case 12: SetCheckerPattern(a, b); break;
    case 13: CpuLevel = (a & 1) ? 2 : 0; break;
    case 14: CanvasRefresh(created); CanvasLock(created, flags); CanvasUnlock(created); break;
    default: RasterOpPixel(&rowPixels[s2], a, static_cast<int32_t>(b), x1, y1); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EngineInit();
  Input in{data, size};
  const int32_t width = 1 + in.Byte() % 24, height = 1 + in.Byte() % 12, gap = in.Byte() % 4;
  GappedCanvas gapped(width, height, gap);
  Canvas created = {}, tile = {};
  if (CanvasCreate(&created, 1 + in.Byte() % 24, 1 + in.Byte() % 12, 0) != 1) __builtin_trap();
  if (CanvasCreate(&tile, 1 + in.Byte() % 5, 1 + in.Byte() % 5, 0) != 1) __builtin_trap();
  CanvasLock(&created, 0);
  const int32_t savedLevel = CpuLevel;
  for (int step = 0; step < 64 && !in.Empty(); ++step) {
    RunOperation(&in, &gapped, &created, &tile);
    if (!gapped.GapsIntact()) __builtin_trap();
  }
  CpuLevel = savedLevel;
  CanvasDestroy(&tile);
  CanvasDestroy(&created);
  return 0;
}
