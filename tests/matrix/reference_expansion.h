// The cofactor expansion written out level by level, each minor a packed copy, every product
// a ComplexMultiply: the yardstick for the solver's results, which must match it bit for bit.
#pragma once

#include "complex/complex.h"

Complex ReferenceDeterminant(int size, const Complex* elements, bool complexMode);

// Cramer's rule over the reference determinant; result receives size elements.
void ReferenceCramer(int size, const Complex* elements, const Complex& det, const Complex* rhs,
                     bool complexMode, Complex* result);
