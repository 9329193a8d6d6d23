/*
 * Drives the complex functions with a parameterised table for the trigonometric and hyperbolic
 * ones and with separate tests for arithmetic, powers, logarithms, modulus and argument. The
 * operations write their result through a reference, while ComplexAbs and ComplexArg return it.
 * The table functions see only the modulus of their operand, combined with the angle mode, so the
 * expected values ignore the operand's sign and direction.
 */
#include "complex/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Unary = int (*)(Complex&, const Complex&, AngleMode);

struct FunctionCase {
  const char* name;
  Unary f;
  AngleMode mode;
  Complex z;
  double expected;
};

void PrintTo(const FunctionCase& c, std::ostream* os) { *os << c.name; }

class RealFunctions : public testing::TestWithParam<FunctionCase> {};

TEST_P(RealFunctions, TakeTheModulusAndTheAngleMode) {
  const FunctionCase& c = GetParam();
  // The 99s make a function that leaves a part unwritten fail, above all the imaginary part, which
  // must come back as zero.
  Complex out{99, 99};
  EXPECT_EQ(c.f(out, c.z, c.mode), 1);
  if (std::isnan(c.expected)) {
    EXPECT_TRUE(std::isnan(out.re)) << out.re;
  } else {
    EXPECT_NEAR(out.re, c.expected, 1e-12 * (1 + std::fabs(c.expected)));
  }
  EXPECT_EQ(out.im, 0.0);
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Degree cases need the factor 57.29577951 and not a fuller 180/pi: for the sine of 30 degrees the
// two differ by about 2.4e-11, well beyond the 1.5e-12 allowed. Case names become test names, so
// they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Table, RealFunctions,
    testing::Values(
        FunctionCase{"sin30deg", ComplexSin, DegreeMode, {30, 0}, std::sin(30 / 57.29577951)},
        FunctionCase{"sinMinus30deg", ComplexSin, DegreeMode, {-30, 0}, std::sin(30 / 57.29577951)},
        FunctionCase{"sinPi6rad", ComplexSin, RadianMode, {kPi / 6, 0}, 0.5},
        FunctionCase{"sinPi6complexMode", ComplexSin, ComplexMode, {kPi / 6, 0}, 0.5},
        FunctionCase{"sinOfModulus", ComplexSin, RadianMode, {3, 4}, std::sin(5.0)},
        FunctionCase{"cos60deg", ComplexCos, DegreeMode, {60, 0}, std::cos(60 / 57.29577951)},
        FunctionCase{"tan45deg", ComplexTan, DegreeMode, {45, 0}, std::tan(45 / 57.29577951)},
        FunctionCase{"sinhFollowsDegrees", ComplexSinh, DegreeMode, {57.29577951, 0}, std::sinh(1.0)},
        FunctionCase{"coshRad", ComplexCosh, RadianMode, {0, -2}, std::cosh(2.0)},
        FunctionCase{"tanhRad", ComplexTanh, RadianMode, {0.5, 0}, std::tanh(0.5)},
        FunctionCase{"asinMinusHalfDeg", ComplexAsin, DegreeMode, {-0.5, 0}, std::asin(0.5) * 57.29577951},
        FunctionCase{"asin2IsNan", ComplexAsin, DegreeMode, {2, 0}, kNan},
        FunctionCase{"acos2IsNan", ComplexAcos, RadianMode, {2, 0}, kNan},
        FunctionCase{"acosHalfDeg", ComplexAcos, DegreeMode, {0.5, 0}, std::acos(0.5) * 57.29577951},
        FunctionCase{"atan1Rad", ComplexAtan, RadianMode, {1, 0}, std::atan(1.0)}),
    [](const testing::TestParamInfo<FunctionCase>& p) { return p.param.name; });

TEST(ComplexArithmetic, PolarProductsCarryRoundingNoise) {
  Complex out;
  ComplexMultiply(out, {2, 0}, {3, 0});
  EXPECT_EQ(out.re, 6.0);
  EXPECT_EQ(out.im, 0.0);

  // A product by components would give an imaginary part of exactly zero; going through modulus
  // and argument leaves 6 * sin(pi), about 7.35e-16.
  ComplexMultiply(out, {-2, 0}, {3, 0});
  EXPECT_DOUBLE_EQ(out.re, -6.0);
  EXPECT_NEAR(out.im, 7.35e-16, 0.01e-16);

  ComplexMultiply(out, {0, 1}, {0, 1});
  EXPECT_DOUBLE_EQ(out.re, -1.0);
  EXPECT_NEAR(out.im, 1.22e-16, 0.01e-16);
}

