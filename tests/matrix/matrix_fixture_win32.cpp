#include "tests/matrix/matrix_fixture_win32.h"

#include <climits>
#include <cstring>

#include "resources/matrix_resources.h"
#include "shell/bubble.h"
#include "shell/program_startup.h"
#include "shell/shell_program.h"
#include "shell/status_bar.h"
#include "shell/theme.h"

namespace {

void PrepareProgram() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  EngineInit();
  SetCheckerPattern(CHECKER_COLOUR_LIGHT, CHECKER_COLOUR_DARK);
  LoadTheme();
  RegisterProgramClasses(GetModuleHandleA(nullptr), MatrixWindowProc);
  shellProgram.programName = "Matrix";
}

}  // namespace

DialogAction AnswerInput(InputAnswer* seen, const char* text) {
  return [seen, text](HWND box) {
    if (seen) {
      seen->title = WindowText(box);
      seen->prompt = DialogItemText(box, IDC_INPUT_QUERY);
      seen->shown = DialogItemText(box, IDC_INPUT_VALUE);
    }
    if (text) SetDlgItemTextA(box, IDC_INPUT_VALUE, text);
    PressDialogButton(box, text ? IDOK : IDCANCEL);
  };
}

void MatrixWindowTest::SetUp() {
  PrepareProgram();
  std::memset(&statusBar, 0, sizeof statusBar);
  emptyDir = MakeEmptyTestDir("orvelle-matrix-test-");
  std::strncpy(state.programDir, emptyDir.c_str(), sizeof state.programDir - 1);
  CreateScratchCanvas(state);
  main = CreateMatrixWindows(GetModuleHandleA(nullptr), &state);
  ASSERT_NE(main, nullptr);
  shellProgram.mainWindow = main;
  ShowWindow(main, SW_SHOWNORMAL);
  accelerators =
      LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDA_PROGRAM_ACCELERATORS));
  Settle();
}

void MatrixWindowTest::TearDown() {
  CancelDialogActions();
  HideBubble();
  if (IsWindow(main)) DestroyWindow(main);
  shellProgram.mainWindow = nullptr;
  if (CanvasIsValid(&state.scratchCanvas)) CanvasDestroy(&state.scratchCanvas);
  PumpUntilIdle();
  RemoveDirectoryA(emptyDir.c_str());
}

void MatrixWindowTest::Settle() {
  PumpUntilIdle();
  UpdateWindow(main);
}

void MatrixWindowTest::Command(int id) {
  SendMessageA(main, WM_COMMAND, static_cast<WPARAM>(id), 0);
  Settle();
}

void MatrixWindowTest::Solve() {
  SendMessageA(main, WM_COMMAND, MAKEWPARAM(IDC_SOLVE_BUTTON, BN_CLICKED),
               reinterpret_cast<LPARAM>(state.solveButton));
  Settle();
}

UINT MatrixWindowTest::MenuState(int id) {
  HMENU menu = GetMenu(main);
  SendMessageA(main, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(menu, 1)), 1);
  return GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND);
}

std::string MatrixWindowTest::StatusText() { return WindowText(statusBar.window); }

void MatrixWindowTest::Repaint() {
  RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

POINT MatrixWindowTest::CellCentre(const RECT& grid, int columns, int rows, int row,
                                   int column) {
  const int width = (grid.right - grid.left) / columns;
  const int height = (grid.bottom - grid.top) / rows;
  return {grid.left + column * width + width / 2, grid.top + row * height + height / 2};
}

void MatrixWindowTest::MoveMouse(POINT at) {
  // The bubble ignores a request while the cursor has not moved; these moves are sent, not
  // made, so forget where the last tip was asked for.
  bubble.lastCursor = {INT_MIN, INT_MIN};
  SendMessageA(main, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
}

void MatrixWindowTest::Click(POINT at) {
  SendMessageA(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageA(main, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  Settle();
}

void MatrixWindowTest::SetSystem(int n, const std::vector<Complex>& rows) {
  matrixModel.chosenOrder = n;
  ResetForOrder(matrixModel, n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      matrixModel.coefficients.elements[r * n + c] = rows[r * (n + 1) + c];
    }
    matrixModel.outputs.elements[r] = rows[r * (n + 1) + n];
  }
  Repaint();
}
