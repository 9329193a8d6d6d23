// The commands of Calculator's main window: the menu, its accelerators, the Solve button and
// the input box's change notification.
#include <cstring>

#include "calculator/calculator_layout.h"
#include "calculator/calculator_solve.h"
#include "calculator/calculator_window.h"
#include "complex/complex_text.h"
#include "resources/calculator_resources.h"
#include "shell/about_dialog.h"
#include "shell/clipboard.h"
#include "shell/input_dialog.h"
#include "shell/main_window.h"
#include "shell/menu_items.h"
#include "shell/program_launch.h"

namespace {

// The answer's clipboard block is 12 bytes longer than the answer: its terminator and 11 bytes
// to spare. A CF_TEXT reader stops at the terminator, so the spare bytes are never read; the
// block keeps the size that Calculator has always handed over, which GlobalSize shows.
constexpr size_t kAnswerBlockSpare = 12;
constexpr int kVariableTextSize = 256;
constexpr int kMenuTextSize = 128;
constexpr char kSetVariablePrompt[] = "Enter the new value for this variable:";

void ChangeMode(CalculatorWindow& state, AngleMode mode) {
  state.calculator->angleMode = mode;
  state.answerText[0] = '\0';
  state.evalError[0] = '\0';
  state.graphShown = false;
  PostSolveRequest(state.mainWindow, state.solveButton);
}

void SetVariable(CalculatorWindow& state, int index) {
  Complex* variable = VariableByIndex(*state.calculator, index);
  char shown[kVariableTextSize];
  FormatComplex(*variable, shown);
  char text[kVariableTextSize];
  std::memcpy(text, shown, sizeof text);
  char title[kMenuTextSize];
  FormatSetVariableTitle(index, title, sizeof title);
  // The shown text has six digits at most: only a text the user changed is read back, so
  // that Cancel and an unchanged OK keep every digit (and inf, nan, a small imaginary part).
  if (ShowInputDialog(state.mainWindow, title, kSetVariablePrompt, text, sizeof text) &&
      std::strcmp(text, shown) != 0) {
    ParseComplex(text, *variable);
  }
  InvalidateMainWindow(state.mainWindow);
}

void CopyResult(const CalculatorWindow& state) {
  CopyTextToClipboard(state.mainWindow, state.answerText,
                      std::strlen(state.answerText) + kAnswerBlockSpare);
}

void OnMenuCommand(CalculatorWindow& state, int id) {
  switch (id) {
    case IDM_NEW:
      break;
    case IDM_LAUNCH_MATRIX:
      LaunchSiblingProgram(state.mainWindow, state.programDir, kMatrixExe, kMatrixName);
      break;
    case IDM_DEGREE:
      ChangeMode(state, DegreeMode);
      break;
    case IDM_RADIAN:
      ChangeMode(state, RadianMode);
      break;
    case IDM_COMPLEX:
      ChangeMode(state, ComplexMode);
      break;
    case IDM_ABOUT:
      ShowAboutDialog(state.mainWindow, *state.theme, kCalculatorName);
      break;
    case IDM_HELP_CONTENTS:
      OpenHelp(state.mainWindow, state.programDir);
      break;
    case IDM_COPY_RESULT:
      CopyResult(state);
      break;
    case IDM_EVALUATE:
      PostSolveRequest(state.mainWindow, state.solveButton);
      break;
    default:
      if (id >= IDM_SET_A && id <= IDM_SET_Y) SetVariable(state, id - IDM_SET_A);
      break;
  }
}

}  // namespace

void OnCalculatorCommand(CalculatorWindow& state, WPARAM wParam, LPARAM lParam) {
  HWND source = reinterpret_cast<HWND>(lParam);
  int id = LOWORD(wParam);
  int notification = HIWORD(wParam);
  if (source && source == state.solveButton && notification == BN_CLICKED) {
    SolveRequest(state);
  } else if (source && source == state.inputEdit && notification == EN_CHANGE) {
    InputChanged(state);
  } else if (!source) {
    OnMenuCommand(state, id);
  }
}

void OnCalculatorMenuPopup(CalculatorWindow& state) {
  HMENU menu = GetMenu(state.mainWindow);
  if (!menu) return;
  AngleMode mode = state.calculator->angleMode;
  CheckMenuCommand(menu, IDM_DEGREE, mode == DegreeMode);
  CheckMenuCommand(menu, IDM_RADIAN, mode == RadianMode);
  CheckMenuCommand(menu, IDM_COMPLEX, mode == ComplexMode);
  for (int index = 0; index < kVariableCount; ++index) {
    char text[kMenuTextSize];
    FormatVariableItem(index, *VariableByIndex(*state.calculator, index), text, sizeof text);
    SetMenuCommandText(menu, IDM_SET_A + index, text);
  }
  EnableMenuCommand(menu, IDM_COPY_RESULT, state.answerText[0] != '\0');
}
