#include "calc/graph_samples.h"

#include <gtest/gtest.h>

#include <vector>

#include "calc_test_support.h"

namespace {

class GraphSamples : public testing::Test {
 protected:
  void SetUp() override {
    ResetCalculatorState(calculatorState);
    samples_.assign(kGraphSampleCount, Complex{-7, -7});
  }
  int Sample(const char* line, double xStep = 15) {
    char warning[kEvalMessageSize] = "";
    Tokenize(line, tokens_, warning);
    error_[0] = 0;
    return SampleGraph(tokens_, xStep, samples_.data(), error_);
  }
  Token tokens_[kTokenCapacity];
  std::vector<Complex> samples_;
  char error_[kEvalMessageSize];
};

TEST_F(GraphSamples, StepsXBySixteenthsOfADivisionAndKeepsAns) {
  calculatorState.ans = {5, 0};
  ASSERT_EQ(Sample(" y=(5e-3x)(7sin(x)+j3)^(cos(x))"), 1);
  EXPECT_EQ(calculatorState.x.re, 3839.0625);  // the last abscissa stays in x
  EXPECT_EQ(calculatorState.ans.re, 5);
  // Each sample is what a solve of the same line at that x gives.
  for (int k : {0, 1, 17, 1000, 4095}) {
    Token copy[kTokenCapacity];
    char message[kEvalMessageSize] = "";
    Tokenize(" y=(5e-3x)(7sin(x)+j3)^(cos(x))", copy, message);
    calculatorState.x = {k * 15.0 / 16, 0};
    ASSERT_EQ(Evaluate(copy, message), 1);
    EXPECT_EQ(samples_[k].re, copy[0].value.re) << k;
    EXPECT_EQ(samples_[k].im, copy[0].value.im) << k;
  }
}

TEST_F(GraphSamples, NegativeStepsSampleNegativeX) {
  ASSERT_EQ(Sample("y=x", -2), 1);
  EXPECT_EQ(samples_[16].re, -2);
  EXPECT_EQ(samples_[4095].re, 4095 * -2.0 / 16);
}

TEST_F(GraphSamples, AFailedSampleStopsTheRestAndKeepsTheirValues) {
  // 'x!' fails once x is no longer whole to four places: at k = 1 with a step of 1.
  EXPECT_EQ(Sample("y=x!", 1), 0);
  EXPECT_STREQ(error_, "Factorials Error : Decimal Input");
  EXPECT_EQ(samples_[0].re, 1);  // 0! evaluated before the failure
  EXPECT_EQ(samples_[1].re, -7);
  EXPECT_EQ(samples_[4095].re, -7);
}

TEST_F(GraphSamples, ALineWithoutAValueKeepsThePreviousSamples) {
  ASSERT_EQ(Sample("y=sin"), 1);
  // 'sin' alone reduces to nothing: every sample keeps what it held.
  EXPECT_EQ(samples_[0].re, -7);
  EXPECT_EQ(samples_[4095].im, -7);
}

}  // namespace
