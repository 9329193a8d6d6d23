/*
 * Separates laying out the input line from painting it, so a paint only replays stored pieces.
 * Layout runs LayOutExpression against a surface that measures through GDI but records pieces
 * instead of drawing them; drawing passes those pieces to the real GDI surface. The two halves
 * share only the TypesetReading, whose size field makes the paint's fonts match the measured
 * extents.
 */
#include "calculator/typeset_reading.h"

#include <windows.h>

#include <algorithm>

#include "calculator/typeset_gdi.h"

namespace {

// Measures with the GDI typesetter and keeps every piece instead of drawing it.
// Every piece is drawn right after its text was measured (pi's two strokes after one), so the
// last extent measured is the piece's.
struct RecordingSurface {
  GdiTypesetter* typesetter;
  TypesetSurface gdi;
  TypesetReading* reading;
  TypesetExtent last;
};

TypesetExtent MeasureRecorded(void* context, TypesetFont font, const char* text) {
  RecordingSurface* surface = static_cast<RecordingSurface*>(context);
  surface->last = surface->gdi.measure(surface->gdi.context, font, text);
  return surface->last;
}

void KeepPiece(void* context, const TypesetPiece& piece) {
  RecordingSurface* surface = static_cast<RecordingSurface*>(context);
  TypesetReading& reading = *surface->reading;
  const TypesetBox box = {piece.x, piece.y, piece.x + surface->last.width,
                          piece.y + surface->last.height};
  // The first piece replaces the empty box at (x0, y0), which would otherwise stretch the bounds
  // to that corner. Later pieces widen it: x spans 10 to 30 and 28 to 50 give 10 to 50.
  if (reading.pieces.empty()) {
    reading.bounds = box;
  } else {
    TypesetBox& bounds = reading.bounds;
    bounds = {std::min(bounds.left, box.left), std::min(bounds.top, box.top),
              std::max(bounds.right, box.right), std::max(bounds.bottom, box.bottom)};
  }
  reading.pieces.push_back(piece);
}

}  // namespace

void LayOutTypesetReading(TypesetReading& reading, int32_t x0, int32_t y0, int32_t right,
                          int32_t size, const char* text, char* message, AngleMode mode,
                          const TypesetWrap& wrap) {
  reading.pieces.clear();
  // These values stand as the result when no device context can be created.
  reading.bounds = {x0, y0, x0, y0};
  reading.size = size;
  reading.lastLineY = y0;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return;
  GdiTypesetter typesetter;
  OpenGdiTypesetter(&typesetter, dc, size);
  RecordingSurface recording = {&typesetter, GdiTypesetSurface(&typesetter), &reading, {0, 0}};
  const TypesetSurface surface = {&recording, MeasureRecorded, KeepPiece};
  reading.lastLineY = LayOutExpression(surface, x0, y0, right, text, message, mode, wrap);
  // Must precede DeleteDC, because it restores the context's saved state.
  CloseGdiTypesetter(&typesetter);
  DeleteDC(dc);
}

void DrawTypesetReading(Canvas* canvas, const TypesetReading& reading, bool highContrast) {
  CanvasDC dc = nullptr;
  if (!CanvasGetDC(canvas, &dc, nullptr)) return;
  GdiTypesetter typesetter;
  OpenGdiTypesetter(&typesetter, dc, reading.size);
  const TypesetSurface surface = GdiTypesetSurface(&typesetter);
  if (highContrast) {
    const RECT box = {reading.bounds.left, reading.bounds.top, reading.bounds.right,
                      reading.bounds.bottom};
    // Filled before the pieces, which it would otherwise cover; the system owns the brush, so it
    // is not deleted.
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
  }
  // Iterates by copy, so the high-contrast colour never overwrites the stored one.
  for (TypesetPiece piece : reading.pieces) {
    if (highContrast) piece.colour = GetSysColor(COLOR_WINDOWTEXT);
    surface.draw(surface.context, piece);
  }
  CloseGdiTypesetter(&typesetter);
  CanvasReleaseDC(canvas, &dc);
}
