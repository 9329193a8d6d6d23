/*
 * Lays out and draws an expression in one pass, straight into the canvas's device context.
 */
#include "calculator/typeset.h"

#include "calculator/typeset_gdi.h"

int32_t TypesetExpression(Canvas* canvas, int32_t x0, int32_t y0, int32_t right, int32_t s,
                          const char* text, char* message, AngleMode mode) {
  CanvasDC dc = nullptr;
  if (!CanvasGetDC(canvas, &dc, nullptr)) return y0;
  GdiTypesetter typesetter;
  OpenGdiTypesetter(&typesetter, dc, s);
  int32_t y = LayOutExpression(GdiTypesetSurface(&typesetter), x0, y0, right, text, message,
                               mode);
  // The context gets its former state back while it is still held, before the canvas takes it
  // back.
  CloseGdiTypesetter(&typesetter);
  CanvasReleaseDC(canvas, &dc);
  return y;
}
