// Random sequences of line, polygon, copy, scaling, ellipse and flood-fill operations on small
// canvases, with coordinates, colours, flags, clip rectangles and processor levels from the
// input (biased towards the extremes). The operations that work on a caller-locked canvas draw
// into a record over an exactly sized vector with guard pixels between the rows, so ASan and the
// guard check catch any access outside it; the copies and the polygon fill, which lock their
// canvases themselves, work on created canvases.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/engine.h"
#include "fuzz_canvas_input.h"

namespace {

constexpr int32_t kWideCanvas = 32768;

void RunOperation(Input* in, GappedCanvas* gapped, Canvas* created, Canvas* source) {
  Canvas* canvas = &gapped->record;
  Canvas* copyFrom = (in->Byte() & 1) ? source : created;
  const uint8_t operation = in->Byte();
  const int32_t x1 = in->Coordinate(), y1 = in->Coordinate(), x2 = in->Coordinate(), y2 = in->Coordinate();
  const Colour a = in->Word(), b = in->Word();
  const uint32_t flags = in->Word();
  switch (operation % 24) {
    case 0: DrawLine(canvas, x1, y1, x2, y2, a, flags); break;
    case 1: DrawLineBlend(canvas, x1, y1, x2, y2, a, flags); break;
    case 2: DrawLineGradient(canvas, x1, y1, x2, y2, a, b, flags); break;
    case 3: DrawLineGradientBlend(canvas, x1, y1, x2, y2, a, b, flags); break;
    case 4: DrawLineOp(canvas, x1, y1, x2, y2, a, static_cast<int32_t>(b % 20) - 2, flags); break;
    case 5: DrawFrame(canvas, x1, y1, x2, y2, in->Coordinate(), a, flags); break;
    case 6: DrawFrameGradient(canvas, x1, y1, x2, y2, in->Coordinate(), a, b, ~a, a ^ b, flags); break;
    case 7: DrawThickLine(canvas, x1, y1, x2, y2, in->Coordinate(), a, flags); break;
    case 8: {
      PointList list = {};
      const int32_t count = in->Byte() % 16;
      for (int32_t i = 0; i < count; ++i) PointListAppend(&list, in->Coordinate(), in->Coordinate());
      FillPolygonAA(created, &list, a, flags);
      PointListFree(&list);
      break;
    }
    case 9: FillTriangle(canvas, x1, y1, x2, y2, in->Coordinate(), in->Coordinate(), a, flags); break;
    case 10: FillTriangleBlend(canvas, x1, y1, x2, y2, in->Coordinate(), in->Coordinate(), a, flags); break;
    case 11: BlitCopy(created, x1, y1, x2, y2, copyFrom, in->Coordinate(), in->Coordinate(), in->Coordinate(), in->Coordinate(), flags); break;
    case 12: BlitBlend(created, x1, y1, x2, y2, copyFrom, in->Coordinate(), in->Coordinate(), in->Coordinate(), in->Coordinate(), flags); break;
    case 13:
    case 14: BlitResample(created, x1, y1, x2, y2, copyFrom, in->Coordinate(), in->Coordinate(), in->Coordinate(), in->Coordinate(), flags); break;
    case 15: FillEllipse(canvas, x1, y1, x2, y2, a, flags); break;
    case 16: FillEllipseRadial(canvas, x1, y1, x2, y2, a, b, flags); break;
    case 17: FillEllipseRadialBlend(canvas, x1, y1, x2, y2, a, b, flags); break;
    case 18: {
      FloodFillBounds bounds;
      FloodFill(canvas, x1, y1, static_cast<int32_t>(flags), a, b, (flags & 1) ? &bounds : nullptr);
      break;
    }
    case 19: EngineSetClip(x1, y1, x2, y2); break;
    case 20: CpuLevel = (a & 1) ? 2 : 0; break;
    case 21: CanvasResize(source, 1 + static_cast<int32_t>(a % 40), 1 + static_cast<int32_t>(b % 40), static_cast<int32_t>(flags % 5)); break;
    case 22: CanvasClone(source, created); break;
    default: {
      // A short ring the flood fill must stay inside or outside of.
      const int32_t w = canvas->width, h = canvas->height;
      DrawFrame(canvas, x1 % w, y1 % h, x2 % w, y2 % h, 1, b, 0);
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EngineInit();
  Input in{data, size};
  const uint8_t shape = in.Byte();
  // Now and then one row of the widest canvas, for the flood fill and the coverage rows.
  const bool wide = shape == 0xff;
  const int32_t width = wide ? kWideCanvas : 1 + shape % 40, height = wide ? 2 : 1 + in.Byte() % 24;
  GappedCanvas gapped(width, height, in.Byte() % 4);
  Canvas created = {}, source = {};
  if (CanvasCreate(&created, 1 + in.Byte() % 40, 1 + in.Byte() % 24, 0) != 1) __builtin_trap();
  if (CanvasCreate(&source, 1 + in.Byte() % 40, 1 + in.Byte() % 24, 0) != 1) __builtin_trap();
  const int32_t savedLevel = CpuLevel;
  for (int step = 0; step < 48 && !in.Empty(); ++step) {
    RunOperation(&in, &gapped, &created, &source);
    if (!gapped.GapsIntact()) __builtin_trap();
  }
  CpuLevel = savedLevel;
  CanvasDestroy(&source);
  CanvasDestroy(&created);
  return 0;
}
