// The solution of [A][x] = [b] by Cramer's rule.
#pragma once

#include "complex/complex.h"
#include "matrix/matrix_model.h"
#include "matrix/minor_tables.h"
#include "matrix/progress.h"

// Fills result with the solution of matrix · result = rhs, given det = det (matrix): element i
// is the determinant of matrix with column i replaced by rhs, divided by det with the polar
// quotient. One mode, chosen from the imaginary parts of matrix and rhs together, serves every
// column. A zero det is not detected: the quotients then come out infinite or NaN.
// For orders above 10 the hook of `progress` is called before each column with (column, order);
// its poll is asked throughout. False when the orders of matrix and rhs differ (nothing is
// written) or when the hook or the poll answers 0 (`stopped` is set; the elements computed
// until then stay, the column being computed keeps what it held). The minors that do not hold the replaced column
// are [A]'s, computed once for all columns as far as `tables` (the solve's reservation) holds
// them.
bool SolveCramer(const ComplexMatrix& matrix, const Complex& det, const ComplexVector& rhs,
                 ComplexVector& result, SolverProgress& progress, const MinorTables& tables);
