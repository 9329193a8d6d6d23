// The determinant by cofactor expansion along the first row, without pivoting, elimination or
// shortcuts of any kind: the full expansion always runs, and its cost grows with the factorial
// of the size. Two modes: real mode multiplies plain doubles; complex mode uses the polar
// product of ComplexMultiply, which is far slower.
#pragma once

#include "complex/complex.h"
#include "matrix/matrix_model.h"
#include "matrix/minor_tables.h"
#include "matrix/progress.h"

// Whether every imaginary part of values[0 .. count) compares equal to zero; a NaN part does
// not, so it selects complex mode.
bool HasOnlyRealParts(const Complex* values, int count);

// The modes of a solve of matrix · x = rhs: det [A] from [A] alone, every column of Cramer's
// rule from [A] and the first matrix.order elements of rhs together (so complex whenever the
// determinant is).
struct SolveModes {
  bool complexDeterminant;
  bool complexCramer;
};
SolveModes ModesOf(const ComplexMatrix& matrix, const ComplexVector& rhs);

// det [A] in the mode that [A] alone selects, with progress reported through `progress` for
// its own order. `tables` is the memory reserved for the solve (ReserveMinorTables); any
// reservation, even none, gives the same result, only sooner or later.
Complex MatrixDeterminant(const ComplexMatrix& matrix, SolverProgress& progress,
                          const MinorTables& tables);

// The determinant of the size × size block packed row-major (stride size) in elements; size
// is at most kMaxOrder.
// topOrder is the order of the outermost call that reports progress, or 0 for none: a level
// of that size restarts the blockCounter of `progress`, and each 10×10 minor of a larger
// topOrder is one block (see CountLevel and CountKeptMinor). The poll of `progress` is asked
// throughout; once the hook or the poll answers 0 the expansion unwinds and its result is not
// to be used. Sizes up to 1 give the first element, both parts, in either mode; real mode
// reads only the real parts and gives an imaginary part of 0. Every minor below the whole
// block is computed once, as far as `tables` holds its size.
Complex Determinant(int size, int topOrder, const Complex* elements, bool complexMode,
                    SolverProgress& progress, const MinorTables& tables);
