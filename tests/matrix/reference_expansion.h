// The cofactor expansion written out level by level, each minor a packed copy, every product
// a ComplexMultiply: the yardstick for the solver's results, which must match it bit for bit.
#pragma once

#include "complex/complex.h"

Complex ReferenceDeterminant(int size, const Complex* elements, bool complexMode);

// Cramer's rule over the reference determinant; result receives size elements.
void ReferenceCramer(int size, const Complex* elements, const Complex& det, const Complex* rhs,
                     bool complexMode, Complex* result);

// The same expansion, on the same packed copies, with each minor's determinant remembered by
// the set of top-block columns it keeps, so that orders above 10 take moments: a minor's
// value depends on its column set alone. Every column of Cramer's rule has a memo of its own.
Complex MemoisedReferenceDeterminant(int size, const Complex* elements, bool complexMode);
void MemoisedReferenceCramer(int size, const Complex* elements, const Complex& det,
                             const Complex* rhs, bool complexMode, Complex* result);
