/*
 * Fills a MatrixModel in place with the sample system or an identity system of a given order.
 * Zeroing the solution's order is enough to drop it: its elements and the determinant stay behind
 * unread.
 */
#include "matrix/matrix_model.h"

namespace {

constexpr int kStartupOrder = 3;
constexpr Complex kStartupDiagonal{3.0, 4.0};

}  // namespace

void SetStartupSystem(MatrixModel& model) {
  model.chosenOrder = kStartupOrder;
  model.coefficients.order = kStartupOrder;
  model.outputs.order = kStartupOrder;
  model.solution.order = 0;
  for (int r = 0; r < kStartupOrder; ++r) {
    for (int c = 0; c < kStartupOrder; ++c) {
      model.coefficients.elements[r * kStartupOrder + c] =
          r == c ? kStartupDiagonal : Complex{0.0, 0.0};
    }
    model.outputs.elements[r] = Complex{2.0 * (r + 1), 0.0};
  }
}

void ResetForOrder(MatrixModel& model, int n) {
  model.chosenOrder = n;
  model.solution.order = 0;
  model.outputs.order = n;
  model.coefficients.order = n;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      // The stride is the new n: for n = 2 the ones land at indexes 0 and 3.
      model.coefficients.elements[r * n + c] = Complex{r == c ? 1.0 : 0.0, 0.0};
    }
    model.outputs.elements[r].re = 1.0;
  }
}
