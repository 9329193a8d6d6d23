// What a screen reader reads of Matrix's window: the tables of [A], [b] and the solution, their
// cells' names and full values, det [A] or the invitation, the focus, and the cells' ids.
#include "matrix/matrix_access.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks the accessible tree that FillMatrixTree builds from a model, a layout and a focus. Each
// test prepares a model, lays it out with the fixed text extents below and fills a fresh tree, so
// the expected rectangles do not depend on real fonts. Elements are then looked up by child id and
// compared with the layout's own rectangles. The layout must come from the same model state as the
// tree, so it is computed after the last change to the model.
constexpr MatrixTextExtents kExtents = {{{40, 18}, {30, 18}, {10, 18}, {50, 18}}};
// Width and height of the determinant line, then of the invitation; the tests add these to the
// painted corner to get the expected rectangles.
constexpr MatrixLineExtents kLines = {{120, 22}, {250, 16}};

// The solution and determinant are written in by hand, so no solver runs and a solver fault cannot
// fail these tests.
MatrixModel SolvedStartup() {
  MatrixModel model{};
  SetStartupSystem(model);
  // Elements are stored row by row, so index 1 is row 1, column 2, which the first test expects to
  // read as 1.23457-j0.5.
  model.coefficients.elements[1] = Complex{1.23456789, -0.5};  // more digits than the grid
  model.solution.order = 3;
  model.solution.elements[0] = Complex{0.24, -0.32};
  model.solution.elements[1] = Complex{0.48, -0.64};
  model.solution.elements[2] = Complex{0.72, -0.96};
  model.determinant = Complex{-117, 44};
  return model;
}

AccessibleTree Fill(const MatrixModel& model, const MatrixLayout& layout,
                    const MatrixFocus& focus) {
  AccessibleTree tree = {};
  FillMatrixTree(model, layout, focus, kLines, tree);
  return tree;
}

// EXPECT_NE does not end the function, so a missing id still needs something to return. The empty
// element is static because the caller receives a reference that must outlive the call.
const AccessibleElement& Child(const AccessibleTree& tree, int32_t id) {
  const AccessibleElement* element = AccessibleElementOf(tree, id);
  EXPECT_NE(element, nullptr) << id;
  static const AccessibleElement none = {};
  return element ? *element : none;
}

void ExpectLocation(const AccessibleElement& e, const LayoutRect& r) {
  EXPECT_EQ(e.location.left, r.left) << e.name;
  EXPECT_EQ(e.location.top, r.top) << e.name;
  EXPECT_EQ(e.location.right, r.right) << e.name;
  EXPECT_EQ(e.location.bottom, r.bottom) << e.name;
}

TEST(MatrixAccess, GridsAreTablesOfNamedCellsWithFullValuesWhereTheyArePainted) {
  const MatrixModel model = SolvedStartup();
  const MatrixLayout layout = LayOutMatrix(model, 500, 500, kExtents, 96);
  const AccessibleTree tree = Fill(model, layout, MatrixFocus{});
  // [A] 1 + 9, [b] 1 + 3, det, the solution 1 + 3.
  ASSERT_EQ(tree.children.size(), 19u);
  // 0 means that no child has the focus; child ids start at 1.
  EXPECT_EQ(tree.focus, 0);

  struct Case {
    int32_t id;
    AccessibleRole role;
    const char* name;
    const char* value;
    int grid;  // whose rectangle (a table) or cell it is
    // For a cell, its position counted from 1; for a table, its numbers of rows and columns; 0 for
    // plain text.
    int32_t row;
    int32_t column;
  };
  // Ids run on through the tables: [A] is 1 and its cells 2 to 10 row by row, so row 2, column 3
  // is 2 + 1 * 3 + 2 = 7. [b] follows at 11 with cells 12 to 14, then the determinant at 15 and
  // the solution at 16 with cells 17 to 19.
  const Case cases[] = {
      {1, kAccessibleTable, "Coefficients [A]", "", kCoefficientsGrid, 3, 3},
      {2, kAccessibleCell, "A row 1, column 1", "3+j4", kCoefficientsGrid, 1, 1},
      {3, kAccessibleCell, "A row 1, column 2", "1.23457-j0.5", kCoefficientsGrid, 1, 2},
      {7, kAccessibleCell, "A row 2, column 3", "0", kCoefficientsGrid, 2, 3},
      {10, kAccessibleCell, "A row 3, column 3", "3+j4", kCoefficientsGrid, 3, 3},
      {11, kAccessibleTable, "Outputs [b]", "", kOutputsGrid, 3, 1},
      {13, kAccessibleCell, "b row 2, column 1", "4", kOutputsGrid, 2, 1},
      {15, kAccessibleStaticText, "det [A]", "-117+j44", kNoGrid, 0, 0},
      {16, kAccessibleTable, "Solution [x]", "", kSolutionGrid, 3, 1},
      {19, kAccessibleCell, "x row 3, column 1", "0.72-j0.96", kSolutionGrid, 3, 1},
  };
  for (const Case& c : cases) {
    const AccessibleElement& e = Child(tree, c.id);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(e.role, c.role);
    EXPECT_EQ(e.name, c.name);
    EXPECT_EQ(e.value, c.value);
    EXPECT_EQ(e.row, c.row);
    EXPECT_EQ(e.column, c.column);
    // The determinant belongs to no grid, and kNoGrid must not index layout.grids; its rectangle
    // is checked after the loop.
    if (c.grid == kNoGrid) continue;
    const GridLayout& grid = layout.grids[c.grid];
    // GridCellRect counts rows and columns from 0, the tree from 1.
    ExpectLocation(e, c.role == kAccessibleTable ? grid.rect
                                                 : GridCellRect(grid, c.row - 1, c.column - 1));
  }
  // The determinant line from its painted corner, as wide and high as its text.
  const AccessibleElement& det = Child(tree, 15);
  ExpectLocation(det, {layout.determinant.x, layout.determinant.y, layout.determinant.x + 120,
                       layout.determinant.y + 22});
  // Elements of [A] and [b] can take the focus; the solution's are read-only.
  EXPECT_NE(Child(tree, 2).state & kAccessibleFocusable, 0u);
  EXPECT_NE(Child(tree, 13).state & kAccessibleFocusable, 0u);
  EXPECT_EQ(Child(tree, 19).state & kAccessibleFocusable, 0u);
  EXPECT_NE(Child(tree, 19).state & kAccessibleReadOnly, 0u);
}

