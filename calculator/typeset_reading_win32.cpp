#include "calculator/typeset_reading.h"

#include <windows.h>

#include "calculator/typeset_gdi.h"

namespace {

// Measures with the GDI typesetter and keeps every piece instead of drawing it.
struct RecordingSurface {
  GdiTypesetter* typesetter;
  TypesetSurface gdi;
  TypesetReading* reading;
};

TypesetExtent MeasureRecorded(void* context, TypesetFont font, const char* text) {
  RecordingSurface* surface = static_cast<RecordingSurface*>(context);
  return surface->gdi.measure(surface->gdi.context, font, text);
}

void KeepPiece(void* context, const TypesetPiece& piece) {
  static_cast<RecordingSurface*>(context)->reading->pieces.push_back(piece);
}

}  // namespace

void LayOutTypesetReading(TypesetReading& reading, int32_t x0, int32_t y0, int32_t right,
                          int32_t size, const char* text, char* message, AngleMode mode,
                          const TypesetWrap& wrap) {
  reading.pieces.clear();
  reading.size = size;
  reading.lastLineY = y0;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return;
  GdiTypesetter typesetter;
  OpenGdiTypesetter(&typesetter, dc, size);
  RecordingSurface recording = {&typesetter, GdiTypesetSurface(&typesetter), &reading};
  const TypesetSurface surface = {&recording, MeasureRecorded, KeepPiece};
  reading.lastLineY = LayOutExpression(surface, x0, y0, right, text, message, mode, wrap);
  CloseGdiTypesetter(&typesetter);
  DeleteDC(dc);
}

void DrawTypesetReading(Canvas* canvas, const TypesetReading& reading) {
  CanvasDC dc = nullptr;
  if (!CanvasGetDC(canvas, &dc, nullptr)) return;
  GdiTypesetter typesetter;
  OpenGdiTypesetter(&typesetter, dc, reading.size);
  const TypesetSurface surface = GdiTypesetSurface(&typesetter);
  for (const TypesetPiece& piece : reading.pieces) surface.draw(surface.context, piece);
  CloseGdiTypesetter(&typesetter);
  CanvasReleaseDC(canvas, &dc);
}
