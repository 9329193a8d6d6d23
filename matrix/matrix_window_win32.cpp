#include "matrix/matrix_window.h"

#include "matrix/matrix_model.h"
#include "matrix/matrix_solve.h"
#include "matrix/matrix_view.h"
#include "resources/matrix_resources.h"
#include "shell/bubble.h"
#include "shell/main_window.h"
#include "shell/shell_layout.h"
#include "shell/status_bar.h"

namespace {

constexpr int32_t kButtonFromRight = 80;
constexpr int32_t kButtonFromBottom = 56;
constexpr int32_t kButtonWidth = 64;
constexpr int32_t kButtonHeight = 24;
constexpr int32_t kScratchSize = 128;
constexpr char kEditElementTitle[] = "Edit Matrix Element";
constexpr char kEditElementPrompt[] =
    "Enter the new value for the entry. Complex number are allowed.";

void OnCreate(MatrixWindow& state) { SetStartupSystem(state.model); }

void OnSize(MatrixWindow& state) {
  RECT client;
  GetClientRect(state.mainWindow, &client);
  PlaceMainWindowChild(state.statusBar, 0, client.bottom - kStatusBarHeight, client.right,
                       kStatusBarHeight, false);
  PlaceMainWindowChild(state.solveButton, client.right - kButtonFromRight,
                       client.bottom - kButtonFromBottom, kButtonWidth, kButtonHeight, true);
  InvalidateRect(state.mainWindow, nullptr, TRUE);
}

bool Inside(const RECT& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// The cell of a grid under (x, y): row and column from 0.
void CellAt(const RECT& rect, int columns, int rows, int x, int y, int& row, int& column) {
  column = GridIndex(x - rect.left, rect.right - rect.left, columns);
  row = GridIndex(y - rect.top, rect.bottom - rect.top, rows);
}

void OnMouseMove(MatrixWindow& state, int x, int y) {
  const MatrixModel& model = state.model;
  char tip[kMatrixTipSize];
  int row = 0;
  int column = 0;
  if (Inside(state.coefficientsRect, x, y)) {
    const int n = model.coefficients.order;
    CellAt(state.coefficientsRect, n, n, x, y, row, column);
    FormatCoefficientTip(model, row, column, tip);
  } else if (Inside(state.unknownsRect, x, y)) {
    CellAt(state.unknownsRect, 1, model.outputs.order, x, y, row, column);
    FormatUnknownTip(row, tip);
  } else if (Inside(state.outputsRect, x, y)) {
    CellAt(state.outputsRect, 1, model.outputs.order, x, y, row, column);
    FormatOutputTip(model, row, tip);
  } else if (model.solution.order != 0 && Inside(state.solutionRect, x, y)) {
    CellAt(state.solutionRect, 1, model.solution.order, x, y, row, column);
    FormatSolutionTip(model, row, tip);
  } else {
    ShowBubble(state.bubble, state.mainWindow, kAnywhereTip);
    return;
  }
  ShowBubble(state.bubble, state.mainWindow, tip);
}

// Offers the element in the Input dialog; on OK it takes the value read and the shown solution
// disappears.
// Refused while a solve runs.
void EditElement(MatrixWindow& state, Complex& element) {
  if (state.solve.running) return;
  if (!AskElementValue(state.mainWindow, kEditElementTitle, kEditElementPrompt, element)) return;
  state.model.solution.order = 0;
  InvalidateMainWindow(state.mainWindow);
}

void OnLeftButtonUp(MatrixWindow& state, int x, int y) {
  MatrixModel& model = state.model;
  int row = 0;
  int column = 0;
  if (Inside(state.coefficientsRect, x, y)) {
    const int n = model.coefficients.order;
    CellAt(state.coefficientsRect, n, n, x, y, row, column);
    EditElement(state, model.coefficients.elements[row * n + column]);
  } else if (Inside(state.outputsRect, x, y)) {
    CellAt(state.outputsRect, 1, model.outputs.order, x, y, row, column);
    EditElement(state, model.outputs.elements[row]);
  }
}

constexpr MainWindowHandlers<MatrixWindow> kMatrixHandlers = {
    OnCreate,           // create: the start-up system
    OnSize,             // size
    PaintMatrix,        // paint
    OnMatrixCommand,    // command
    OnMatrixMenuPopup,  // menuPopup
    nullptr,            // setFocus
    OnMouseMove,        // mouseMove: the element's tip
    PlayRipple,         // leftButtonDown
    OnLeftButtonUp,     // leftButtonUp: edit the element
    LoadDroppedSystem,  // dropFiles
    TakeCloseDuringSolve,  // close: a solve stops first
};

}  // namespace

bool CreateScratchCanvas(MatrixWindow& state) {
  if (CanvasIsValid(&state.scratchCanvas)) CanvasDestroy(&state.scratchCanvas);
  return CanvasCreate(&state.scratchCanvas, kScratchSize, kScratchSize, 0) != 0;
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
  OnSize(*state);
  PostSolveRequest(main, state->solveButton);
  return main;
}

LRESULT CALLBACK MatrixWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainWindowMessage(kMatrixHandlers, window, message, wParam, lParam);
}