TEST(ComplexArithmetic, OutputMayAliasAnOperand) {
  Complex a{3, 4};
  // (3+4j) squared is 9 - 16 + 24j; storing one part before both operands are read would spoil the
  // other.
  ComplexMultiply(a, a, a);
  EXPECT_NEAR(a.re, -7, 1e-12);
  EXPECT_NEAR(a.im, 24, 1e-12);
  Complex b{1, 2};
  ComplexSubtract(b, b, {0.5, 0.5});
  EXPECT_EQ(b.re, 0.5);
  EXPECT_EQ(b.im, 1.5);
}

TEST(ComplexArithmetic, DivisionByZeroIsNotAnError) {
  Complex out;
  EXPECT_EQ(ComplexDivide(out, {1, 0}, {0, 0}), 1);
  // This is what polar form gives: an infinite modulus times cos 0 is infinite, but times sin 0 it
  // is infinity times zero, a NaN.
  EXPECT_TRUE(std::isinf(out.re) && out.re > 0);
  EXPECT_TRUE(std::isnan(out.im));
  ComplexDivide(out, {0, 0}, {0, 0});
  EXPECT_TRUE(std::isnan(out.re));
  EXPECT_TRUE(std::isnan(out.im));
}

TEST(ComplexArithmetic, PowerUsesTheModulusOfTheExponent) {
  Complex out;
  // |-1| and |j| are both 1, so both powers give 2, and not 0.5 or a rotation.
  ComplexPower(out, {2, 0}, {-1, 0});
  EXPECT_DOUBLE_EQ(out.re, 2.0);
  ComplexPower(out, {2, 0}, {0, 1});
  EXPECT_DOUBLE_EQ(out.re, 2.0);
  // The result has modulus 2 at angle pi/3, so it is 1 + 1.732j and not the real cube root -2.
  ComplexPower(out, {-8, 0}, {1.0 / 3, 0});
  EXPECT_NEAR(out.re, 1.0, 1e-12);
  EXPECT_NEAR(out.im, 1.7320508075688772, 1e-12);
  ComplexPower(out, {0, 0}, {0, 0});
  EXPECT_EQ(out.re, 1.0);
  EXPECT_EQ(out.im, 0.0);
}

// ComplexExp takes no angle mode: the imaginary part is an angle in radians in every mode.
TEST(ComplexArithmetic, ExpTakesTheImaginaryPartInRadiansInEveryMode) {
  Complex out;
  ComplexExp(out, {0, kPi});
  EXPECT_DOUBLE_EQ(out.re, -1.0);
  EXPECT_NEAR(out.im, 1.22e-16, 0.01e-16);
}

TEST(ComplexArithmetic, LogarithmsDropTheArgument) {
  Complex out;
  ComplexLogBase(10, out, {100, 0});
  EXPECT_DOUBLE_EQ(out.re, 2.0);
  ComplexLogBase(10, out, {-100, 0});
  EXPECT_DOUBLE_EQ(out.re, 2.0);
  ComplexLogBase(kNaturalLogBase, out, {0, 0});
  EXPECT_TRUE(std::isinf(out.re) && out.re < 0);
  EXPECT_EQ(out.im, 0.0);
}

TEST(ComplexModulus, HasARangeWiderThanADouble) {
  EXPECT_EQ(ComplexAbs({3, 4}), 5.0);
  // 1e200 squared overflows and 3e-300 squared underflows to zero, so a plain root of the sum of
  // squares fails these rows. Among the finite operands here, only {big, big} has a modulus too
  // large for a double.
  EXPECT_EQ(ComplexAbs({1e200, 0}), 1e200);
  EXPECT_EQ(ComplexAbs({0, -1e200}), 1e200);
  EXPECT_DOUBLE_EQ(ComplexAbs({3e300, 4e300}), 5e300);
  EXPECT_DOUBLE_EQ(ComplexAbs({3e-300, 4e-300}), 5e-300);
  const double big = std::numeric_limits<double>::max();
  EXPECT_EQ(ComplexAbs({big, 0}), big);
  EXPECT_TRUE(std::isinf(ComplexAbs({big, big})));
  EXPECT_EQ(ComplexAbs({0, 0}), 0.0);
  EXPECT_TRUE(std::isinf(ComplexAbs({-INFINITY, 1})));
  // std::hypot gives infinity for these operands; this modulus lets the NaN win.
  EXPECT_TRUE(std::isnan(ComplexAbs({INFINITY, kNan})));
}

TEST(ComplexArgument, FollowsTheAngleMode) {
  EXPECT_DOUBLE_EQ(ComplexArg({0, 1}, DegreeMode), kPi / 2 * 57.29577951);
  EXPECT_NEAR(ComplexArg({0, 1}, DegreeMode), 90.0, 1e-6);
  EXPECT_DOUBLE_EQ(ComplexArg({0, 1}, RadianMode), kPi / 2);
}

}  // namespace
