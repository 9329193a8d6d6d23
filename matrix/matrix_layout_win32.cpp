// The main window's layout (matrix_layout.h) on the platform: the grids' texts measured in
// the grids' font, and the layout taken again whenever the size or the model changes.
#include <cstring>

#include "complex/complex_text.h"
#include "matrix/matrix_layout.h"
#include "matrix/matrix_window.h"
#include "shell/dpi_scale.h"
#include "shell/fonts.h"
#include "shell/main_window.h"

namespace {

TextExtent MeasureGrid(HDC dc, const MatrixModel& model, MatrixGrid grid) {
  const GridShape shape = MatrixGridShape(model, grid);
  TextExtent largest = {0, 0};
  char text[kComplexTextSize];
  for (int32_t row = 0; row < shape.rows; ++row) {
    for (int32_t column = 0; column < shape.columns; ++column) {
      FormatGridCell(model, grid, row, column, text);
      SIZE size = {0, 0};
      GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
      if (size.cx > largest.width) largest.width = size.cx;
      if (size.cy > largest.height) largest.height = size.cy;
    }
  }
  return largest;
}

// The extents of every grid's texts in the grids' font at dpi, on a memory device context.
MatrixTextExtents MeasureMatrixTexts(const MatrixModel& model, int32_t dpi) {
  MatrixTextExtents extents = {};
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return extents;
  HFONT font = CreateGridFont(dpi);
  HGDIOBJ previous = SelectObject(dc, font);
  for (int grid = 0; grid < kGridCount; ++grid) {
    extents.grids[grid] = MeasureGrid(dc, model, static_cast<MatrixGrid>(grid));
  }
  SelectObject(dc, previous);
  if (font) DeleteObject(font);
  DeleteDC(dc);
  return extents;
}

}  // namespace

HFONT CreateGridFont(int32_t dpi) {
  const char* face = FontFaceExists("Calibri") ? "Calibri" : "Arial";
  return CreateUiFont(face, ScaleFontHeightForDpi(kGridFontSize, dpi), false, false, false, false,
                      false, true);
}

int32_t MatrixDpi(const MatrixWindow& state) { return MainWindowDpi(state); }

void LayOutMatrixWindow(MatrixWindow& state) {
  RECT client = {0, 0, 0, 0};
  GetClientRect(state.mainWindow, &client);
  const int32_t dpi = MatrixDpi(state);
  state.layout = LayOutMatrix(state.model, client.right, client.bottom,
                              MeasureMatrixTexts(state.model, dpi), dpi);
}

void MatrixModelChanged(MatrixWindow& state) {
  LayOutMatrixWindow(state);
  InvalidateMainWindow(state.mainWindow);
  TellMatrixChanges(state);
}

void MatrixModelChanged(HWND mainWindow) {
  MatrixWindow* state = MainWindowState<MatrixWindow>(mainWindow, WM_NULL, 0);
  if (state) MatrixModelChanged(*state);
}
