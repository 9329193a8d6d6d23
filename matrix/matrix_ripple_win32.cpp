// The click ripple: a ring of light that grows and fades over ten frames, drawn straight onto
// the window around the cursor and then taken away again.
#include "matrix/matrix_view.h"
#include "matrix/matrix_window.h"

namespace {

constexpr int32_t SQUARE = 60;        // the screen square around the cursor
constexpr int32_t HALF = SQUARE / 2;
constexpr int32_t WORK_X = 62;        // where the frames are built in the scratch canvas
constexpr Colour RIPPLE_CENTRE = 0x00ffffff;
constexpr DWORD FRAME_PAUSE = 10;     // milliseconds

// Copies the square of the scratch canvas at (sx, 0) to the window at (x, y).
void ShowSquare(HDC dc, Canvas* scratch, int32_t sx, int32_t x, int32_t y) {
  CanvasPresent(dc, x, y, x + SQUARE - 1, y + SQUARE - 1, scratch, sx, 0, sx + SQUARE - 1,
                SQUARE - 1);
}

}  // namespace

void PlayRipple(MatrixWindow& state, int x, int y) {
  Canvas* scratch = &state.scratchCanvas;
  if (!CanvasIsValid(scratch) && !CreateScratchCanvas(state)) return;
  HDC window = GetDC(state.mainWindow);
  if (!window) return;
  const int32_t left = x - HALF;
  const int32_t top = y - HALF;

  // Save the square under the cursor at (0, 0) of the scratch canvas.
  CanvasDC scratchDc = nullptr;
  if (CanvasGetDC(scratch, &scratchDc, nullptr)) {
    BitBlt(scratchDc, 0, 0, SQUARE, SQUARE, window, left, top, SRCCOPY);
    CanvasReleaseDC(scratch, &scratchDc);
  }

  for (int frame = 0; frame < RIPPLE_FRAMES; ++frame) {
    BlitCopy(scratch, WORK_X, 0, WORK_X + SQUARE - 1, SQUARE - 1, scratch, 0, 0, SQUARE - 1,
             SQUARE - 1, 0);
    const int32_t d = RippleRadius(frame);
    if (CanvasLock(scratch, 0)) {
      FillEllipseRadialBlend(scratch, WORK_X + HALF - d, HALF - d, WORK_X + HALF + d, HALF + d,
                             RIPPLE_CENTRE, RippleRim(frame), 0);
      CanvasUnlock(scratch);
    }
    ShowSquare(window, scratch, WORK_X, left, top);
    GdiFlush();
    Sleep(FRAME_PAUSE);
  }
  ShowSquare(window, scratch, 0, left, top);
  ReleaseDC(state.mainWindow, window);
}
