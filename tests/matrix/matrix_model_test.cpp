/*
 * Checks how a MatrixModel is filled: first with the fixed sample system, then with an identity of
 * a given order. Elements are read at row * order + column, so a wrong stride shows as a misplaced
 * value.
 */
#include "matrix/matrix_model.h"

#include <gtest/gtest.h>

#include "tests/matrix/test_systems.h"

namespace {

TEST(MatrixModel, StartupSystemIsTheThreeByThreeSample) {
  MatrixModel model{};
  // A stale solution order is planted so that the 0 expected below proves that loading the sample
  // drops the old solution.
  model.solution.order = 5;
  SetStartupSystem(model);
  EXPECT_EQ(model.chosenOrder, 3);
  EXPECT_EQ(model.coefficients.order, 3);
  EXPECT_EQ(model.outputs.order, 3);
  EXPECT_EQ(model.solution.order, 0);
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      const Complex expected = r == c ? Complex{3, 4} : Complex{0, 0};
      EXPECT_TRUE(SameComplex(model.coefficients.elements[r * 3 + c], expected)) << r << "," << c;
    }
    // The right-hand sides are 2, 4 and 6, all real.
    EXPECT_TRUE(SameComplex(model.outputs.elements[r], Complex{2.0 + 2 * r, 0}));
  }
}

// Re-laid with stride 5, which becomes the chosen order too; [b] keeps the imaginary parts
// that it held, [A] loses its own.
TEST(MatrixModel, ResetForOrderMakesTheIdentityAndKeepsTheImaginaryPartsOfB) {
  MatrixModel model{};
  SetStartupSystem(model);
  // Each row gets its own imaginary part (-2, -1.5, -1 and so on), so a value kept in the wrong
  // row would show.
  for (int k = 0; k < kMaxOrder; ++k) model.outputs.elements[k] = Complex{9, 0.5 * k - 2};
  for (Complex& z : model.coefficients.elements) z = Complex{7, -7};
  model.solution.order = 3;

  ResetForOrder(model, 5);
  EXPECT_EQ(model.solution.order, 0);
  EXPECT_EQ(model.coefficients.order, 5);
  EXPECT_EQ(model.outputs.order, 5);
  EXPECT_EQ(model.chosenOrder, 5);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) {
      const Complex expected{r == c ? 1.0 : 0.0, 0.0};
      EXPECT_TRUE(SameComplex(model.coefficients.elements[r * 5 + c], expected)) << r << "," << c;
    }
    EXPECT_TRUE(SameComplex(model.outputs.elements[r], Complex{1, 0.5 * r - 2})) << r;
  }
}

}  // namespace
