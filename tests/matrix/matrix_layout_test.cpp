/*
 * Works Matrix's geometry through in whole pixels at 96 DPI, with the text extents given as
 * numbers, so no window or font takes part. A model and its extents go into LayOutMatrix; the
 * layout it returns goes into HitTestMatrix, whose cell, together with the model, picks the tip
 * and the element to edit. A layout describes the model as it was when laid out, so a change of
 * the solution's order needs a new one.
 */
#include "matrix/matrix_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The start-up system, solved, with texts whose extents give cells of 48 x 32 for [A] and the
// unknowns, 32 x 32 for [b] and 64 x 32 for the solution.
MatrixModel SolvedStartup() {
  MatrixModel model{};
  SetStartupSystem(model);
  // A nonzero order is what makes the layout show a solution; the elements alone would not.
  model.solution.order = 3;
  // No solver runs here. The values agree with the start-up system all the same: 2 / (3+j4) =
  // 2(3-j4) / 25 = 0.24-j0.32.
  model.solution.elements[0] = Complex{0.24, -0.32};
  model.solution.elements[1] = Complex{0.48, -0.64};
  model.solution.elements[2] = Complex{0.72, -0.96};
  return model;
}

// Width and height of the widest text of [A], the unknowns, [b] and the solution, in MatrixGrid's
// order. A cell is the text plus 23 across and 15 down, rounded down to a multiple of 16: 40 + 23
// = 63 gives 48, 18 + 15 = 33 gives 32.
constexpr MatrixTextExtents kExtents = {{{40, 18}, {30, 18}, {10, 18}, {50, 18}}};

void ExpectRect(const LayoutRect& r, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  EXPECT_EQ(r.left, left);
  EXPECT_EQ(r.top, top);
  EXPECT_EQ(r.right, right);
  EXPECT_EQ(r.bottom, bottom);
}

TEST(MatrixLayout, GridsFollowEachOtherFromTheirTextsAndTheRestFollowsA) {
  const MatrixModel model = SolvedStartup();
  const MatrixLayout layout = LayOutMatrix(model, 500, 500, kExtents, 96);
  const GridLayout& a = layout.grids[kCoefficientsGrid];
  EXPECT_EQ(a.shape.columns, 3);
  EXPECT_EQ(a.shape.rows, 3);
  EXPECT_EQ(a.cell.width, 48);
  EXPECT_EQ(a.cell.height, 32);
  // Three cells from the corner at 32: 32 + 3 * 48 = 176 and 32 + 3 * 32 = 128. Right and bottom
  // are one past the last pixel.
  ExpectRect(a.rect, 32, 32, 176, 128);
  EXPECT_EQ(a.leftStem, 26);
  EXPECT_EQ(a.rightStem, 181);
  EXPECT_EQ(a.bracketTop, 28);
  EXPECT_EQ(a.bracketBottom, 132);
  // The unknowns start 16 after [A], and [b] 32 after the unknowns, which leaves room for the "="
  // between their brackets.
  ExpectRect(layout.grids[kUnknownsGrid].rect, 192, 32, 240, 128);
  ExpectRect(layout.equalsBox, 252, 32, 260, 128);
  ExpectRect(layout.grids[kOutputsGrid].rect, 272, 32, 304, 128);
  EXPECT_EQ(layout.grids[kOutputsGrid].shape.columns, 1);

  EXPECT_TRUE(layout.solutionShown);
  EXPECT_EQ(layout.determinant.x, 26);
  EXPECT_EQ(layout.determinant.y, 144);
  EXPECT_EQ(layout.answer.x, 32);
  // The label is set against the middle of the three solution rows, 96 being their height.
  EXPECT_EQ(layout.answer.y, 128 + 31 + 96 / 2);
  ExpectRect(layout.grids[kSolutionGrid].rect, 160, 176, 224, 272);
  EXPECT_EQ(layout.invitation.x, 26);
  EXPECT_EQ(layout.invitation.y, 152);

  // Measured up from the client's bottom: the panel takes the last 64 pixels, and the status bar
  // the last 24 of those.
  ExpectRect(layout.panel, 0, 436, 500, 500);
  EXPECT_EQ(layout.shadeWidth, 16);
  EXPECT_EQ(layout.statusBar.y, 476);
  EXPECT_EQ(layout.statusBar.width, 500);
  EXPECT_EQ(layout.statusBar.height, 24);
  EXPECT_EQ(layout.solveButton.x, 420);
  EXPECT_EQ(layout.solveButton.y, 444);
  EXPECT_EQ(layout.solveButton.width, 64);
  EXPECT_EQ(layout.solveButton.height, 24);

  // One wider text widens [A]'s cells and moves everything to its right; a larger client
  // moves only the panel and the children.
  MatrixTextExtents wider = kExtents;
  // 90 + 23 = 113 rounds down to a cell width of 112.
  wider.grids[kCoefficientsGrid].width = 90;
  const MatrixLayout moved = LayOutMatrix(model, 800, 600, wider, 96);
  ExpectRect(moved.grids[kCoefficientsGrid].rect, 32, 32, 32 + 3 * 112, 128);
  EXPECT_EQ(moved.grids[kUnknownsGrid].rect.left, 32 + 3 * 112 + 16);
  EXPECT_EQ(moved.grids[kOutputsGrid].rect.left, moved.grids[kUnknownsGrid].rect.right + 32);
  // The same rectangle as before: the solution's left edge does not depend on [A]'s width, and its
  // top follows [A]'s bottom, which has not moved.
  ExpectRect(moved.grids[kSolutionGrid].rect, 160, 176, 224, 272);
  ExpectRect(moved.panel, 0, 536, 800, 600);
  EXPECT_EQ(moved.solveButton.x, 720);
}

