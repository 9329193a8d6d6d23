#include "matrix/cramer.h"

#include "complex/fpu.h"
#include "matrix/determinant.h"
#include "matrix/progress.h"

bool SolveCramer(const ComplexMatrix& matrix, const Complex& det, const ComplexVector& rhs,
                 ComplexVector& result, SolverProgress& progress) {
  EXPECT_DOUBLE_PRECISION();
  const int n = matrix.order;
  if (n != rhs.order) return false;
  result.order = n;
  const bool complexMode =
      !HasOnlyRealParts(matrix.elements, n * n) || !HasOnlyRealParts(rhs.elements, n);

  ComplexMatrix column;  // the matrix with one column replaced, rebuilt for every column
  for (int i = 0; i < n; ++i) {
    if (!ReportColumn(progress, i, n)) return false;
    column.order = n;
    for (int k = 0; k < n * n; ++k) column.elements[k] = matrix.elements[k];
    for (int r = 0; r < n; ++r) column.elements[r * n + i] = rhs.elements[r];
    // Top order 0: the column determinants report no progress and leave blockCounter alone.
    const Complex d = Determinant(n, 0, column.elements, complexMode, progress);
    ComplexDivide(result.elements[i], d, det);
  }
  return true;
}
