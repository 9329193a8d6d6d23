// The special values of the real functions, bit for bit as the C standard gives them: signed
// zeros, infinities, NaN (any NaN), the overflow and underflow boundaries.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/real/real_function_cases.h"

namespace {

constexpr double kInf = INFINITY;
// As an expected value this stands for any NaN, since SameValue does not compare the bits of two
// NaNs.
constexpr double kNan = NAN;
// The doubles nearest these multiples of pi.
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
// Exactly twice kQuarterPi: the significand is the same and only the exponent grows by one.
// kPiValue doubles it once more.
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
// Three quarters of pi is not a power of two times pi, so it has a significand of its own and is
// written out separately, already rounded.
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;
constexpr double kPiValue = 0x1.921fb54442d18p+1;

// Hexadecimal form shows every bit of the significand, so two neighbouring doubles print
// differently and a negative zero keeps its sign. The longest finite text, such as
// -0x1.fffffffffffffp+1023, has 24 characters and fits the buffer easily.
std::string Describe(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

// Equal bits, or both NaN.
testing::AssertionResult SameValue(double expected, double actual) {
  // This has to come first, because two NaNs may differ in sign or payload and would then fail the
  // comparison of bits. If only one value is NaN, the bits differ and the check fails as it
  // should.
  if (std::isnan(expected) && std::isnan(actual)) return testing::AssertionSuccess();
  // Compares bits because == holds for 0.0 and -0.0. With == a row such as sqrt(-0.0) = -0.0 would
  // also pass for a result of +0.
  if (DoubleBits(expected) == DoubleBits(actual)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "expected " << Describe(expected) << ", got "
                                     << Describe(actual);
}

// Looks the function up in the table that the accuracy tests use too, so both exercise the same
// code. The conversion to std::string makes this a comparison of text, not of pointers.
double FunctionByName(const char* name, double x) {
  for (const UnaryFunctionCase& c : UnaryFunctionCases()) {
    if (std::string(c.name) == name) return c.f(x);
  }
  // ADD_FAILURE records the failure and goes on. The fatal ASSERT macros cannot be used here, as
  // they need a function that returns void.
  ADD_FAILURE() << "no function " << name;
  // The value may happen to equal the expected one, for instance in a row that expects 0.0, but
  // the failure recorded above still fails the test.
  return 0.0;
}

// Passes both arguments on in the order of the table. For atan2 that makes x the first argument,
// the ordinate, despite its name.
double FunctionByName(const char* name, double x, double y) {
  for (const BinaryFunctionCase& c : BinaryFunctionCases()) {
    if (std::string(c.name) == name) return c.f(x, y);
  }
  ADD_FAILURE() << "no function " << name;
  return 0.0;
}

// One row: the function name as spelled in UnaryFunctionCases, the argument, and the result
// required to the last bit.
struct UnarySpecial {
  const char* function;
  double x;
  double expected;
};

// The same for two arguments, with names from BinaryFunctionCases. The fields x and y are the
// first and second argument, so an atan2 row reads ordinate, abscissa, result.
struct BinarySpecial {
  const char* function;
  double x;
  double y;
  double expected;
};

// Thresholds are tested from both sides: exp(709.782712893384) is still finite while
// exp(709.7827128933841) is infinite, and likewise at -745.133 for the smallest subnormal and
// zero. The root of DBL_MAX shows the rounding: it is 2^512 times a little less than 1 - 2^-54,
// which lies just below the midpoint of two doubles and so goes down to 0x1.fffffffffffffp+511. A
// changed expectation must be the correctly rounded value, as no tolerance is applied.
const std::vector<UnarySpecial> kUnarySpecials = {
    {"sqrt", 0.0, 0.0},
    {"sqrt", -0.0, -0.0},
    {"sqrt", kInf, kInf},
    {"sqrt", -kInf, kNan},
    {"sqrt", -1.0, kNan},
    {"sqrt", -0x1p-1074, kNan},
    {"sqrt", kNan, kNan},
    {"sqrt", 0x1p-1074, 0x1p-537},
    {"sqrt", DBL_MAX, 0x1.fffffffffffffp+511},

    {"exp", 0.0, 1.0},
    {"exp", -0.0, 1.0},
    {"exp", kInf, kInf},
    {"exp", -kInf, 0.0},
    {"exp", kNan, kNan},
    {"exp", 0x1p-1074, 1.0},
    {"exp", 1.0, 0x1.5bf0a8b145769p+1},
    {"exp", 709.782712893384, 0x1.fffffffffff2ap+1023},  // the largest finite result
    {"exp", 709.7827128933841, kInf},
    {"exp", 1e308, kInf},
    {"exp", -708.3964185322641, 0x1.000000000007cp-1022},  // just above the normal range
    {"exp", -740.0, 0x0.0000000000055p-1022},              // subnormal
    {"exp", -745.1332191019411, 0x1p-1074},                // the smallest subnormal
    {"exp", -745.1332191019412, 0.0},                      // rounds to zero
    {"exp", -1e308, 0.0},

    {"log", 0.0, -kInf},
    {"log", -0.0, -kInf},
    {"log", 1.0, 0.0},
    {"log", -1.0, kNan},
    {"log", -0x1p-1074, kNan},
    {"log", -kInf, kNan},
    {"log", kInf, kInf},
    {"log", kNan, kNan},
    {"log", 2.0, 0x1.62e42fefa39efp-1},
    {"log", 0.5, -0x1.62e42fefa39efp-1},
    {"log", 0x1p-1074, -0x1.74385446d71c3p+9},
    {"log", DBL_MAX, 0x1.62e42fefa39efp+9},

    {"sinh", 0.0, 0.0},
    {"sinh", -0.0, -0.0},
    {"sinh", kInf, kInf},
    {"sinh", -kInf, -kInf},
    {"sinh", kNan, kNan},
    {"sinh", -0x1p-1074, -0x1p-1074},
    {"sinh", 1.0, 0x1.2cd9fc44eb982p+0},
    {"sinh", 25.0, 0x1.0c3d3920962c9p+35},
    {"sinh", 710.4758600739439, 0x1.ffffffffffd3bp+1023},  // the largest finite result
    {"sinh", -710.475860073944, -kInf},
    {"sinh", -1e300, -kInf},

    {"cosh", 0.0, 1.0},
    {"cosh", -0.0, 1.0},
    {"cosh", kInf, kInf},
    {"cosh", -kInf, kInf},
    {"cosh", kNan, kNan},
    {"cosh", 0x1p-1074, 1.0},
    {"cosh", -1.0, 0x1.8b07551d9f55p+0},
    {"cosh", -710.4758600739439, 0x1.ffffffffffd3bp+1023},
    {"cosh", 710.475860073944, kInf},
    {"cosh", -1e300, kInf},

    {"tanh", 0.0, 0.0},
    {"tanh", -0.0, -0.0},
    {"tanh", kInf, 1.0},
    {"tanh", -kInf, -1.0},
    {"tanh", kNan, kNan},
    {"tanh", 0x1p-1074, 0x1p-1074},
    {"tanh", 0.5, 0x1.d9353d7568af3p-2},
    {"tanh", -1.0, -0x1.85efab514f394p-1},
    {"tanh", 30.0, 1.0},
    {"tanh", -1e300, -1.0},

    {"sin", 0.0, 0.0},
    {"sin", -0.0, -0.0},
    {"sin", kInf, kNan},
    {"sin", -kInf, kNan},
    {"sin", kNan, kNan},
    {"sin", -0x1p-1074, -0x1p-1074},
    {"cos", -0.0, 1.0},
    {"cos", kInf, kNan},
    {"cos", kNan, kNan},
    {"tan", -0.0, -0.0},
    {"tan", -kInf, kNan},
    {"tan", 0x1p-1070, 0x1p-1070},
    {"asin", -0.0, -0.0},
    {"asin", 1.0, kHalfPi},
    {"asin", -1.0, -kHalfPi},
    {"asin", 0x1.0000000000001p+0, kNan},
    {"asin", -kInf, kNan},
    {"asin", kNan, kNan},
    {"acos", 1.0, 0.0},
    {"acos", -1.0, kPiValue},
    {"acos", -0.0, kHalfPi},
    {"acos", 2.0, kNan},
    {"acos", kInf, kNan},
    {"atan", -0.0, -0.0},
    {"atan", kInf, kHalfPi},
    {"atan", -kInf, -kHalfPi},
    {"atan", -DBL_MAX, -kHalfPi},
    {"atan", kNan, kNan},
};

// pow (x, y) and atan2 (y, x), in the C library's order of arguments.
const std::vector<BinarySpecial> kBinarySpecials = {
    // Any base to the power zero, and 1 to any power, NaN included.
    {"pow", kNan, 0.0, 1.0},
    {"pow", -kInf, -0.0, 1.0},
    {"pow", 0.0, 0.0, 1.0},
    {"pow", 1.0, kNan, 1.0},
    {"pow", 1.0, -kInf, 1.0},
    {"pow", kNan, 1.0, kNan},
    {"pow", 2.0, kNan, kNan},
    // Zero bases: odd negative integer exponents keep the sign of zero in the infinity.
    {"pow", 0.0, -3.0, kInf},
    {"pow", -0.0, -3.0, -kInf},
    {"pow", -0.0, -2.0, kInf},
    {"pow", -0.0, -0.5, kInf},
    {"pow", -0.0, -kInf, kInf},
    {"pow", 0.0, 3.0, 0.0},
    {"pow", -0.0, 3.0, -0.0},
    {"pow", -0.0, 2.0, 0.0},
    {"pow", -0.0, 0.5, 0.0},
    {"pow", -0.0, kInf, 0.0},
    // Infinite exponents.
    {"pow", -1.0, kInf, 1.0},
    {"pow", -1.0, -kInf, 1.0},
    {"pow", 0.5, -kInf, kInf},
    {"pow", -0.5, -kInf, kInf},
    {"pow", 2.0, -kInf, 0.0},
    {"pow", -2.0, -kInf, 0.0},
    {"pow", 0.5, kInf, 0.0},
    {"pow", -2.0, kInf, kInf},
    // Infinite bases.
    {"pow", -kInf, -3.0, -0.0},
    {"pow", -kInf, -2.0, 0.0},
    {"pow", -kInf, -0.5, 0.0},
    {"pow", -kInf, 3.0, -kInf},
    {"pow", -kInf, 2.0, kInf},
    {"pow", -kInf, 0.5, kInf},
    {"pow", kInf, -0.5, 0.0},
    {"pow", kInf, 0x1p-1074, kInf},
    // Negative bases: integer exponents only; odd ones make the result negative.
    {"pow", -2.0, 0.5, kNan},
    {"pow", -8.0, 1.0 / 3, kNan},
    {"pow", -2.0, 3.0, -8.0},
    {"pow", -2.0, -3.0, -0.125},
    {"pow", -2.0, 2.0, 4.0},
    {"pow", -3.7, 1.0, -3.7},
    {"pow", -1.0, 9007199254740991.0, -1.0},  // 2^53 - 1 is odd
    {"pow", -1.0, 0x1p53, 1.0},
    {"pow", -1.0, 1e300, 1.0},
    {"pow", -2.0, 1025.0, -kInf},
    {"pow", -2.0, -1075.0, -0.0},  // half the smallest subnormal: rounds to even, zero
    {"pow", -2.0, -1073.0, -0x1p-1073},
    // Exact results stay exact; overflow and underflow.
    {"pow", 2.0, 3.0, 8.0},
    {"pow", 10.0, 2.0, 100.0},
    {"pow", 10.0, 15.0, 1e15},
    {"pow", 4.0, 0.5, 2.0},
    {"pow", 0.5, -1.0, 2.0},
    {"pow", 2.0, 1023.0, 0x1p1023},
    {"pow", 2.0, 1024.0, kInf},
    {"pow", 2.0, -1022.0, 0x1p-1022},
    {"pow", 2.0, -1074.0, 0x1p-1074},
    {"pow", 2.0, -1075.0, 0.0},
    {"pow", 0x1p-1074, 0.5, 0x1p-537},
    {"pow", 1e300, 2.0, kInf},
    {"pow", 1e-300, 2.0, 0.0},
    {"pow", DBL_MAX, 1.0, DBL_MAX},
    {"pow", 1.0 + 0x1p-52, 0x1p62, kInf},  // e^1024
    {"pow", 1.0 - 0x1p-53, 0x1p70, 0.0},
    // y log x = -646 with a low part of 2^-8: the exponential's reduction must see all of it.
    {"pow", 0x1.ff4d14f761996p-1, 0x1.d8e5167ce1909p+18, 0x1.a2fae8d7c162ap-955},

    // atan2 (y, x), y first.
    {"atan2", 0.0, 0.0, 0.0},
    {"atan2", -0.0, 0.0, -0.0},
    {"atan2", 0.0, -0.0, kPiValue},
    {"atan2", -0.0, -0.0, -kPiValue},
    {"atan2", 0.0, -1.0, kPiValue},
    {"atan2", -0.0, -1.0, -kPiValue},
    {"atan2", 0.0, 1.0, 0.0},
    {"atan2", -0.0, 1.0, -0.0},
    {"atan2", 1.0, 0.0, kHalfPi},
    {"atan2", -1.0, -0.0, -kHalfPi},
    {"atan2", kInf, kInf, kQuarterPi},
    {"atan2", -kInf, kInf, -kQuarterPi},
    {"atan2", kInf, -kInf, kThreeQuarterPi},
    {"atan2", -kInf, -kInf, -kThreeQuarterPi},
    {"atan2", kInf, 5.0, kHalfPi},
    {"atan2", -kInf, -5.0, -kHalfPi},
    {"atan2", 5.0, kInf, 0.0},
    {"atan2", -5.0, kInf, -0.0},
    {"atan2", 5.0, -kInf, kPiValue},
    {"atan2", -5.0, -kInf, -kPiValue},
    {"atan2", kNan, 1.0, kNan},
    {"atan2", 1.0, kNan, kNan},
    {"atan2", kInf, kNan, kNan},
    // Quotients below the smallest subnormal.
    {"atan2", 1e-300, 1e300, 0.0},
    {"atan2", -1e-300, 1e300, -0.0},
};

// A failing row does not stop the loop, so one run lists all rows that disagree.
TEST(RealSpecialValues, UnaryAsTheCStandardGivesThem) {
  for (const UnarySpecial& s : kUnarySpecials) {
    // SameValue returns an AssertionResult, so the failure text already holds the expected and
    // actual values. The streamed part adds the call that produced them.
    EXPECT_TRUE(SameValue(s.expected, FunctionByName(s.function, s.x)))
        << s.function << "(" << Describe(s.x) << ")";
  }
}

// Results for pow and atan2 must match in the sign of zero and of infinity as well: pow(-0.0,
// -3.0) is -infinity but pow(-0.0, -2.0) is +infinity.
TEST(RealSpecialValues, BinaryAsTheCStandardGivesThem) {
  for (const BinarySpecial& s : kBinarySpecials) {
    // The expected value goes first, since SameValue labels its arguments by position.
    EXPECT_TRUE(SameValue(s.expected, FunctionByName(s.function, s.x, s.y)))
        << s.function << "(" << Describe(s.x) << ", " << Describe(s.y) << ")";
  }
}

}  // namespace