TEST(MatrixLayout, WithoutASolutionTheInvitationStandsBelowA) {
  MatrixModel model{};
  SetStartupSystem(model);
  ResetForOrder(model, 2);
  const MatrixLayout layout = LayOutMatrix(model, 500, 500, kExtents, 96);
  EXPECT_FALSE(layout.solutionShown);
  ExpectRect(layout.grids[kCoefficientsGrid].rect, 32, 32, 128, 96);
  EXPECT_EQ(layout.grids[kOutputsGrid].shape.rows, 2);
  // With no rows the solution grid has no cell to draw or hit.
  EXPECT_EQ(layout.grids[kSolutionGrid].shape.rows, 0);
  EXPECT_EQ(layout.invitation.y, 96 + 24);
}

TEST(MatrixLayout, HitTestFindsTheCellUnderThePoint) {
  MatrixModel model = SolvedStartup();
  const MatrixLayout layout = LayOutMatrix(model, 500, 500, kExtents, 96);
  struct Case {
    int32_t x, y;
    int grid;
    int32_t row, column;
  };
  // The points sit on the edges, where an error of one pixel shows: 175 is [A]'s last column of
  // pixels and 176 is already outside. Inside, the offset is divided by the cell size, so (80, 64)
  // gives column 48 / 48 = 1 and row 32 / 32 = 1. A miss reports row and column 0, so only the
  // grid tells it from a first cell.
  const Case cases[] = {
      {32, 32, kCoefficientsGrid, 0, 0},   {80, 64, kCoefficientsGrid, 1, 1},
      {175, 127, kCoefficientsGrid, 2, 2}, {31, 32, kNoGrid, 0, 0},
      {32, 31, kNoGrid, 0, 0},             {176, 50, kNoGrid, 0, 0},  // between [A] and x
      {192, 32, kUnknownsGrid, 0, 0},      {239, 127, kUnknownsGrid, 2, 0},
      {255, 60, kNoGrid, 0, 0},            // the "=" is no grid
      {272, 95, kOutputsGrid, 1, 0},       {303, 127, kOutputsGrid, 2, 0},
      {304, 32, kNoGrid, 0, 0},            {160, 176, kSolutionGrid, 0, 0},
      {223, 271, kSolutionGrid, 2, 0},     {224, 200, kNoGrid, 0, 0},
      {450, 300, kNoGrid, 0, 0},
  };
  for (const Case& c : cases) {
    const GridCell cell = HitTestMatrix(layout, c.x, c.y);
    EXPECT_EQ(cell.grid, c.grid) << c.x << "," << c.y;
    EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y;
    EXPECT_EQ(cell.column, c.column) << c.x << "," << c.y;
  }
  // The solution's place is window while no solution is shown.
  model.solution.order = 0;
  // With a solution shown this point would lie in its first cell, 160 to 224 across and 176 to 208
  // down.
  EXPECT_EQ(HitTestMatrix(LayOutMatrix(model, 500, 500, kExtents, 96), 170, 200).grid, kNoGrid);
}

