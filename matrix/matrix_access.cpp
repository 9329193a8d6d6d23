/*
 * Turns the model and its layout into a flat list of accessible children, in which each table is
 * followed by its own cells. MatrixCellChildId works out a cell's id from the grid shapes alone,
 * without a tree, so it agrees with FillMatrixTree only while [A]'s table is added first and [b]'s
 * second. A change to that order must be made in both.
 */
#include "matrix/matrix_access.h"

#include <string>

#include "complex/complex_text.h"

namespace {

// The letter that names a grid's cells.
constexpr char kCellLetters[kGridCount] = {'A', 0, 'b', 'x'};

AccessibleRect RectOf(const LayoutRect& r) { return {r.left, r.top, r.right, r.bottom}; }

AccessibleRect LineRect(LayoutPoint at, TextExtent extent) {
  return {at.x, at.y, at.x + extent.width, at.y + extent.height};
}

std::string ValueText(const Complex& z) {
  char text[kComplexTextSize];
  FormatComplex(z, text);
  return Utf8FromWindows1252(text);
}

// [A] is packed row-major with a stride of chosenOrder: at order 3, row 1 and column 2 (from 0)
// give element 1 * 3 + 2 = 5. The other two are single columns, so column is ignored for them.
// Nothing is checked here; the caller keeps to the grid's shape.
const Complex& Element(const MatrixModel& model, MatrixGrid grid, int32_t row, int32_t column) {
  switch (grid) {
    case kCoefficientsGrid:
      return model.coefficients.elements[row * model.chosenOrder + column];
    case kOutputsGrid:
      return model.outputs.elements[row];
    default:
      return model.solution.elements[row];
  }
}

// The table of one grid, then its cells row by row.
void AddGridTable(const MatrixModel& model, const MatrixLayout& layout, MatrixGrid which,
                  const char* name, const GridCell& focused, AccessibleTree& tree) {
  const GridLayout& grid = layout.grids[which];
  AddAccessibleChild(tree, kAccessibleTable, name, "", RectOf(grid.rect), kAccessibleReadOnly);
  // For a table, row and column hold its counts; for a cell, its position from 1. Both are set
  // through back(), so before the next child is added.
  tree.children.back().row = grid.shape.rows;
  tree.children.back().column = grid.shape.columns;
  const bool editable = which != kSolutionGrid;
  for (int32_t row = 0; row < grid.shape.rows; ++row) {
    for (int32_t column = 0; column < grid.shape.columns; ++column) {
      const std::string cellName = std::string(1, kCellLetters[which]) + " row " +
                                   std::to_string(row + 1) + ", column " +
                                   std::to_string(column + 1);
      const bool isFocused =
          focused.grid == which && focused.row == row && focused.column == column;
      // FocusedCell gives a cell of [A], of [b] or none, so a solution cell stays plain read-only.
      uint32_t state = editable ? kAccessibleFocusable : kAccessibleReadOnly;
      if (isFocused) state |= kAccessibleFocused;
      const int32_t id = AddAccessibleChild(tree, kAccessibleCell, cellName,
                                            ValueText(Element(model, which, row, column)),
                                            RectOf(GridCellRect(grid, row, column)), state);
      tree.children.back().row = row + 1;
      tree.children.back().column = column + 1;
      // At most one cell matches over all the tables; with none, tree.focus is left as the caller
      // had it.
      if (isFocused) tree.focus = id;
    }
  }
}

int32_t CellCount(const GridLayout& grid) { return grid.shape.rows * grid.shape.columns; }

}  // namespace

void FillMatrixTree(const MatrixModel& model, const MatrixLayout& layout,
                    const MatrixFocus& focus, const MatrixLineExtents& lines,
                    AccessibleTree& tree) {
  const GridCell focused = FocusedCell(focus, layout);
  AddGridTable(model, layout, kCoefficientsGrid, kCoefficientsTableName, focused, tree);
  AddGridTable(model, layout, kOutputsGrid, kOutputsTableName, focused, tree);
  if (!layout.solutionShown) {
    AddAccessibleChild(tree, kAccessibleStaticText, kInvitationText, "",
                       LineRect(layout.invitation, lines.invitation));
    return;
  }
  AddAccessibleChild(tree, kAccessibleStaticText, kDeterminantName,
                     ValueText(model.determinant),
                     LineRect(layout.determinant, lines.determinant));
  AddGridTable(model, layout, kSolutionGrid, kSolutionTableName, focused, tree);
}

int32_t MatrixCellChildId(const MatrixLayout& layout, const GridCell& cell) {
  const GridLayout& a = layout.grids[kCoefficientsGrid];
  const GridLayout& b = layout.grids[kOutputsGrid];
  // Ids from 1: [A]'s table, its cells, [b]'s table, its cells.
  switch (cell.grid) {
    case kCoefficientsGrid:
      // Id 1 is the table itself, so cells start at 2: at order 3, row 1 and column 2 give 2 + 1 *
      // 3 + 2 = 7.
      return 2 + cell.row * a.shape.columns + cell.column;
    case kOutputsGrid:
      // The 3 steps over both tables: at order 3, [A]'s cells end at id 10, [b]'s table is 11 and
      // its first cell 3 + 9 = 12.
      return 3 + CellCount(a) + cell.row * b.shape.columns + cell.column;
    default:
      return 0;
  }
}
