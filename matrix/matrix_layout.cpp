#include "matrix/matrix_layout.h"

#include <cstdio>

#include "complex/complex_text.h"

namespace {

// The grids in a row from (32, 32): the unknowns 16 pixels right of [A], [b] 32 right of the
// unknowns, with the "=" in the box from 12 to 20 pixels right of the unknowns.
constexpr int32_t kGridLeft = 32;
constexpr int32_t kGridTop = 32;
constexpr int32_t kUnknownsGap = 16;
constexpr int32_t kOutputsGap = 32;
constexpr int32_t kEqualsFrom = 12;
constexpr int32_t kEqualsTo = 20;

// The brackets: stems 6 pixels left and 5 right of a grid, 4 beyond its top and bottom.
constexpr int32_t kBracketLeft = 6;
constexpr int32_t kBracketRight = 5;
constexpr int32_t kBracketReach = 4;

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

GridLayout LayOutGrid(GridShape shape, TextExtent extent, int32_t x, int32_t y) {
  GridLayout grid;
  grid.shape = shape;
  grid.cell = GridCellSize(extent.width, extent.height);
  grid.rect = {x, y, x + shape.columns * grid.cell.width, y + shape.rows * grid.cell.height};
  grid.leftStem = grid.rect.left - kBracketLeft;
  grid.rightStem = grid.rect.right + kBracketRight;
  grid.bracketTop = grid.rect.top - kBracketReach;
  grid.bracketBottom = grid.rect.bottom + kBracketReach;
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
                          const MatrixTextExtents& extents) {
  MatrixLayout layout = {};
  GridLayout* grids = layout.grids;
  const auto lay = [&](MatrixGrid grid, int32_t x, int32_t y) {
    grids[grid] = LayOutGrid(MatrixGridShape(model, grid), extents.grids[grid], x, y);
    return grids[grid].rect;
  };
  const LayoutRect a = lay(kCoefficientsGrid, kGridLeft, kGridTop);
  const LayoutRect unknowns = lay(kUnknownsGrid, a.right + kUnknownsGap, kGridTop);
  layout.equalsBox = {unknowns.right + kEqualsFrom, unknowns.top, unknowns.right + kEqualsTo,
                      unknowns.bottom};
  lay(kOutputsGrid, unknowns.right + kOutputsGap, kGridTop);

  layout.solutionShown = model.solution.order != 0;
  layout.determinant = {kDeterminantX, a.bottom + kDeterminantBelow};
  layout.answer = {kAnswerX, a.bottom + kAnswerBelow + (a.bottom - a.top) / 2};
  layout.invitation = {kInvitationX, a.bottom + kInvitationBelow};
  lay(kSolutionGrid, kSolutionX, a.bottom + kSolutionBelow);

  layout.panel = {0, bottom - kPanelHeight, right, bottom};
  layout.shadeWidth = kShadeWidth;
  layout.statusBar = {0, bottom - kStatusBarHeight, right, kStatusBarHeight};
  layout.solveButton = {right - kButtonFromRight, bottom - kButtonFromBottom, kButtonWidth,
                        kButtonHeight};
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