// The hover tip and the click's element both follow from the hit.
TEST(MatrixLayout, TipsAndEditableElementsFollowTheHit) {
  MatrixModel model = SolvedStartup();
  char tip[kMatrixTipSize];
  // Cells count from 0 and tips from 1, row first, so {1, 2} reads [2,3]. The one-column grids
  // give the row alone.
  FormatMatrixTip(model, {kCoefficientsGrid, 1, 2}, tip);
  EXPECT_STREQ(tip, "Coefficient Matrix [2,3]\nValue = 0 ... Click to change");
  FormatMatrixTip(model, {kUnknownsGrid, 2, 0}, tip);
  EXPECT_STREQ(tip, "Variables Matrix [3]\nThis is the matrix we purpose to solve");
  FormatMatrixTip(model, {kOutputsGrid, 0, 0}, tip);
  EXPECT_STREQ(tip, "Outputs Matrix [1]\nValue = 2 ... Click to change");
  FormatMatrixTip(model, {kSolutionGrid, 1, 0}, tip);
  EXPECT_STREQ(tip, "Solution to Variables Matrix [2]\nValue = 0.48-j0.64");
  FormatMatrixTip(model, {kNoGrid, 0, 0}, tip);
  EXPECT_STREQ(tip, "Click matrices to edit");

  // Elements are stored row by row: 1 * 3 + 2 = 5. The result points into the model itself, so
  // writing through it changes the system.
  EXPECT_EQ(EditableElement(model, {kCoefficientsGrid, 1, 2}), &model.coefficients.elements[5]);
  EXPECT_EQ(EditableElement(model, {kOutputsGrid, 2, 0}), &model.outputs.elements[2]);
  // Unknowns and solution are not for editing and give null, as a miss does, so a caller must test
  // the pointer before using it.
  EXPECT_EQ(EditableElement(model, {kUnknownsGrid, 1, 0}), nullptr);
  EXPECT_EQ(EditableElement(model, {kSolutionGrid, 1, 0}), nullptr);
  EXPECT_EQ(EditableElement(model, {kNoGrid, 0, 0}), nullptr);
}

TEST(MatrixLayout, CellTextsAreTheShortFormsAndThePlaceholders) {
  MatrixModel model = SolvedStartup();
  // More digits than a cell shows, to prove that the text is shortened.
  model.coefficients.elements[1] = Complex{1.23456789, -2};
  char text[kComplexTextSize];
  FormatGridCell(model, kCoefficientsGrid, 0, 0, text);
  EXPECT_STREQ(text, "3+j4");
  FormatGridCell(model, kCoefficientsGrid, 0, 1, text);
  EXPECT_STREQ(text, "1.23-j2");
  FormatGridCell(model, kUnknownsGrid, 2, 0, text);
  // An unknown has no value to show; its placeholder carries the row, counted from 1, as the
  // second number.
  EXPECT_STREQ(text, "x(1,3)");
  FormatGridCell(model, kOutputsGrid, 2, 0, text);
  EXPECT_STREQ(text, "6");
  FormatGridCell(model, kSolutionGrid, 0, 0, text);
  EXPECT_STREQ(text, "0.24-j0.32");
  // Columns come first in each pair, so {1, 3} is a column of three rows.
  const GridShape shapes[kGridCount] = {{3, 3}, {1, 3}, {1, 3}, {1, 3}};
  for (int grid = 0; grid < kGridCount; ++grid) {
    const GridShape shape = MatrixGridShape(model, static_cast<MatrixGrid>(grid));
    EXPECT_EQ(shape.columns, shapes[grid].columns) << grid;
    EXPECT_EQ(shape.rows, shapes[grid].rows) << grid;
  }
}

}  // namespace
