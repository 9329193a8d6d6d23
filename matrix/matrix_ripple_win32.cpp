// The click ripple: a ring of light that grows and fades over ten frames, drawn straight onto
// the window around the cursor and then taken away again. Its lengths are 96-DPI pixels,
// scaled to the window's DPI; the scratch canvas is made for that DPI (CreateScratchCanvas).
#include "matrix/matrix_view.h"
#include "matrix/matrix_window.h"
#include "shell/dpi_scale.h"

namespace {

constexpr int32_t kSquare = 60;        // the screen square around the cursor
constexpr int32_t kWorkX = 62;         // where the frames are built in the scratch canvas
constexpr Colour kRippleCentre = 0x00ffffff;
constexpr DWORD kFramePause = 10;      // milliseconds

// Copies the square of side `square` of the scratch canvas at (sx, 0) to the window at (x, y).
void ShowSquare(HDC dc, Canvas* scratch, int32_t square, int32_t sx, int32_t x, int32_t y) {
  CanvasPresent(dc, x, y, x + square - 1, y + square - 1, scratch, sx, 0, sx + square - 1,
                square - 1);
}

}  // namespace

void PlayRipple(MatrixWindow& state, int x, int y) {
  Canvas* scratch = &state.scratchCanvas;
  if (!ScratchCanvasReady(state)) return;
  HDC window = GetDC(state.mainWindow);
  if (!window) return;
  const int32_t dpi = MatrixDpi(state);
  const int32_t square = ScaleForDpi(kSquare, dpi);
  const int32_t half = square / 2;
  const int32_t workX = ScaleForDpi(kWorkX, dpi);
  const int32_t left = x - half;
  const int32_t top = y - half;

  // Save the square under the cursor at (0, 0) of the scratch canvas.
  CanvasDC scratchDc = nullptr;
  if (CanvasGetDC(scratch, &scratchDc, nullptr)) {
    BitBlt(scratchDc, 0, 0, square, square, window, left, top, SRCCOPY);
    CanvasReleaseDC(scratch, &scratchDc);
  }

  for (int frame = 0; frame < kRippleFrames; ++frame) {
    BlitCopy(scratch, workX, 0, workX + square - 1, square - 1, scratch, 0, 0, square - 1,
             square - 1, 0);
    const int32_t d = ScaleForDpi(RippleRadius(frame), dpi);
    if (CanvasLock(scratch, 0)) {
      FillEllipseRadialBlend(scratch, workX + half - d, half - d, workX + half + d, half + d,
                             kRippleCentre, RippleRim(frame), 0);
      CanvasUnlock(scratch);
    }
    ShowSquare(window, scratch, square, workX, left, top);
    GdiFlush();
    Sleep(kFramePause);
  }
  ShowSquare(window, scratch, square, 0, left, top);
  ReleaseDC(state.mainWindow, window);
}
