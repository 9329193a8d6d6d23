#include "matrix/cramer.h"

#include "real/fpu.h"
#include "matrix/determinant.h"
#include "matrix/expansion.h"
#include "matrix/progress.h"

bool SolveCramer(const ComplexMatrix& matrix, const Complex& det, const ComplexVector& rhs,
                 ComplexVector& result, SolverProgress& progress, const MinorTables& tables) {
  EXPECT_DOUBLE_PRECISION();
  const int n = matrix.order;
  if (n != rhs.order) return false;
  result.order = n;
  const bool complexMode = ModesOf(matrix, rhs).complexCramer;
  // A 1 × 1 determinant is its element, both parts, in either mode.
  if (n < 2) {
    for (int i = 0; i < n; ++i) ComplexDivide(result.elements[i], rhs.elements[i], det);
    return true;
  }
  // Each column's determinant has top order 0: no progress from inside it, and blockCounter
  // is left alone.
  if (complexMode) return SolveComplexColumns(matrix, det, rhs, result, progress, tables);
  return SolveRealColumns(matrix, det, rhs, result, progress, tables);
}
