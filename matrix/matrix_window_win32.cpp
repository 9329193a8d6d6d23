#include "matrix/matrix_window.h"

#include "matrix/matrix_model.h"
#include "matrix/matrix_view.h"
#include "resources/matrix_resources.h"
#include "shell/bubble.h"
#include "shell/main_window.h"
#include "shell/shell_layout.h"
#include "shell/status_bar.h"
#include "shell/theme.h"

namespace {

constexpr int32_t INITIAL_CHILD_SIZE = 32;
constexpr int32_t INITIAL_BUTTON_SIZE = 12;
constexpr int32_t BUTTON_FROM_RIGHT = 80;
constexpr int32_t BUTTON_FROM_BOTTOM = 56;
constexpr int32_t BUTTON_WIDTH = 64;
constexpr int32_t BUTTON_HEIGHT = 24;
constexpr int32_t SCRATCH_SIZE = 128;
constexpr char EDIT_ELEMENT_TITLE[] = "Edit Matrix Element";
constexpr char EDIT_ELEMENT_PROMPT[] =
    "Enter the new value for the entry. Complex number are allowed.";

void OnCreate() { SetStartupSystem(matrixModel); }

void OnSize(MatrixWindow& state, HWND window) {
  RECT client;
  GetClientRect(window, &client);
  PlaceMainWindowChild(state.statusBar, 0, client.bottom - STATUS_BAR_HEIGHT, client.right,
                       STATUS_BAR_HEIGHT, false);
  PlaceMainWindowChild(state.solveButton, client.right - BUTTON_FROM_RIGHT,
                       client.bottom - BUTTON_FROM_BOTTOM, BUTTON_WIDTH, BUTTON_HEIGHT, true);
  InvalidateRect(window, nullptr, TRUE);
}

bool Inside(const RECT& rect, int x, int y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

// The cell of a grid under (x, y): row and column from 0.
void CellAt(const RECT& rect, int columns, int rows, int x, int y, int& row, int& column) {
  column = GridIndex(x - rect.left, rect.right - rect.left, columns);
  row = GridIndex(y - rect.top, rect.bottom - rect.top, rows);
}

void OnMouseMove(const MatrixWindow& state, int x, int y) {
  const MatrixModel& model = matrixModel;
  char tip[MATRIX_TIP_SIZE];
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
    ShowBubble(ANYWHERE_TIP);
    return;
  }
  ShowBubble(tip);
}

// Offers the element in the Input dialog; on OK it takes the value read and the shown solution
// disappears.
void EditElement(const MatrixWindow& state, Complex& element) {
  if (!AskElementValue(EDIT_ELEMENT_TITLE, EDIT_ELEMENT_PROMPT, element)) return;
  matrixModel.solution.order = 0;
  InvalidateMatrix(state);
}

void OnLeftButtonUp(const MatrixWindow& state, int x, int y) {
  MatrixModel& model = matrixModel;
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

void OnDropFiles(MatrixWindow& state, WPARAM wParam) {
  HDROP drop = reinterpret_cast<HDROP>(wParam);
  LoadDroppedSystem(state, drop);
  DragFinish(drop);
}

void OnDestroy(MatrixWindow& state) {
  if (CanvasIsValid(&state.backBuffer)) CanvasDestroy(&state.backBuffer);
  PostQuitMessage(0);
}

int ClientX(LPARAM lParam) { return static_cast<short>(LOWORD(lParam)); }
int ClientY(LPARAM lParam) { return static_cast<short>(HIWORD(lParam)); }

}  // namespace

bool CreateScratchCanvas(MatrixWindow& state) {
  if (CanvasIsValid(&state.scratchCanvas)) CanvasDestroy(&state.scratchCanvas);
  return CanvasCreate(&state.scratchCanvas, SCRATCH_SIZE, SCRATCH_SIZE, 0) != 0;
}

HWND CreateMatrixWindows(HINSTANCE instance, MatrixWindow* state) {
  HWND main = CreateWindowExA(WS_EX_ACCEPTFILES, "PellixGlass_Main", MATRIX_TITLE,
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, MAIN_WINDOW_SIZE,
                              MAIN_WINDOW_SIZE, nullptr, nullptr, instance, state);
  if (!main) return nullptr;
  state->statusBar = CreateWindowExA(0, STATUS_BAR_CLASS, "", WS_CHILD | WS_VISIBLE, 0, 0,
                                     INITIAL_CHILD_SIZE, INITIAL_CHILD_SIZE, main, nullptr,
                                     instance, nullptr);
  state->solveButton = CreateWindowExA(
      WS_EX_NOPARENTNOTIFY, "button", "Solve", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0,
      INITIAL_BUTTON_SIZE, INITIAL_BUTTON_SIZE, main,
      reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_SOLVE_BUTTON)), instance, nullptr);
  if (state->solveButton) {
    SendMessageA(state->solveButton, WM_SETFONT, reinterpret_cast<WPARAM>(theme.fontNormal), 0);
  }
  OnSize(*state, main);
  PostSolveRequest(*state);
  return main;
}

void PostSolveRequest(const MatrixWindow& state) {
  PostMessageA(state.mainWindow, WM_COMMAND, 0, reinterpret_cast<LPARAM>(state.solveButton));
}

void InvalidateMatrix(const MatrixWindow& state) { InvalidateRect(state.mainWindow, nullptr, TRUE); }

LRESULT CALLBACK MatrixWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MatrixWindow* state = nullptr;
  LRESULT answer = 0;
  if (AnswerMainWindowMessage(window, message, wParam, lParam, &state, &answer)) return answer;
  switch (message) {
    case WM_CREATE:
      OnCreate();
      return 0;
    case WM_SIZE:
      OnSize(*state, window);
      break;
    case WM_PAINT:
      PaintMatrix(*state);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(*state, ClientX(lParam), ClientY(lParam));
      return 0;
    case WM_LBUTTONDOWN:
      PlayRipple(*state, ClientX(lParam), ClientY(lParam));
      return 0;
    case WM_LBUTTONUP:
      OnLeftButtonUp(*state, ClientX(lParam), ClientY(lParam));
      return 0;
    case WM_COMMAND:
      OnMatrixCommand(*state, wParam, lParam);
      return 0;
    case WM_INITMENUPOPUP:
      OnMatrixMenuPopup(*state);
      return 0;
    case WM_DROPFILES:
      OnDropFiles(*state, wParam);
      return 0;
    case WM_DESTROY:
      OnDestroy(*state);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
