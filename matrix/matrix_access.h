// What assistive technology reads of Matrix's main window (shell/accessible_tree.h), apart
// from any window: [A], [b] and (after a solve) the solution as tables, each element a cell
// named by its matrix, row and column ("A row 2, column 3", "b row 1, column 1", "x row 3,
// column 1") whose value is its full FormatComplex text, not the grid's short one; det [A]
// with its FormatComplex value, or the invitation while no solution is shown. Every location
// is the layout's; only the two lines of text below [A], whose extent the layout does not
// keep, take theirs from the caller. The status bar and the Solve button are windows of their
// own and answer for themselves.
#pragma once

#include <cstdint>

#include "matrix/matrix_focus.h"
#include "matrix/matrix_layout.h"
#include "matrix/matrix_model.h"
#include "shell/accessible_tree.h"

constexpr char kDeterminantName[] = "det [A]";
constexpr char kCoefficientsTableName[] = "Coefficients [A]";
constexpr char kOutputsTableName[] = "Outputs [b]";
constexpr char kSolutionTableName[] = "Solution [x]";
// The painted texts below [A]: the determinant line's label, and the invitation.
constexpr char kDeterminantLabel[] = "Det[A] = ";
constexpr char kInvitationText[] = "Click the SOLVE button to evaluate [X]";

// The extents, in the fonts they are drawn in, of the determinant line ("Det[A] = " and the
// short text) and of the invitation, whose top-left corners the layout gives.
struct MatrixLineExtents {
  TextExtent determinant;
  TextExtent invitation;
};

// Adds the window's children to tree, in this order: the table of [A] and its cells row by
// row, the table of [b] and its cells, then with a solution shown det [A], the table of the
// solution and its cells, else the invitation. The cell under the focus is focused and is the
// tree's focus; the cells of [A] and [b] are focusable, the solution's read-only.
void FillMatrixTree(const MatrixModel& model, const MatrixLayout& layout,
                    const MatrixFocus& focus, const MatrixLineExtents& lines,
                    AccessibleTree& tree);

// The child id that FillMatrixTree gives a cell of [A] or [b] (a focus cell); 0 for any other
// grid or kNoGrid.
int32_t MatrixCellChildId(const MatrixLayout& layout, const GridCell& cell);
