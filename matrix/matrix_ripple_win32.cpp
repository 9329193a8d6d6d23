// The click ripple: a ring of light that grows and fades over ten frames, drawn straight onto
// the window around the cursor and then taken away again.
#include "matrix/matrix_view.h"
#include "matrix/matrix_window.h"

namespace {

constexpr int32_t kSquare = 60;        // the screen square around the cursor
constexpr int32_t kHalf = kSquare / 2;
constexpr int32_t kWorkX = 62;         // where the frames are built in the scratch canvas
constexpr Colour kRippleCentre = 0x00ffffff;
constexpr DWORD kFramePause = 10;      // milliseconds

// Copies the square of the scratch canvas at (sx, 0) to the window at (x, y).
void ShowSquare(HDC dc, Canvas* scratch, int32_t sx, int32_t x, int32_t y) {
  CanvasPresent(dc, x, y, x + kSquare - 1, y + kSquare - 1, scratch, sx, 0, sx + kSquare - 1,
                kSquare - 1);
}

}  // namespace

void PlayRipple(MatrixWindow& state, int x, int y) {
  Canvas* scratch = &state.scratchCanvas;
  if (!CanvasIsValid(scratch) && !CreateScratchCanvas(state)) return;
  HDC window = GetDC(state.mainWindow);
  if (!window) return;
  const int32_t left = x - kHalf;
  const int32_t top = y - kHalf;

  // Save the square under the cursor at (0, 0) of the scratch canvas.
  CanvasDC scratchDc = nullptr;
  if (CanvasGetDC(scratch, &scratchDc, nullptr)) {
    BitBlt(scratchDc, 0, 0, kSquare, kSquare, window, left, top, SRCCOPY);
    CanvasReleaseDC(scratch, &scratchDc);
  }

  for (int frame = 0; frame < kRippleFrames; ++frame) {
    BlitCopy(scratch, kWorkX, 0, kWorkX + kSquare - 1, kSquare - 1, scratch, 0, 0, kSquare - 1,
             kSquare - 1, 0);
    const int32_t d = RippleRadius(frame);
    if (CanvasLock(scratch, 0)) {
      FillEllipseRadialBlend(scratch, kWorkX + kHalf - d, kHalf - d, kWorkX + kHalf + d, kHalf + d,
                             kRippleCentre, RippleRim(frame), 0);
      CanvasUnlock(scratch);
    }
    ShowSquare(window, scratch, kWorkX, left, top);
    GdiFlush();
    Sleep(kFramePause);
  }
  ShowSquare(window, scratch, 0, left, top);
  ReleaseDC(state.mainWindow, window);
}
