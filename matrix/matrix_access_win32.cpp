// Matrix's accessible tree on the platform (matrix_access.h): the two lines below [A] measured
// in the fonts they are drawn in, and the focus and edits told to assistive technology.
#include <cstring>

#include "complex/complex_text.h"
#include "matrix/matrix_access.h"
#include "matrix/matrix_window.h"
#include "shell/accessible.h"

namespace {

TextExtent MeasureLine(HDC dc, HFONT font, const char* text) {
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size = {0, 0};
  GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
  SelectObject(dc, previous);
  return {size.cx, size.cy};
}

MatrixLineExtents MeasureLines(const MatrixWindow& state) {
  MatrixLineExtents lines = {};
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return lines;
  char line[sizeof kDeterminantLabel + kComplexTextSize];
  std::strcpy(line, kDeterminantLabel);
  FormatComplexShort(state.model.determinant, line + std::strlen(line));
  lines.determinant = MeasureLine(dc, state.theme->fontLarge, line);
  lines.invitation = MeasureLine(dc, state.theme->fontItalic, kInvitationText);
  DeleteDC(dc);
  return lines;
}

}  // namespace

void FillMatrixWindowTree(MatrixWindow& state, AccessibleTree& tree) {
  FillMatrixTree(state.model, state.layout, state.focus, MeasureLines(state), tree);
}

void TellMatrixFocus(const MatrixWindow& state) {
  const int32_t id = MatrixCellChildId(state.layout, FocusedCell(state.focus, state.layout));
  if (id) RaiseAccessibleEvent(state.mainWindow, EVENT_OBJECT_FOCUS, id);
}

void TellMatrixChanges(MatrixWindow& state) {
  const size_t before = state.announced.names.size();
  AnnounceAccessibleChanges(state.mainWindow, state.announced);
  // Children came or went (another order, a solution shown or cleared): the client object's
  // list is to be read again. Nothing at the first telling, which tells nothing else either.
  if (before && state.announced.names.size() != before) {
    RaiseAccessibleEvent(state.mainWindow, EVENT_OBJECT_REORDER, kAccessibleSelf);
  }
}
