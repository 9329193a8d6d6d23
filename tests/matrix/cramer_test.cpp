/*
 * Solves small order-3 systems by Cramer's rule and checks the results against known values and an
 * independent reference expansion. Each solving test first computes det [A] and then hands it to
 * SolveCramer, which takes the determinant from its caller along with the outputs. The remaining
 * tests pin the edges: a zero determinant still counts as success, while unequal orders are
 * refused.
 */
#include "matrix/cramer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "complex/complex_text.h"
#include "matrix/determinant.h"
#include "tests/matrix/reference_expansion.h"
#include "tests/matrix/test_systems.h"

namespace {

std::string Text(const Complex& z) {
  char text[kComplexTextSize];
  FormatComplex(z, text);
  return text;
}

class Cramer : public testing::Test {
 protected:
  MatrixModel model{};
  SolverProgress progress{};  // no hook
  // Built without an order, which is enough for the order-3 systems here; the tests of order 10
  // and above pass theirs.
  const ReservedTables tables;
};

TEST_F(Cramer, StartupSystemGivesTheKnownSolution) {
  SetStartupSystem(model);
  model.determinant = MatrixDeterminant(model.coefficients, progress, tables);
  ASSERT_TRUE(SolveCramer(model.coefficients, model.determinant, model.outputs, model.solution,
                          progress, tables));

  // The determinant is (3+j4) cubed: (-7+j24)(3+j4) = -117+j44. The text check covers the rounded
  // display, and the tolerances below leave room for rounding in the last bits.
  EXPECT_EQ(Text(model.determinant), "-117+j44");
  EXPECT_NEAR(model.determinant.re, -117.0, 1e-12);
  EXPECT_NEAR(model.determinant.im, 44.0, 1e-12);
  ASSERT_EQ(model.solution.order, 3);
  // The first value is 2/(3+j4) = 2(3-j4)/25 = 0.24-j0.32; the other two are its double and
  // triple.
  const Complex expected[] = {{0.24, -0.32}, {0.48, -0.64}, {0.72, -0.96}};
  const char* texts[] = {"0.24-j0.32", "0.48-j0.64", "0.72-j0.96"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Text(model.solution.elements[i]), texts[i]);
    EXPECT_NEAR(model.solution.elements[i].re, expected[i].re, 1e-14);
    EXPECT_NEAR(model.solution.elements[i].im, expected[i].im, 1e-14);
  }
}

// det [A] is real; the column determinants, which hold [b], are complex.
TEST_F(Cramer, RealMatrixWithComplexRightHandSideSolvesColumnsInComplexMode) {
  // Each row lists its three coefficients and then its output, so [b] is 1+j2, -j, 3.
  SetSystem(model, 3, {{-2, 0}, {1, 0}, {4, 0}, {1, 2},
                       {1, 0}, {3, 0}, {-1, 0}, {0, -1},
                       {5, 0}, {-2, 0}, {2, 0}, {3, 0}});
  const Complex det = MatrixDeterminant(model.coefficients, progress, tables);
  EXPECT_TRUE(SameComplex(det, ReferenceDeterminant(3, model.coefficients.elements, false)));
  EXPECT_TRUE(SameComplex(det, Complex{det.re, 0.0}));

  ASSERT_TRUE(
      SolveCramer(model.coefficients, det, model.outputs, model.solution, progress, tables));
  Complex expected[3];
  ReferenceCramer(3, model.coefficients.elements, det, model.outputs.elements, true, expected);
  // A control run in real mode on the same system, needed only for the last check.
  Complex realMode[3];
  ReferenceCramer(3, model.coefficients.elements, det, model.outputs.elements, false, realMode);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(SameComplex(model.solution.elements[i], expected[i])) << "x" << i + 1;
  }
  // If both modes gave the same x2, the comparisons above would pass whichever mode the solver
  // used.
  EXPECT_FALSE(SameComplex(expected[1], realMode[1])) << "the case does not tell the modes apart";
}

// Two equal rows of small integers give a determinant of exactly 0, which is not detected:
// the polar quotients divide by a zero modulus.
TEST_F(Cramer, SingularSystemSucceedsWithNonFiniteSolution) {
  SetSystem(model, 3, {{1, 0}, {2, 0}, {3, 0}, {1, 0},
                       {1, 0}, {2, 0}, {3, 0}, {2, 0},
                       {4, 0}, {5, 0}, {7, 0}, {3, 0}});
  model.determinant = MatrixDeterminant(model.coefficients, progress, tables);
  // The expansion is 1(14-15) - 2(7-12) + 3(5-8) = -1 + 10 - 9 = 0. A tiny nonzero remainder could
  // make the quotients finite.
  ASSERT_TRUE(SameComplex(model.determinant, Complex{0.0, 0.0}));
  ASSERT_TRUE(SolveCramer(model.coefficients, model.determinant, model.outputs, model.solution,
                          progress, tables));
  for (int i = 0; i < 3; ++i) {
    const Complex& x = model.solution.elements[i];
    // One infinite or NaN part is enough.
    EXPECT_FALSE(std::isfinite(x.re) && std::isfinite(x.im)) << "x" << i + 1;
  }
}

TEST_F(Cramer, DifferentOrdersFailWithoutWritingAnything) {
  SetStartupSystem(model);
  model.outputs.order = 4;
  // Order 7 and the value 42 are markers that a write by the refused solve would replace.
  model.solution.order = 7;
  model.solution.elements[0] = Complex{42, 42};
  EXPECT_FALSE(SolveCramer(model.coefficients, Complex{1, 0}, model.outputs, model.solution,
                           progress, tables));
  EXPECT_EQ(model.solution.order, 7);
  EXPECT_TRUE(SameComplex(model.solution.elements[0], Complex{42, 42}));
}

}  // namespace
