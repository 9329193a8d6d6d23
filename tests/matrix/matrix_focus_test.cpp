// The keyboard focus of Matrix's main window: Tab round [A], [b] and Solve, the arrows within
// a grid, and the cells kept through order changes.
#include "matrix/matrix_focus.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr MatrixTextExtents kExtents = {{{40, 18}, {30, 18}, {10, 18}, {50, 18}}};

MatrixLayout LayoutOfOrder(int order) {
  MatrixModel model{};
  SetStartupSystem(model);
  ResetForOrder(model, order);
  return LayOutMatrix(model, 500, 500, kExtents, 96);
}

// A key and where the focus is after it: the grid (kNoGrid off the grids) and the cell, and
// whether the key reported a change.
struct Step {
  FocusKey key;
  int grid;
  int32_t row;
  int32_t column;
  bool changed;
};

constexpr FocusKey kTab = FocusKey::Next;
constexpr FocusKey kBack = FocusKey::Previous;
constexpr FocusKey kLeft = FocusKey::Left;
constexpr FocusKey kRight = FocusKey::Right;
constexpr FocusKey kUp = FocusKey::Up;
constexpr FocusKey kDown = FocusKey::Down;
constexpr int kA = kCoefficientsGrid;
constexpr int kB = kOutputsGrid;
constexpr int kOff = kNoGrid;

void Press(MatrixFocus& focus, const MatrixLayout& layout, const std::vector<Step>& steps) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(MoveMatrixFocus(focus, s.key, layout), s.changed);
    const GridCell cell = FocusedCell(focus, layout);
    EXPECT_EQ(cell.grid, s.grid);
    EXPECT_EQ(cell.row, s.row);
    EXPECT_EQ(cell.column, s.column);
  }
}

TEST(MatrixFocus, StartsNowhereAndTabGoesRoundAThenBThenSolve) {
  const MatrixLayout layout = LayoutOfOrder(3);
  MatrixFocus focus = {};
  EXPECT_EQ(FocusedCell(focus, layout).grid, kNoGrid);
  // Arrows do nothing before the first Tab, which lands on [A]'s first element.
  Press(focus, layout,
        {{kDown, kOff, 0, 0, false}, {kRight, kOff, 0, 0, false}, {kTab, kA, 0, 0, true},
         {kTab, kB, 0, 0, true}, {kTab, kOff, 0, 0, true}, {kTab, kA, 0, 0, true},
         {kBack, kOff, 0, 0, true}, {kBack, kB, 0, 0, true}, {kBack, kA, 0, 0, true}});
  EXPECT_EQ(focus.place, kFocusCoefficients);
  Press(focus, layout, {{kBack, kOff, 0, 0, true}});
  EXPECT_EQ(focus.place, kFocusSolve);
  // On Solve the arrows do nothing either.
  Press(focus, layout, {{kUp, kOff, 0, 0, false}, {kLeft, kOff, 0, 0, false}});
  EXPECT_EQ(focus.place, kFocusSolve);

  MatrixFocus fromStart = {};
  Press(fromStart, layout, {{kBack, kOff, 0, 0, true}});
  EXPECT_EQ(fromStart.place, kFocusSolve);
}

TEST(MatrixFocus, ArrowsMoveWithinAGridAndStopAtItsEdges) {
  const MatrixLayout layout = LayoutOfOrder(3);
  MatrixFocus focus = {};
  Press(focus, layout,
        {{kTab, kA, 0, 0, true},     {kUp, kA, 0, 0, false},     {kLeft, kA, 0, 0, false},
         {kRight, kA, 0, 1, true},   {kRight, kA, 0, 2, true},   {kRight, kA, 0, 2, false},
         {kDown, kA, 1, 2, true},    {kDown, kA, 2, 2, true},    {kDown, kA, 2, 2, false},
         {kLeft, kA, 2, 1, true},    {kUp, kA, 1, 1, true},
         // [b] is one column: left and right stop at once; it keeps its own row.
         {kTab, kB, 0, 0, true},     {kRight, kB, 0, 0, false},  {kLeft, kB, 0, 0, false},
         {kDown, kB, 1, 0, true},    {kDown, kB, 2, 0, true},    {kDown, kB, 2, 0, false},
         // Each grid keeps its cell while the focus is elsewhere.
         {kTab, kOff, 0, 0, true},   {kTab, kA, 1, 1, true},     {kTab, kB, 2, 0, true},
         {kBack, kA, 1, 1, true}});
}

// A cell taken at one order is read within the grid of a smaller order, and the arrows move
// on from there; a larger order again does not bring the old cell back.
TEST(MatrixFocus, TheCellFollowsOrderChanges) {
  const MatrixLayout order5 = LayoutOfOrder(5);
  const MatrixLayout order2 = LayoutOfOrder(2);
  MatrixFocus focus = {};
  Press(focus, order5,
        {{kTab, kA, 0, 0, true}, {kDown, kA, 1, 0, true}, {kDown, kA, 2, 0, true},
         {kDown, kA, 3, 0, true}, {kRight, kA, 3, 1, true}, {kRight, kA, 3, 2, true},
         {kRight, kA, 3, 3, true}, {kRight, kA, 3, 4, true}});
  EXPECT_EQ(FocusedCell(focus, order2).row, 1);
  EXPECT_EQ(FocusedCell(focus, order2).column, 1);
  Press(focus, order2, {{kDown, kA, 1, 1, false}, {kUp, kA, 0, 1, true}});
  Press(focus, order5, {{kDown, kA, 1, 1, true}});
}

TEST(MatrixFocus, CellRectanglesAreTheLaidOutCells) {
  const MatrixLayout layout = LayoutOfOrder(3);
  const GridLayout& a = layout.grids[kCoefficientsGrid];
  const LayoutRect first = GridCellRect(a, 0, 0);
  EXPECT_EQ(first.left, a.rect.left);
  EXPECT_EQ(first.top, a.rect.top);
  EXPECT_EQ(first.right, a.rect.left + a.cell.width);
  EXPECT_EQ(first.bottom, a.rect.top + a.cell.height);
  const LayoutRect last = GridCellRect(a, 2, 2);
  EXPECT_EQ(last.right, a.rect.right);
  EXPECT_EQ(last.bottom, a.rect.bottom);
  // The hit test finds the cell at its rectangle's corners.
  const GridCell hit = HitTestMatrix(layout, last.left, last.bottom - 1);
  EXPECT_EQ(hit.grid, kCoefficientsGrid);
  EXPECT_EQ(hit.row, 2);
  EXPECT_EQ(hit.column, 2);
}

}  // namespace
