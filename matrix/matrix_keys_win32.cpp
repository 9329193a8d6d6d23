// Matrix's main window without a mouse: the focus of matrix_focus.h moved by Tab, Shift+Tab
// and the arrows, the focused element edited with F2 or Space, the keyboard handed to the
// Solve button while the focus is there, and the focus rectangle drawn.
#include "matrix/matrix_focus.h"
#include "matrix/matrix_window.h"
#include "shell/main_window.h"

namespace {

constexpr Colour kFocusColour = 0x000000;  // opaque black; the system's text colour under
                                           // a high-contrast theme
// In the layout's line widths: the gap between the cell's edge and the rectangle, and the
// rectangle's thickness.
constexpr int32_t kFocusInset = 1;
constexpr int32_t kFocusThickness = 2;

bool FocusKeyOf(WPARAM key, FocusKey* focusKey) {
  switch (key) {
    case VK_TAB:
      *focusKey = (GetKeyState(VK_SHIFT) & 0x8000) ? FocusKey::Previous : FocusKey::Next;
      return true;
    case VK_LEFT:
      *focusKey = FocusKey::Left;
      return true;
    case VK_RIGHT:
      *focusKey = FocusKey::Right;
      return true;
    case VK_UP:
      *focusKey = FocusKey::Up;
      return true;
    case VK_DOWN:
      *focusKey = FocusKey::Down;
      return true;
    default:
      return false;
  }
}

// Repaints the focused cell (its rectangle lies inside the cell), if there is one.
void InvalidateFocusedCell(const MatrixWindow& state) {
  const GridCell cell = FocusedCell(state.focus, state.layout);
  if (cell.grid == kNoGrid) return;
  const LayoutRect r = GridCellRect(state.layout.grids[cell.grid], cell.row, cell.column);
  const RECT box = {r.left, r.top, r.right, r.bottom};
  InvalidateRect(state.mainWindow, &box, FALSE);
}

// The focus has moved from the cell that was repainted before: repaints the new one, tells
// assistive technology and puts the keyboard where the focus is.
void FocusMoved(MatrixWindow& state) {
  InvalidateFocusedCell(state);
  TellMatrixFocus(state);
  if (state.focus.place == kFocusSolve) {
    if (GetFocus() != state.solveButton) SetFocus(state.solveButton);
  } else if (GetFocus() == state.solveButton) {
    SetFocus(state.mainWindow);
  }
}

bool OnKey(MatrixWindow& state, WPARAM key) {
  FocusKey focusKey;
  if (FocusKeyOf(key, &focusKey)) {
    InvalidateFocusedCell(state);
    if (MoveMatrixFocus(state.focus, focusKey, state.layout)) FocusMoved(state);
    return true;
  }
  if (key == VK_F2 || key == VK_SPACE) {
    EditGridCell(state, FocusedCell(state.focus, state.layout));  // refused during a solve
    return true;
  }
  return false;
}

MatrixWindow* OwnerState(HWND button) {
  return MainWindowState<MatrixWindow>(GetParent(button), WM_NULL, 0);
}

// The Solve button's keys: Tab and Shift+Tab go on from it as from the main window; a click
// (or anything else) that gives it the keyboard moves the focus onto it.
LRESULT CALLBACK SolveButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  MatrixWindow* state = OwnerState(button);
  if (message == WM_KEYDOWN && wParam == VK_TAB) {
    OnKey(*state, wParam);
    return 0;
  }
  if (message == WM_SETFOCUS && state->focus.place != kFocusSolve) {
    InvalidateFocusedCell(*state);
    state->focus.place = kFocusSolve;
  }
  return CallWindowProcA(state->solveButtonProcedure, button, message, wParam, lParam);
}

}  // namespace

bool OnMatrixKey(HWND mainWindow, WPARAM key) {
  MatrixWindow* state = MainWindowState<MatrixWindow>(mainWindow, WM_NULL, 0);
  return state && OnKey(*state, key);
}

void AttachSolveButtonKeys(MatrixWindow& state) {
  if (!state.solveButton) return;
  state.solveButtonProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      state.solveButton, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SolveButtonProc)));
}

void OnMatrixSetFocus(MatrixWindow& state) {
  if (state.focus.place == kFocusSolve) SetFocus(state.solveButton);
}

void DrawMatrixFocus(Canvas* buffer, const MatrixWindow& state) {
  const GridCell cell = FocusedCell(state.focus, state.layout);
  if (cell.grid == kNoGrid) return;
  const LayoutRect r = GridCellRect(state.layout.grids[cell.grid], cell.row, cell.column);
  const int32_t inset = kFocusInset * state.layout.lineWidth;
  Colour colour = kFocusColour;
  if (state.theme->highContrast) {
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    colour = (Colour{GetRValue(text)} << 16) | (Colour{GetGValue(text)} << 8) | GetBValue(text);
  }
  if (!CanvasLock(buffer, 0)) return;
  DrawFrame(buffer, r.left + inset, r.top + inset, r.right - 1 - inset, r.bottom - 1 - inset,
            kFocusThickness * state.layout.lineWidth, colour, CLIP_TO_STATE);
  CanvasUnlock(buffer);
}
