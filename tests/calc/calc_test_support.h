// Shared helpers of the expression engine tests.
#pragma once

#include <string>

#include "calc/calculator_state.h"
#include "calc/evaluator.h"
#include "complex/complex_text.h"

// The kinds of a token array as a string ("1+1"), with the codes of functions and constants.
inline std::string KindString(const Token* tokens) {
  std::string s;
  for (const Token* t = tokens; t->kind != kTokenEnd; ++t) {
    s += t->kind;
    if (t->kind == kTokenFunction || t->kind == kTokenConstant) s += std::to_string(t->code);
  }
  return s;
}

// The start-up state in the given angle mode.
inline CalculatorState StartUpState(AngleMode mode = DegreeMode) {
  CalculatorState state = kCalculatorStartUp;
  state.angleMode = mode;
  return state;
}

// Solves text from the start-up state as the Solve command does; the answer's full text or
// "ERROR: " and the message. ans, when given, receives the state's ans afterwards.
inline std::string SolveText(const std::string& text, AngleMode mode = DegreeMode,
                             Complex* ans = nullptr) {
  CalculatorState state = StartUpState(mode);
  char message[kEvalMessageSize] = "";
  Complex result;
  const int solved = SolveExpression(state, text.c_str(), result, message);
  if (ans) *ans = state.ans;
  if (!solved) return std::string("ERROR: ") + message;
  char answer[kComplexTextSize];
  FormatComplex(result, answer);
  return answer;
}
