#include "calc/graph_samples.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "expression_writer.h"
#include "real/double_bits.h"

namespace {

class GraphSamples : public testing::Test {
 protected:
  void SetUp() override { samples_.assign(kGraphSampleCount, Complex{-7, -7}); }
  int Sample(const char* line, double xStep = 15) {
    char warning[kEvalMessageSize] = "";
    Tokenize(line, tokens_, warning);
    error_[0] = 0;
    return SampleGraph(state_, tokens_, xStep, samples_.data(), error_);
  }
  CalculatorState state_ = StartUpState();
  Token tokens_[kTokenCapacity];
  std::vector<Complex> samples_;
  char error_[kEvalMessageSize];
};

TEST_F(GraphSamples, StepsXBySixteenthsOfADivisionAndKeepsAns) {
  state_.ans = {5, 0};
  ASSERT_EQ(Sample(" y=(5e-3x)(7sin(x)+j3)^(cos(x))"), 1);
  EXPECT_EQ(state_.x.re, 3839.0625);  // the last abscissa stays in x
  EXPECT_EQ(state_.ans.re, 5);
  // Each sample is what a solve of the same line at that x gives.
  for (int k : {0, 1, 17, 1000, 4095}) {
    Token copy[kTokenCapacity];
    char message[kEvalMessageSize] = "";
    Tokenize(" y=(5e-3x)(7sin(x)+j3)^(cos(x))", copy, message);
    state_.x = {k * 15.0 / 16, 0};
    ASSERT_EQ(Evaluate(state_, copy, message), 1);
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

namespace {

// How the plot sampled before it recorded the evaluation: Evaluate on a fresh copy of the
// tokens for every sample.
int SampleByEvaluating(CalculatorState& state, const Token* tokens, double xStep,
                       Complex* samples, char* evalError) {
  int used = 0;
  while (used < kTokenCapacity - 1 && tokens[used].kind != kTokenEnd) ++used;
  static Token work[kTokenCapacity];
  for (int k = 0; k < kGraphSampleCount; ++k) {
    state.x = Complex{k * xStep / kSamplesPerDivision, 0.0};
    std::memcpy(work, tokens, sizeof(Token) * static_cast<size_t>(used));
    work[used] = Token{{0.0, 0.0}, 0, kTokenEnd};
    if (!Evaluate(state, work, evalError)) return 0;
    if (const Token* value = FirstValue(work)) samples[k] = value->value;
  }
  return 1;
}

// The whole language with x in it, and factorials of x, which fail at some x and not others.
const Vocabulary kGraphLanguage{
    {"sin", "cos", "tan", "asin", "acos", "atan", "sinh", "cosh", "tanh", "exp", "ln", "log",
     "abs", "arg"},
    {"+", "-", "*", "/", "^"},
    {"x", "x", "x", "x!", "pi", "a", "ans"},
    true};

// Random lines, a fifth of them damaged by one stray token so that they fail or reduce
// differently, sampled both ways in alternating angle modes and with steps that make x whole,
// fractional, negative and tiny: the same result, the same error text, the same samples to the
// bit (those never reached keep their old values) and the same x left behind.
TEST(GraphReplay, SamplesExactlyAsEvaluatingEverySample) {
  constexpr int kLines = 64;
  const double steps[] = {15.0, 16.0, -0.3, 1e-300};
  const char* strays[] = {"(", ")", "+", "-", "*", "/", "^", "!", "sin", "x", "2"};
  ExpressionWriter writer(kGraphLanguage, 20261216);
  std::vector<Complex> expected(kGraphSampleCount), actual(kGraphSampleCount);
  int failures = 0;
  for (int n = 0; n < kLines; ++n) {
    // Two expressions joined by an operator, the second always in x.
    std::string expression = writer.Expression(3) + kGraphLanguage.operators[writer.Pick(5)] +
                             "(x" + kGraphLanguage.operators[writer.Pick(5)] +
                             writer.Expression(3) + ")";
    if (n % 5 == 4) {
      expression.insert(writer.Pick(expression.size() + 1), strays[writer.Pick(std::size(strays))]);
    }
    const std::string line = "y=" + expression;
    const double step = steps[n % std::size(steps)];
    Token tokens[kTokenCapacity];
    char warning[kEvalMessageSize] = "";
    Tokenize(line.c_str(), tokens, warning);

    auto run = [&](auto sampler, std::vector<Complex>& samples, char* error, Complex& x) {
      CalculatorState state = StartUpState(n % 2 ? RadianMode : DegreeMode);
      state.ans = Complex{0.5, -2.0};
      samples.assign(kGraphSampleCount, Complex{-7.0, -7.0});
      const int ok = sampler(state, tokens, step, samples.data(), error);
      x = state.x;
      return ok;
    };
    char expectedError[kEvalMessageSize] = "", actualError[kEvalMessageSize] = "";
    Complex expectedX, actualX;
    const int expectedOk = run(SampleByEvaluating, expected, expectedError, expectedX);
    const int actualOk = run(SampleGraph, actual, actualError, actualX);
    SCOPED_TRACE(line + " with a step of " + std::to_string(step));
    ASSERT_EQ(actualOk, expectedOk);
    failures += !expectedOk;
    if (!expectedOk) {
      EXPECT_STREQ(actualError, expectedError);
    }
    EXPECT_EQ(BitsOf(actualX.re), BitsOf(expectedX.re));
    for (int k = 0; k < kGraphSampleCount; ++k) {
      ASSERT_EQ(BitsOf(actual[k].re), BitsOf(expected[k].re)) << "sample " << k;
      ASSERT_EQ(BitsOf(actual[k].im), BitsOf(expected[k].im)) << "sample " << k;
    }
  }
  // The stream holds both kinds of line.
  EXPECT_GT(failures, 3);
  EXPECT_LT(failures, kLines - 10);
}

}  // namespace
