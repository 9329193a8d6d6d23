#include "matrix/matrix_window.h"

#include "matrix/matrix_layout.h"
#include "matrix/matrix_model.h"
#include "matrix/matrix_solve.h"
#include "matrix/matrix_view.h"
#include "resources/matrix_resources.h"
#include "shell/bubble.h"
#include "shell/dpi_scale.h"
#include "shell/main_window.h"
#include "shell/status_bar.h"

namespace {

constexpr int32_t kScratchSize = 128;  // at 96 DPI

void OnCreate(MatrixWindow& state) {
  SetStartupSystem(state.model);
  LayOutMatrixWindow(state);
}

void PlaceChild(HWND child, const ChildPlacement& place, bool invalidate) {
  PlaceMainWindowChild(child, place.x, place.y, place.width, place.height, invalidate);
}

void OnSize(MatrixWindow& state) {
  LayOutMatrixWindow(state);
  PlaceChild(state.statusBar, state.layout.statusBar, false);
  PlaceChild(state.solveButton, state.layout.solveButton, true);
  InvalidateRect(state.mainWindow, nullptr, TRUE);
}

void OnMouseMove(MatrixWindow& state, int x, int y) {
  char tip[kMatrixTipSize];
  FormatMatrixTip(state.model, HitTestMatrix(state.layout, x, y), tip);
  ShowBubble(state.bubble, state.mainWindow, tip);
}

// A release on an element of [A] or [b] edits it.
void OnLeftButtonUp(MatrixWindow& state, int x, int y) {
  EditGridCell(state, HitTestMatrix(state.layout, x, y));
}

// The window met another DPI and its theme was rebuilt for it: the Solve button takes the
// theme's new font and everything is laid out again at the new DPI (the grid and "=" fonts are
// made at the layout's DPI wherever they are used; the ripple's scratch canvas follows on its
// next use).
void OnDpiChanged(MatrixWindow& state) {
  SendMessageA(state.solveButton, WM_SETFONT, reinterpret_cast<WPARAM>(state.theme->fontNormal),
               FALSE);
  OnSize(state);
}

constexpr MainWindowHandlers<MatrixWindow> kMatrixHandlers = {
    OnCreate,           // create: the start-up system
    OnSize,             // size
    PaintMatrix,        // paint
    OnMatrixCommand,    // command
    OnMatrixMenuPopup,  // menuPopup
    OnMatrixSetFocus,   // setFocus: on to the Solve button when the keyboard is there
    OnMouseMove,        // mouseMove: the element's tip
    PlayRipple,         // leftButtonDown
    OnLeftButtonUp,     // leftButtonUp: edit the element
    LoadDroppedSystem,  // dropFiles
    TakeCloseDuringSolve,  // close: a solve stops first
    OnDpiChanged,          // dpiChanged: the button's font, the layout
    FillMatrixWindowTree,  // accessibleTree: the grids, det [A], the solution
};

}  // namespace

bool CreateScratchCanvas(MatrixWindow& state) {
  if (CanvasIsValid(&state.scratchCanvas)) CanvasDestroy(&state.scratchCanvas);
  const int32_t side = ScaleForDpi(kScratchSize, MatrixDpi(state));
  return CanvasCreate(&state.scratchCanvas, side, side, 0) != 0;
}

bool ScratchCanvasReady(MatrixWindow& state) {
  Canvas& scratch = state.scratchCanvas;
  const int32_t side = ScaleForDpi(kScratchSize, MatrixDpi(state));
  if (CanvasIsValid(&scratch) && scratch.width == side && scratch.height == side) return true;
  return CreateScratchCanvas(state);
}

HWND CreateMatrixWindows(HINSTANCE instance, Theme& theme, MatrixWindow* state) {
  state->theme = &theme;
  state->bubble.theme = &theme;
  HWND main = CreateMainWindow(instance, kMatrixCaption, state);
  if (!main) return nullptr;
  state->statusBar = CreateStatusBar(instance, main, theme, &state->statusBarState);
  state->solveButton = CreateMainWindowChild(instance, main, WS_EX_NOPARENTNOTIFY, "button",
                                             "Solve", BS_PUSHBUTTON, IDC_SOLVE_BUTTON,
                                             theme.fontNormal);
  AttachSolveButtonKeys(*state);
  OnSize(*state);
  PostSolveRequest(main, state->solveButton);
  return main;
}

LRESULT CALLBACK MatrixWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_KEYDOWN && OnMatrixKey(window, wParam)) return 0;
  return DispatchMainWindowMessage(kMatrixHandlers, window, message, wParam, lParam);
}
