/*
 * Checks the calculator's start-up values and the lookup from constant codes to variables,
 * comparing addresses so that a lookup returning the wrong member fails even when the values are
 * equal.
 */
#include <gtest/gtest.h>

#include "calc/calculator_state.h"
#include "calc/token.h"

namespace {

TEST(CalculatorState, StartsWithOnesZeroAnswerAndDegrees) {
  // Zeroed first, so the ones found below can come only from the reset.
  CalculatorState state{};
  ResetCalculatorState(state);
  for (const Complex* v : {&state.a, &state.b, &state.c, &state.d, &state.e, &state.f, &state.x,
                           &state.y}) {
    EXPECT_EQ(v->re, 1);
    EXPECT_EQ(v->im, 0);
  }
  EXPECT_EQ(state.ans.re, 0);
  EXPECT_EQ(state.angleMode, DegreeMode);
}

TEST(CalculatorState, ConstantCodesMapToTheirVariables) {
  CalculatorState state{};
  EXPECT_EQ(CalculatorVariable(state, kConstAns), &state.ans);
  EXPECT_EQ(CalculatorVariable(state, kConstX), &state.x);
  EXPECT_EQ(CalculatorVariable(state, kConstA), &state.a);
  // The codes of a to f are consecutive, so f is five after a.
  EXPECT_EQ(CalculatorVariable(state, kConstA + 5), &state.f);
  // Pi has a constant code but no variable behind it, hence null.
  EXPECT_EQ(CalculatorVariable(state, kConstPi), nullptr);
  EXPECT_EQ(CalculatorVariable(state, 241), nullptr);
}

}  // namespace
