/*
 * Drives a real Matrix window from inside the test process: it builds the window around a
 * test-owned state record, feeds it commands and mouse messages, and answers its Input dialog
 * through callbacks. Model edits go straight into that record, after which the window is notified
 * and repainted. Grid positions come from the layout held in the same record, so they follow the
 * current order and DPI.
 */
#include "tests/matrix/matrix_fixture_win32.h"

#include <shlobj.h>

#include <climits>
#include <cstring>

#include "complex/complex_text.h"
#include "resources/matrix_resources.h"
#include "shell/bubble.h"

namespace {

constexpr int kEditMenu = 1;  // the popup that holds Copy Result

void RecordInput(InputAnswer* seen, HWND box) {
  if (!seen) return;
  seen->title = WindowText(box);
  seen->prompt = DialogItemText(box, IDC_INPUT_QUERY);
  seen->shown = DialogItemText(box, IDC_INPUT_VALUE);
}

}  // namespace

std::string Text(const Complex& z) {
  char text[kComplexTextSize];
  FormatComplex(z, text);
  return text;
}

DialogAction AnswerInput(InputAnswer* seen, const char* text) {
  // The callback keeps both pointers, so they must outlive the dialog. Recording comes before
  // typing, so shown holds the text the dialog opened with.
  return [seen, text](HWND box) {
    RecordInput(seen, box);
    if (text) SetDlgItemTextA(box, IDC_INPUT_VALUE, text);
    PressDialogButton(box, text ? IDOK : IDCANCEL);
  };
}

DialogAction KeepInput(InputAnswer* seen) {
  return [seen](HWND box) {
    RecordInput(seen, box);
    PressDialogButton(box, IDOK);
  };
}

void MatrixWindowTest::SetUp() {
  PrepareProgramWindow("Matrix", MatrixWindowProc, state.programDir, sizeof state.programDir);
  CreateScratchCanvas(state);
  ShowProgramWindow(CreateMatrixWindows(GetModuleHandleA(nullptr), ProgramTheme(), &state));
}

void MatrixWindowTest::TearDown() {
  HideBubble();
  CloseProgramWindow();
  // Destroyed only after the window that draws with it has closed.
  if (CanvasIsValid(&state.scratchCanvas)) CanvasDestroy(&state.scratchCanvas);
}

void MatrixWindowTest::Solve() {
  SendMessageA(main, WM_COMMAND, MAKEWPARAM(IDC_SOLVE_BUTTON, BN_CLICKED),
               reinterpret_cast<LPARAM>(state.solveButton));
  Settle();
}

UINT MatrixWindowTest::MenuState(int id) { return MenuItemState(kEditMenu, id); }

POINT MatrixWindowTest::CellCentre(MatrixGrid grid, int row, int column) {
  const GridLayout& g = Grid(grid);
  // With left 32, cell width 48 and column 2, x is 32 + 96 + 24 = 152.
  return {g.rect.left + column * g.cell.width + g.cell.width / 2,
          g.rect.top + row * g.cell.height + g.cell.height / 2};
}

void MatrixWindowTest::MoveMouse(POINT at) {
  // The bubble ignores a request while the cursor has not moved; these moves are sent, not
  // made, so forget where the last tip was asked for.
  state.bubble.lastCursor = {INT_MIN, INT_MIN};
  SendMessageA(main, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
}

void MatrixWindowTest::Click(POINT at) {
  SendMessageA(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  SendMessageA(main, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  Settle();
}

void MatrixWindowTest::ModelChanged() {
  MatrixModelChanged(state);
  Repaint();
}

void MatrixWindowTest::SetSystem(int n, const std::vector<Complex>& rows) {
  ResetForOrder(state.model, n);
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      // The source rows are n + 1 wide, the stored matrix n wide: at n = 3, element (1, 2) goes
      // from rows[6] to elements[5], and rows[7] is that row's output.
      state.model.coefficients.elements[r * n + c] = rows[r * (n + 1) + c];
    }
    state.model.outputs.elements[r] = rows[r * (n + 1) + n];
  }
  ModelChanged();
}

HDROP MakeDrop(const std::vector<std::string>& paths) {
  // The extra byte is the empty string that ends the list; GMEM_ZEROINIT supplies its zero.
  size_t size = sizeof(DROPFILES) + 1;
  for (const std::string& p : paths) size += p.size() + 1;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  DROPFILES* drop = static_cast<DROPFILES*>(GlobalLock(block));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = FALSE;
  char* names = reinterpret_cast<char*>(drop + 1);
  for (const std::string& p : paths) {
    std::memcpy(names, p.c_str(), p.size() + 1);
    names += p.size() + 1;
  }
  GlobalUnlock(block);
  return static_cast<HDROP>(block);
}
