// The two arithmetics of the cofactor expansion behind Determinant, for sizes of 2 and more.
// Each follows the operation order of its mode exactly, so that its results are the same to
// the last bit as a level-by-level expansion that builds every minor as a packed copy.
#pragma once

#include "complex/complex.h"
#include "matrix/progress.h"

double ExpandRealDeterminant(int size, int topOrder, const Complex* elements,
                             SolverProgress& progress);
Complex ExpandComplexDeterminant(int size, int topOrder, const Complex* elements,
                                 SolverProgress& progress);
