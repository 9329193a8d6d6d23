// The two arithmetics of the cofactor expansion behind Determinant and SolveCramer, for sizes
// of 2 and more. Each follows the operation order of its mode exactly, so that its results are
// the same to the last bit as a level-by-level expansion that builds every minor as a packed
// copy; the tables only spare computing a minor again.
#pragma once

#include "complex/complex.h"
#include "matrix/matrix_model.h"
#include "matrix/minor_tables.h"
#include "matrix/progress.h"

double ExpandRealDeterminant(int size, int topOrder, const Complex* elements,
                             SolverProgress& progress, const MinorTables& tables);
Complex ExpandComplexDeterminant(int size, int topOrder, const Complex* elements,
                                 SolverProgress& progress, const MinorTables& tables);

// Cramer's rule in one mode, once the orders are known to agree and result's order is set:
// each column's report, its determinant with top order 0, and the quotient by det.
bool SolveRealColumns(const ComplexMatrix& matrix, const Complex& det, const ComplexVector& rhs,
                      ComplexVector& result, SolverProgress& progress, const MinorTables& tables);
bool SolveComplexColumns(const ComplexMatrix& matrix, const Complex& det, const ComplexVector& rhs,
                         ComplexVector& result, SolverProgress& progress,
                         const MinorTables& tables);
