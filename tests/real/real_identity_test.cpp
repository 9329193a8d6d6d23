// Every build computes the same bits: the results of each real function over its fixed
// argument stream hash to the value recorded with its row, on the 64-bit host, under Wine and
// with x87 arithmetic alike.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "tests/real/real_function_cases.h"

namespace {

std::string Hex(uint64_t v) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016" PRIx64, v);
  return text;
}

class UnaryIdentity : public testing::TestWithParam<UnaryFunctionCase> {};
class BinaryIdentity : public testing::TestWithParam<BinaryFunctionCase> {};

TEST_P(UnaryIdentity, ResultsHashToTheRecordedValue) {
  const UnaryFunctionCase& c = GetParam();
  EXPECT_EQ(Hex(UnaryIdentityHash(c)), Hex(c.identityHash)) << c.name;
}

TEST_P(BinaryIdentity, ResultsHashToTheRecordedValue) {
  const BinaryFunctionCase& c = GetParam();
  EXPECT_EQ(Hex(BinaryIdentityHash(c)), Hex(c.identityHash)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Functions, UnaryIdentity, testing::ValuesIn(UnaryFunctionCases()),
                         [](const testing::TestParamInfo<UnaryFunctionCase>& p) {
                           return std::string(p.param.name);
                         });
INSTANTIATE_TEST_SUITE_P(Functions, BinaryIdentity, testing::ValuesIn(BinaryFunctionCases()),
                         [](const testing::TestParamInfo<BinaryFunctionCase>& p) {
                           return std::string(p.param.name);
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BinaryIdentity);

// The stream itself is fixed: the first arguments of a range are these bits on every build.
TEST(ArgumentStreams, AreTheSameOnEveryBuild) {
  const ArgumentRange unit{"unit", 0.5, 2.0, Spread::Representable};
  const ArgumentRange spread{"spread", -10.0, 10.0, Spread::Uniform};
  ArgumentStream a = StreamFor("probe", unit);
  ArgumentStream b = StreamFor("probe", spread);
  ResultHash h;
  for (int k = 0; k < 1000; ++k) {
    double x = a.Draw(unit);
    double y = b.Draw(spread);
    ASSERT_TRUE(x >= 0.5 && x <= 2.0) << x;
    ASSERT_TRUE(y >= -10.0 && y <= 10.0) << y;
    h.Add(x);
    h.Add(y);
  }
  EXPECT_EQ(Hex(h.value), Hex(0xf04d3a9ceb1d673cull));
}

}  // namespace
