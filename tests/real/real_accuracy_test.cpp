// Every real function of the complex library within one ulp of the exact value, on seeded
// random arguments from each of its ranges (a short run; bench/real/accuracy_run runs
// millions).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/real/real_function_cases.h"
#include "tests/real/ulp_reference.h"

namespace {

constexpr int kArgumentsPerRange = 3000;
constexpr double kMaxUlps = 1.0;

std::string Hex(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", v);
  return text;
}

class UnaryAccuracy : public testing::TestWithParam<UnaryFunctionCase> {};
class BinaryAccuracy : public testing::TestWithParam<BinaryFunctionCase> {};

TEST_P(UnaryAccuracy, WithinOneUlpInEveryRange) {
  const UnaryFunctionCase& c = GetParam();
  ASSERT_NE(ReferenceUnary(c.name), nullptr) << "no MPFR reference for " << c.name;
  for (const ArgumentRange& range : c.ranges) {
    RangeAccuracy a = MeasureAccuracy(c, range, kArgumentsPerRange);
    EXPECT_LE(a.maxError, kMaxUlps) << c.name << " on " << range.name << ": " << c.name << "("
                                    << Hex(a.x) << ") = " << Hex(a.result) << ", " << a.maxError
                                    << " ulp";
  }
}

TEST_P(BinaryAccuracy, WithinOneUlpInEveryRangePair) {
  const BinaryFunctionCase& c = GetParam();
  ASSERT_NE(ReferenceBinary(c.name), nullptr) << "no MPFR reference for " << c.name;
  for (const RangePair& pair : c.ranges) {
    RangeAccuracy a = MeasureAccuracy(c, pair, kArgumentsPerRange);
    EXPECT_LE(a.maxError, kMaxUlps) << c.name << " on " << pair.x.name << " x " << pair.y.name
                                    << ": " << c.name << "(" << Hex(a.x) << ", " << Hex(a.y)
                                    << ") = " << Hex(a.result) << ", " << a.maxError << " ulp";
  }
}

INSTANTIATE_TEST_SUITE_P(Functions, UnaryAccuracy, testing::ValuesIn(UnaryFunctionCases()),
                         [](const testing::TestParamInfo<UnaryFunctionCase>& p) {
                           return std::string(p.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(Functions, BinaryAccuracy, testing::ValuesIn(BinaryFunctionCases()),
                         [](const testing::TestParamInfo<BinaryFunctionCase>& p) {
                           return std::string(p.param.name);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BinaryAccuracy);

// The measure itself: exact results are 0 ulps away, a neighbour 1, an overflow that should
// have rounded to DBL_MAX half a spacing or more, a wrong NaN infinitely far.
TEST(UlpError, MeasuresInUlpsOfTheCorrectlyRoundedResult) {
  MpfrUnary sqrtRef = ReferenceUnary("sqrt");
  EXPECT_EQ(UlpError(sqrtRef, 4.0, 2.0), 0.0);
  EXPECT_EQ(UlpError(sqrtRef, 4.0, 2.0 + 0x1p-51), 1.0);
  // The neighbour below 2 is half a spacing of 2 away: the unit is the correct result's.
  EXPECT_EQ(UlpError(sqrtRef, 4.0, 2.0 - 0x1p-52), 0.5);
  EXPECT_NEAR(UlpError(sqrtRef, 2.0, 0x1.6a09e667f3bcdp+0), 0.0, 0.5);
  EXPECT_EQ(UlpError(sqrtRef, -1.0, 0.0), INFINITY);
  EXPECT_EQ(UlpError(sqrtRef, -1.0, NAN), 0.0);
  EXPECT_EQ(UlpError(sqrtRef, 1.0, NAN), INFINITY);
  EXPECT_EQ(UlpError(sqrtRef, 0x1p-1074, 0x1p-537), 0.0);
  EXPECT_EQ(UlpError(sqrtRef, INFINITY, INFINITY), 0.0);
  EXPECT_EQ(UlpError(sqrtRef, INFINITY, DBL_MAX), INFINITY);

  MpfrUnary expRef = ReferenceUnary("exp");
  // exp(-745.1) is 0.517 * 2^-1074; the subnormal spacing is 2^-1074.
  EXPECT_NEAR(UlpError(expRef, -745.1, 0x1p-1074), 0.483, 0.001);
  EXPECT_NEAR(UlpError(expRef, -745.1, 0.0), 0.517, 0.001);
  // exp(709.7827128933841) rounds to infinity: only infinity is right.
  EXPECT_EQ(UlpError(expRef, 709.7827128933841, INFINITY), 0.0);
  EXPECT_EQ(UlpError(expRef, 709.7827128933841, DBL_MAX), INFINITY);
  EXPECT_EQ(UlpError(expRef, 1000.0, INFINITY), 0.0);
  // exp(709.782712893384) is DBL_MAX less 212.4 spacings; infinity stands for 2^1024.
  EXPECT_NEAR(UlpError(expRef, 709.782712893384, INFINITY), 213.9, 0.01);
  EXPECT_EQ(UlpError(expRef, -1e10, 0.0), 0.0);
}

TEST(UlpReference, CorrectlyRoundsIntoTheSubnormalRange) {
  MpfrBinary powRef = ReferenceBinary("pow");
  EXPECT_EQ(CorrectlyRounded(powRef, 2.0, -1074.0), 0x1p-1074);
  EXPECT_EQ(CorrectlyRounded(powRef, 2.0, -1075.5), 0.0);
  EXPECT_EQ(CorrectlyRounded(powRef, 2.0, -1074.5), 0x1p-1074);
  EXPECT_EQ(CorrectlyRounded(powRef, 0.5, -1024.0), INFINITY);
  EXPECT_EQ(CorrectlyRounded(ReferenceUnary("exp"), 1.0), 0x1.5bf0a8b145769p+1);
}

}  // namespace