TEST(MatrixAccess, WithoutASolutionTheInvitationIsRead) {
  MatrixModel model = SolvedStartup();
  // Order 0 means no solution, even though the determinant's value is still in the model. The
  // invitation then takes id 15, right after the 10 elements of [A] and the 4 of [b], and the
  // solution's table is gone.
  model.solution.order = 0;
  const MatrixLayout layout = LayOutMatrix(model, 500, 500, kExtents, 96);
  const AccessibleTree tree = Fill(model, layout, MatrixFocus{});
  ASSERT_EQ(tree.children.size(), 15u);
  const AccessibleElement& invitation = Child(tree, 15);
  EXPECT_EQ(invitation.role, kAccessibleStaticText);
  EXPECT_EQ(invitation.name, "Click the SOLVE button to evaluate [X]");
  ExpectLocation(invitation, {layout.invitation.x, layout.invitation.y,
                              layout.invitation.x + 250, layout.invitation.y + 16});
}

// The focused cell is the tree's focus, at the id MatrixCellChildId gives it, for every cell of
// [A] and [b] at orders 2 and 5; the focus elsewhere focuses no child.
TEST(MatrixAccess, TheFocusedCellIsTheTreesFocusAtItsId) {
  for (int order : {2, 5}) {
    MatrixModel model{};
    SetStartupSystem(model);
    ResetForOrder(model, order);
    const MatrixLayout layout = LayOutMatrix(model, 500, 500, kExtents, 96);
    MatrixFocus focus = {};
    for (int place : {kFocusCoefficients, kFocusOutputs}) {
      focus.place = place;
      // The focus keeps a separate row and column for each grid: slot 0 for [A], slot 1 for [b].
      const int slot = place == kFocusCoefficients ? 0 : 1;
      const int32_t columns = place == kFocusCoefficients ? order : 1;
      for (int32_t row = 0; row < order; ++row) {
        for (int32_t column = 0; column < columns; ++column) {
          focus.row[slot] = row;
          focus.column[slot] = column;
          const AccessibleTree tree = Fill(model, layout, focus);
          const int32_t id = MatrixCellChildId(layout, FocusedCell(focus, layout));
          ASSERT_EQ(tree.focus, id) << order << " " << place << " " << row << " " << column;
          const AccessibleElement& e = Child(tree, id);
          // The tree's focus and the id could both be wrong in the same way; the name, built here
          // from the loop's own row and column, shows that the id leads to the intended cell.
          EXPECT_EQ(e.name, std::string(place == kFocusCoefficients ? "A" : "b") + " row " +
                                std::to_string(row + 1) + ", column " +
                                std::to_string(column + 1));
          EXPECT_NE(e.state & kAccessibleFocused, 0u);
          // Counted over all children, so that a stale or second focused flag on another element
          // is caught.
          int focusedChildren = 0;
          for (const AccessibleElement& child : tree.children) {
            focusedChildren += (child.state & kAccessibleFocused) != 0;
          }
          EXPECT_EQ(focusedChildren, 1);
        }
      }
    }
    // Row and column still hold the last cell of [b], so this shows that the place alone decides
    // whether a cell is focused.
    focus.place = kFocusSolve;
    EXPECT_EQ(Fill(model, layout, focus).focus, 0);
    EXPECT_EQ(MatrixCellChildId(layout, FocusedCell(focus, layout)), 0);
  }
}

}  // namespace
