/*
 * Chooses real or complex arithmetic by scanning the imaginary parts, then hands sizes of 2 and
 * more to the matching expansion. MatrixDeterminant passes the order as both size and topOrder,
 * which makes its outermost level the one that reports.
 */
#include "matrix/determinant.h"

#include "real/fpu.h"
#include "matrix/expansion.h"
#include "matrix/progress.h"

bool HasOnlyRealParts(const Complex* values, int count) {
  for (int k = 0; k < count; ++k) {
    // The negated equality also catches NaN, while -0.0 passes as zero.
    if (!(values[k].im == 0.0)) return false;
  }
  return true;
}

SolveModes ModesOf(const ComplexMatrix& matrix, const ComplexVector& rhs) {
  const int n = matrix.order;
  const bool complexDeterminant = !HasOnlyRealParts(matrix.elements, n * n);
  return SolveModes{complexDeterminant,
                    complexDeterminant || !HasOnlyRealParts(rhs.elements, n)};
}

Complex MatrixDeterminant(const ComplexMatrix& matrix, SolverProgress& progress,
                          const MinorTables& tables) {
  EXPECT_DOUBLE_PRECISION();
  const int n = matrix.order;
  const bool complexMode = !HasOnlyRealParts(matrix.elements, n * n);
  return Determinant(n, n, matrix.elements, complexMode, progress, tables);
}

Complex Determinant(int size, int topOrder, const Complex* elements, bool complexMode,
                    SolverProgress& progress, const MinorTables& tables) {
  if (size <= 1) {
    // Sizes up to 1 return before any expansion, so their level is counted here.
    CountLevel(size, topOrder, progress);
    return elements[0];
  }
  if (complexMode) return ExpandComplexDeterminant(size, topOrder, elements, progress, tables);
  return Complex{ExpandRealDeterminant(size, topOrder, elements, progress, tables), 0.0};
}
