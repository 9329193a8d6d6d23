// Up, Down and Escape in Calculator's input line: the lines solved in this run
// (input_history.h), through a subclass of the edit box.
#include "calculator/calculator_window.h"

namespace {

// The state record of the main window that owns the edit box.
CalculatorWindow* OwnerState(HWND edit) {
  return reinterpret_cast<CalculatorWindow*>(GetWindowLongPtrA(GetParent(edit), GWLP_USERDATA));
}

// Puts line into the edit box (which reports the change as typing does), caret at its end.
void ShowLine(HWND edit, const char* line) {
  if (!line) return;
  SetWindowTextA(edit, line);
  const int length = GetWindowTextLengthA(edit);
  SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(length), length);
}

// True when the key is one of the history's.
bool OnHistoryKey(CalculatorWindow& state, HWND edit, WPARAM key) {
  if (key == VK_UP || key == VK_DOWN) {
    char current[kInputTextSize] = "";
    GetWindowTextA(edit, current, kInputTextSize);
    ShowLine(edit, StepHistory(state.history, key == VK_UP, current));
    return true;
  }
  if (key == VK_ESCAPE) {
    ShowLine(edit, LeaveHistory(state.history));
    return true;
  }
  return false;
}

LRESULT CALLBACK InputEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  CalculatorWindow* state = OwnerState(edit);
  if (message == WM_KEYDOWN && OnHistoryKey(*state, edit, wParam)) return 0;
  if (message == WM_CHAR && wParam == VK_ESCAPE) return 0;  // no beep for Escape
  return CallWindowProcA(state->inputEditProc, edit, message, wParam, lParam);
}

}  // namespace

void AttachInputHistory(CalculatorWindow& state) {
  state.inputEditProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
      state.inputEdit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(InputEditProc)));
}
