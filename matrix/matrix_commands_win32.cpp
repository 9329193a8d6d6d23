// The commands of Matrix's main window: the menu, its accelerators and the Solve request.
#include <cstdio>
#include <string>

#include "matrix/matrix_model.h"
#include "matrix/matrix_solve.h"
#include "matrix/matrix_view.h"
#include "matrix/solve_time.h"
#include "matrix/matrix_window.h"
#include "resources/matrix_resources.h"
#include "shell/about_dialog.h"
#include "shell/bubble.h"
#include "shell/clipboard.h"
#include "shell/main_window.h"
#include "shell/menu_items.h"
#include "shell/input_dialog.h"
#include "shell/program_launch.h"

namespace {

constexpr char kOrderTitle[] = "Edit Matrix Order";
constexpr char kOrderPrompt[] =
    "Enter the new order for the matrix. It should be between 2 and 32.";
constexpr char kNoticeText[] = "Be warned that this matrix may take DAYS or even YEARS to solve";
constexpr char kNoticeCaption[] = "Very Long Operation Warning";
constexpr char kCoefficientTitle[] = "Coefficients Matrix Element [%i,%i]";
constexpr char kCoefficientPrompt[] =
    "Enter the new value for the entry. Complex numbers are allowed.";
constexpr char kOutputTitle[] = "Output Matrix Element [%i]";
constexpr char kOutputPrompt[] = "Enter the new value for the entry. Complex number ares allowed.";

// The commands refused while a solve runs, and greyed in the menu meanwhile: those that change
// [A], [b], the order or the solution, a second Solve request, and the copies (half a solve
// is nothing to copy). About, Help and Launch Calculator go on working.
constexpr int kRefusedWhileSolving[] = {IDM_NEW,          IDM_SET_ORDER,   IDM_SET_ELEMENTS,
                                        IDM_PASTE_SYSTEM, IDM_EVALUATE,    IDM_COPY_RESULT,
                                        IDM_COPY_SOLUTION};

constexpr bool IsRefusedWhileSolving(int id) {
  for (int refused : kRefusedWhileSolving) {
    if (refused == id) return true;
  }
  return false;
}
static_assert(IsRefusedWhileSolving(IDM_SET_ORDER) && !IsRefusedWhileSolving(IDM_ABOUT) &&
                  !IsRefusedWhileSolving(IDM_HELP_CONTENTS) &&
                  !IsRefusedWhileSolving(IDM_LAUNCH_CALCULATOR),
              "a solve leaves About, Help and Launch Calculator working");

// Asks for the order until it is 2..32; false when the user cancels.
bool AskOrder(HWND owner, int chosenOrder, int& order) {
  char text[kMatrixTextSize];
  std::snprintf(text, sizeof text, "%i", chosenOrder);
  // The buffer is filled from the current order only before the loop, so after a refusal the
  // dialog is handed the text as it was left, and the loop ends only on an accepted order or a
  // cancel.
  do {
    if (!ShowInputDialog(owner, kOrderTitle, kOrderPrompt, text, sizeof text)) return false;
  } while (!AcceptOrderText(text, order));
  return true;
}

// Returns false when the user cancels.
bool SetOrder(MatrixWindow& state) {
  HideBubble();
  int order = 0;
  if (!AskOrder(state.mainWindow, state.model.chosenOrder, order)) return false;
  if (EstimateSolve(order, true, true, state.calibration).seconds >= kNoticeSeconds) {
    MessageBoxA(state.mainWindow, kNoticeText, kNoticeCaption, MB_OK | MB_ICONINFORMATION);
  }
  ResetForOrder(state.model, order);
  MatrixModelChanged(state);
  return true;
}

// Offers one element; false when the user cancels.
bool AskElement(MatrixWindow& state, const char* title, const char* prompt, Complex& element) {
  if (!AskElementValue(state.mainWindow, title, prompt, element)) return false;
  MatrixModelChanged(state);
  return true;
}

// Returns false when the user cancels.
bool SetElements(MatrixWindow& state) {
  MatrixModel& model = state.model;
  HideBubble();
  model.solution.order = 0;
  MatrixModelChanged(state);
  const int n = model.chosenOrder;
  char title[kMatrixTextSize];
  for (int r = 1; r <= n; ++r) {
    for (int k = 1; k <= n; ++k) {
      std::snprintf(title, sizeof title, kCoefficientTitle, r, k);
      Complex& element = model.coefficients.elements[(r - 1) * n + (k - 1)];
      if (!AskElement(state, title, kCoefficientPrompt, element)) return false;
    }
  }
  for (int r = 1; r <= n; ++r) {
    std::snprintf(title, sizeof title, kOutputTitle, r);
    if (!AskElement(state, title, kOutputPrompt, model.outputs.elements[r - 1])) return false;
  }
  return true;
}

// Copy Result's report or Copy Solution's lines, while a solution is shown.
void CopyShown(const MatrixWindow& state, std::string (*format)(const MatrixModel& model)) {
  if (state.model.solution.order == 0) return;
  const std::string text = format(state.model);
  CopyTextToClipboard(state.mainWindow, text.c_str(), text.size() + 1);
}

// Returns false for a command that ended early (a cancelled dialog).
bool OnMenuCommand(MatrixWindow& state, int id) {
  if (state.solve.running && IsRefusedWhileSolving(id)) return false;
  switch (id) {
    case IDM_NEW:
      // Set Elements follows Set Order once it has returned, cancelled or not.
      SetOrder(state);
      return SetElements(state);
    case IDM_LAUNCH_CALCULATOR:
      LaunchSiblingProgram(state.mainWindow, state.programDir, kCalculatorExe, kCalculatorName);
      return true;
    case IDM_SET_ORDER:
      return SetOrder(state);
    case IDM_SET_ELEMENTS:
      return SetElements(state);
    case IDM_ABOUT:
      ShowAboutDialog(state.mainWindow, *state.theme, kMatrixName);
      return true;
    case IDM_HELP_CONTENTS:
      OpenHelp(state.mainWindow, state.programDir);
      return true;
    case IDM_COPY_RESULT:
      CopyShown(state, FormatCopyReport);
      return true;
    case IDM_COPY_SOLUTION:
      CopyShown(state, FormatSolutionCopy);
      return true;
    case IDM_PASTE_SYSTEM:
      PasteSystem(state);
      return true;
    case IDM_EVALUATE:
      PostSolveRequest(state.mainWindow, state.solveButton);
      return true;
    default:
      return true;
  }
}

}  // namespace

void OnMatrixCommand(MatrixWindow& state, WPARAM wParam, LPARAM lParam) {
  HWND source = reinterpret_cast<HWND>(lParam);
  if (!source && !OnMenuCommand(state, LOWORD(wParam))) return;
  if (source && source == state.solveButton && HIWORD(wParam) == BN_CLICKED) {
    SolveMatrix(state);  // which refuses a second request while a solve runs
  }
}

void OnMatrixMenuPopup(MatrixWindow& state) {
  HMENU menu = GetMenu(state.mainWindow);
  if (!menu) return;
  for (int id : kRefusedWhileSolving) EnableMenuCommand(menu, id, !state.solve.running);
  if (state.solve.running) return;
  const bool shown = state.model.solution.order != 0;
  EnableMenuCommand(menu, IDM_COPY_RESULT, shown);
  EnableMenuCommand(menu, IDM_COPY_SOLUTION, shown);
}
