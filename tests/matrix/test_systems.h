// Helpers shared by the solver's tests: building systems and comparing results bit for bit.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "complex/complex.h"
#include "matrix/matrix_model.h"
#include "matrix/minor_tables.h"

// Equal to the last bit, except that any NaN matches any NaN: the compiler may pick either
// operand's NaN for a commutative operation, so only the NaN itself is part of the result.
inline bool SameDouble(double x, double y) {
  if (std::isnan(x) || std::isnan(y)) return std::isnan(x) && std::isnan(y);
  uint64_t bx = 0, by = 0;
  std::memcpy(&bx, &x, sizeof bx);
  std::memcpy(&by, &y, sizeof by);
  return bx == by;
}

inline testing::AssertionResult SameComplex(const Complex& x, const Complex& y) {
  if (SameDouble(x.re, y.re) && SameDouble(x.im, y.im)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << std::hexfloat << "(" << x.re << ", " << x.im
                                     << ") differs from (" << y.re << ", " << y.im << ")";
}

// Sets [A] and [b] of order n from rows of n + 1 values (the coefficients, then b).
inline void SetSystem(MatrixModel& model, int n, std::initializer_list<Complex> rows) {
  model.chosenOrder = n;
  model.coefficients.order = n;
  model.outputs.order = n;
  model.solution.order = 0;
  const Complex* v = rows.begin();
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) model.coefficients.elements[r * n + c] = *v++;
    model.outputs.elements[r] = *v++;
  }
}
