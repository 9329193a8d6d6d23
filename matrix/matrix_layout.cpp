#include "matrix/matrix_layout.h"

#include <cstdio>

#include "complex/complex_text.h"
#include "shell/dpi_scale.h"

namespace {

// Every length below is in pixels at 96 DPI; LayOutMatrix scales each one to the window's DPI.

// The grids in a row from (32, 32): the unknowns 16 pixels right of [A], [b] 32 right of the
// unknowns, with the "=" in the box from 12 to 20 pixels right of the unknowns.
constexpr int32_t kGridLeft = 32;
constexpr int32_t kGridTop = 32;
constexpr int32_t kUnknownsGap = 16;
constexpr int32_t kOutputsGap = 32;
constexpr int32_t kEqualsFrom = 12;
constexpr int32_t kEqualsTo = 20;

// The brackets: stems 6 pixels left and 5 right of a grid, 4 beyond its top and bottom; they,
// the grids' frames and the panel's frame are lines of one pixel.
constexpr int32_t kBracketLeft = 6;
constexpr int32_t kBracketRight = 5;
constexpr int32_t kBracketReach = 4;
constexpr int32_t kLineWidth = 1;

// Below [A]: the determinant line, the answer label (lowered by half of [A]'s height), the
// solution grid, or else the invitation.
constexpr int32_t kDeterminantX = 26;
constexpr int32_t kDeterminantBelow = 16;
constexpr int32_t kAnswerX = 32;
constexpr int32_t kAnswerBelow = 31;
constexpr int32_t kSolutionX = 160;
constexpr int32_t kSolutionBelow = 48;
constexpr int32_t kInvitationX = 26;
constexpr int32_t kInvitationBelow = 24;

// The bottom panel, the shading, and the Solve button above the status bar.
constexpr int32_t kPanelHeight = 64;
constexpr int32_t kShadeWidth = 16;
constexpr int32_t kButtonFromRight = 80;
constexpr int32_t kButtonFromBottom = 56;
constexpr int32_t kButtonWidth = 64;
constexpr int32_t kButtonHeight = 24;

// A line of the brackets: the band of pixels from (left, top) to (right, bottom), both drawn,
// each end reaching lineWidth - 1 further along the lines it meets.
LayoutRect Band(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t lineWidth) {
  return {left, top, right + lineWidth, bottom + lineWidth};
}

// A grid at (x, y), its lengths at dpi: the stems' bands start at the scaled distances from
// the grid, and the serifs run from their stem to the far side of the grid's frame, whose
// lines lie inside the grid.
GridLayout LayOutGrid(GridShape shape, TextExtent extent, int32_t x, int32_t y, int32_t dpi,
                      int32_t lineWidth) {
  GridLayout grid;
  grid.shape = shape;
  grid.cell = GridCellSize(extent.width, extent.height, dpi);
  grid.rect = {x, y, x + shape.columns * grid.cell.width, y + shape.rows * grid.cell.height};
  const LayoutRect& r = grid.rect;
  const int32_t left = grid.leftStem = r.left - ScaleForDpi(kBracketLeft, dpi);
  const int32_t right = grid.rightStem = r.right + ScaleForDpi(kBracketRight, dpi);
  const int32_t top = grid.bracketTop = r.top - ScaleForDpi(kBracketReach, dpi);
  const int32_t bottom = grid.bracketBottom = r.bottom + ScaleForDpi(kBracketReach, dpi);
  const int32_t w = lineWidth;
  LayoutRect* lines = grid.bracketLines;
  lines[kLeftStem] = Band(left, top, left, bottom, w);
  lines[kLeftTopSerif] = Band(left + w, top, r.left, top, w);
  lines[kLeftBottomSerif] = Band(left + w, bottom, r.left, bottom, w);
  lines[kRightStem] = Band(right, top, right, bottom, w);
  lines[kRightTopSerif] = Band(r.right - w, top, right - w, top, w);
  lines[kRightBottomSerif] = Band(r.right - w, bottom, right - w, bottom, w);
  return grid;
}

bool Inside(const LayoutRect& rect, int32_t x, int32_t y) {
  return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

}  // namespace

GridShape MatrixGridShape(const MatrixModel& model, MatrixGrid grid) {
  const int32_t n = model.chosenOrder;
  switch (grid) {
    case kCoefficientsGrid:
      return {n, n};
    case kSolutionGrid:
      return {1, model.solution.order};
    default:
      return {1, n};
  }
}

void FormatGridCell(const MatrixModel& model, MatrixGrid grid, int32_t row, int32_t column,
                    char* text) {
  switch (grid) {
    case kCoefficientsGrid:
      FormatComplexShort(model.coefficients.elements[row * model.chosenOrder + column], text);
      return;
    case kOutputsGrid:
      FormatComplexShort(model.outputs.elements[row], text);
      return;
    case kSolutionGrid:
      FormatComplexShort(model.solution.elements[row], text);
      return;
    default:
      FormatPlaceholder(column + 1, row + 1, text, kComplexTextSize);
      return;
  }
}

MatrixLayout LayOutMatrix(const MatrixModel& model, int32_t right, int32_t bottom,
                          const MatrixTextExtents& extents, int32_t dpi) {
  dpi = UsableDpi(dpi);
  const auto at = [dpi](int32_t length) { return ScaleForDpi(length, dpi); };
  MatrixLayout layout = {};
  layout.dpi = dpi;
  layout.lineWidth = at(kLineWidth);
  GridLayout* grids = layout.grids;
  const auto lay = [&](MatrixGrid grid, int32_t x, int32_t y) {
    grids[grid] = LayOutGrid(MatrixGridShape(model, grid), extents.grids[grid], x, y, dpi,
                             layout.lineWidth);
    return grids[grid].rect;
  };
  const int32_t gridTop = at(kGridTop);
  const LayoutRect a = lay(kCoefficientsGrid, at(kGridLeft), gridTop);
  const LayoutRect unknowns = lay(kUnknownsGrid, a.right + at(kUnknownsGap), gridTop);
  layout.equalsBox = {unknowns.right + at(kEqualsFrom), unknowns.top,
                      unknowns.right + at(kEqualsTo), unknowns.bottom};
  lay(kOutputsGrid, unknowns.right + at(kOutputsGap), gridTop);

  layout.solutionShown = model.solution.order != 0;
  layout.determinant = {at(kDeterminantX), a.bottom + at(kDeterminantBelow)};
  layout.answer = {at(kAnswerX), a.bottom + at(kAnswerBelow) + (a.bottom - a.top) / 2};
  layout.invitation = {at(kInvitationX), a.bottom + at(kInvitationBelow)};
  lay(kSolutionGrid, at(kSolutionX), a.bottom + at(kSolutionBelow));

  layout.panel = {0, bottom - at(kPanelHeight), right, bottom};
  layout.shadeWidth = at(kShadeWidth);
  const int32_t statusBarHeight = at(kStatusBarHeight);
  layout.statusBar = {0, bottom - statusBarHeight, right, statusBarHeight};
  layout.solveButton = {right - at(kButtonFromRight), bottom - at(kButtonFromBottom),
                        at(kButtonWidth), at(kButtonHeight)};
  return layout;
}

GridCell HitTestMatrix(const MatrixLayout& layout, int32_t x, int32_t y) {
  for (int grid = 0; grid < kGridCount; ++grid) {
    if (grid == kSolutionGrid && !layout.solutionShown) break;
    const GridLayout& g = layout.grids[grid];
    if (!Inside(g.rect, x, y)) continue;
    return {grid, GridIndex(y - g.rect.top, g.rect.bottom - g.rect.top, g.shape.rows),
            GridIndex(x - g.rect.left, g.rect.right - g.rect.left, g.shape.columns)};
  }
  return {kNoGrid, 0, 0};
}

void FormatMatrixTip(const MatrixModel& model, const GridCell& cell, char* text) {
  switch (cell.grid) {
    case kCoefficientsGrid:
      FormatCoefficientTip(model, cell.row, cell.column, text);
      return;
    case kUnknownsGrid:
      FormatUnknownTip(cell.row, text);
      return;
    case kOutputsGrid:
      FormatOutputTip(model, cell.row, text);
      return;
    case kSolutionGrid:
      FormatSolutionTip(model, cell.row, text);
      return;
    default:
      std::snprintf(text, kMatrixTipSize, "%s", kAnywhereTip);
      return;
  }
}

Complex* EditableElement(MatrixModel& model, const GridCell& cell) {
  switch (cell.grid) {
    case kCoefficientsGrid:
      return &model.coefficients.elements[cell.row * model.chosenOrder + cell.column];
    case kOutputsGrid:
      return &model.outputs.elements[cell.row];
    default:
      return nullptr;
  }
}
