/*
 * Copies a screen rectangle into a temporary canvas through a device context, which is released
 * before WriteBmp locks the canvas to read its pixels; the canvas is destroyed on either outcome.
 */
#include "tools/artwork/screen_capture.h"

#include "engine/engine.h"
#include "tools/artwork/image_files.h"

bool CaptureScreenToBmp(const RECT& area, const char* path) {
  Canvas shot = {};
  if (!CanvasCreate(&shot, area.right - area.left, area.bottom - area.top, 0)) return false;
  CanvasDC dc = nullptr;
  if (CanvasGetDC(&shot, &dc, nullptr)) {
    HDC screen = GetDC(nullptr);
    BitBlt(dc, 0, 0, shot.width, shot.height, screen, area.left, area.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    CanvasReleaseDC(&shot, &dc);
  }
  bool written = WriteBmp(path, &shot) != 0;
  CanvasDestroy(&shot);
  return written;
}
