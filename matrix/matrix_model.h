// Matrix's one linear system [A][x] = [b]: the coefficients, the right-hand side, the last
// solution and its determinant. Matrix keeps one in its window's state record; never saved.
#pragma once

#include <cstdint>

#include "complex/complex.h"

constexpr int kMinOrder = 2;
constexpr int kMaxOrder = 32;

// [A]. Only order × order elements are used, packed row-major with a row stride equal to the
// current order (not kMaxOrder): element (r, c) is elements[r * order + c]. A change of order
// therefore re-lays the storage, which is why every change goes through ResetForOrder.
struct ComplexMatrix {
  int32_t order;
  Complex elements[kMaxOrder * kMaxOrder];
};

// [b] (the "Outputs Matrix") and [x] (the "Variables Matrix"); the first order are used.
struct ComplexVector {
  int32_t order;
  Complex elements[kMaxOrder];
};

// chosenOrder, the order of [A] and the order of [b] are always equal: SetStartupSystem and
// ResetForOrder, the only ways to a new order, set the three together.
struct MatrixModel {
  int32_t chosenOrder;
  ComplexMatrix coefficients;  // [A]
  ComplexVector outputs;       // [b]
  // [x]. Its order doubles as the "solution shown" flag: 0 when there is none, else the order
  // of the last successful solve.
  ComplexVector solution;
  Complex determinant;  // det [A] of the last solve; meaningful while solution.order != 0
};

// The sample system that Matrix solves at start-up: order 3, 3 + j4 on the diagonal of [A],
// [b] = (2, 4, 6), no solution yet.
void SetStartupSystem(MatrixModel& model);

// Re-lays the model for order n (already checked to be kMinOrder..kMaxOrder), which becomes
// the chosen order and the order of [A] and [b]: [A] becomes the identity, the real part of
// every [b] element becomes 1 and the solution is dropped.
// The imaginary parts of [b] keep whatever they held, unlike those of [A], which are cleared.
void ResetForOrder(MatrixModel& model, int n);
