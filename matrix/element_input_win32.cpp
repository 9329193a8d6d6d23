// One element of [A] or [b] asked of the user, for Set Elements, a click on a grid and the
// keyboard's edit keys.
#include <cstring>

#include "complex/complex_text.h"
#include "matrix/matrix_view.h"
#include "matrix/matrix_window.h"
#include "shell/input_dialog.h"

namespace {

constexpr char kEditElementTitle[] = "Edit Matrix Element";
constexpr char kEditElementPrompt[] =
    "Enter the new value for the entry. Complex number are allowed.";

}  // namespace

bool AskElementValue(HWND owner, const char* title, const char* prompt, Complex& element) {
  char shown[kMatrixTextSize];
  FormatComplex(element, shown);
  char text[kMatrixTextSize];
  std::memcpy(text, shown, sizeof text);
  if (!ShowInputDialog(owner, title, prompt, text, sizeof text)) return false;
  // The dialog shows six significant digits; the value itself may hold more (a loaded file,
  // a solve), or be one whose text does not read back (inf, nan). Only an edited text is read.
  if (std::strcmp(text, shown) != 0) ParseComplex(text, element);
  return true;
}

void EditGridCell(MatrixWindow& state, const GridCell& cell) {
  if (state.solve.running) return;
  Complex* element = EditableElement(state.model, cell);
  if (!element) return;
  if (!AskElementValue(state.mainWindow, kEditElementTitle, kEditElementPrompt, *element)) return;
  state.model.solution.order = 0;
  MatrixModelChanged(state);
}
