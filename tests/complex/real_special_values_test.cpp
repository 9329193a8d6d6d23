// The special values of the real functions, bit for bit as the C standard gives them: signed
// zeros, infinities, NaN (any NaN), the overflow and underflow boundaries.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/complex/real_function_cases.h"

namespace {

constexpr double kInf = INFINITY;
constexpr double kNan = NAN;

std::string Describe(double v) {
  char text[64];
  // %a writes the exact value in hexadecimal, so neighbouring doubles do not look alike in a
  // failure message.
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

// Equal bits, or both NaN.
testing::AssertionResult SameValue(double expected, double actual) {
  if (std::isnan(expected) && std::isnan(actual)) return testing::AssertionSuccess();
  // Comparing bits tells -0.0 from 0.0, which == would not.
  if (DoubleBits(expected) == DoubleBits(actual)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "expected " << Describe(expected) << ", got "
                                     << Describe(actual);
}

double FunctionByName(const char* name, double x) {
  for (const UnaryFunctionCase& c : UnaryFunctionCases()) {
    if (std::string(c.name) == name) return c.f(x);
  }
  // ADD_FAILURE only records the failure; the zero returned lets the caller go on with its
  // remaining rows.
  ADD_FAILURE() << "no function " << name;
  return 0.0;
}

double FunctionByName(const char* name, double x, double y) {
  for (const BinaryFunctionCase& c : BinaryFunctionCases()) {
    if (std::string(c.name) == name) return c.f(x, y);
  }
  ADD_FAILURE() << "no function " << name;
  return 0.0;
}

struct UnarySpecial {
  const char* function;
  double x;
  double expected;
};

struct BinarySpecial {
  const char* function;
  double x;
  double y;
  double expected;
};

// The root of 2^-1074, the smallest subnormal, is exactly 2^-537. DBL_MAX is (4 - 2^-51) * 2^1022,
// and its root lies just under (2 - 2^-53) * 2^511, the midpoint of two doubles, so correct
// rounding goes down to 0x1.fffffffffffffp+511; a less exact root could round up to 2^512.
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
};

const std::vector<BinarySpecial> kBinarySpecials = {};

TEST(RealSpecialValues, UnaryAsTheCStandardGivesThem) {
  for (const UnarySpecial& s : kUnarySpecials) {
    EXPECT_TRUE(SameValue(s.expected, FunctionByName(s.function, s.x)))
        << s.function << "(" << Describe(s.x) << ")";
  }
}

TEST(RealSpecialValues, BinaryAsTheCStandardGivesThem) {
  for (const BinarySpecial& s : kBinarySpecials) {
    EXPECT_TRUE(SameValue(s.expected, FunctionByName(s.function, s.x, s.y)))
        << s.function << "(" << Describe(s.x) << ", " << Describe(s.y) << ")";
  }
}

}  // namespace
