/*
 * Lends out the canvas's device context for text and returns it through a local copy of the
 * handle.
 */
#include "shell/canvas_text.h"

HDC BeginCanvasText(Canvas* buffer) {
  CanvasDC dc = nullptr;
  if (!CanvasGetDC(buffer, &dc, nullptr)) return nullptr;
  SetBkMode(dc, TRANSPARENT);
  return dc;
}

void EndCanvasText(Canvas* buffer, HDC dc) {
  CanvasDC released = dc;
  CanvasReleaseDC(buffer, &released);
}
