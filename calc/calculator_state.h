// The values that outlive one evaluation: the user variables, the last answer and the angle
// mode. Calculator keeps one for the process; every function here and in the evaluator takes
// the one it reads or writes. Never saved.
#pragma once

#include "complex/complex.h"

struct CalculatorState {
  Complex a, b, c, d, e, f;
  Complex x;
  Complex y;  // shown and set, never read by an expression
  Complex ans;
  AngleMode angleMode;
};

// The start-up contents: every variable 1, ans 0, degree mode.
constexpr CalculatorState kCalculatorStartUp{
    {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0},
    {1.0, 0.0}, {1.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}, DegreeMode};

// Gives state the start-up contents.
void ResetCalculatorState(CalculatorState& state);

// The variable for a constant code of the tokenizer (x, a to f, ans); null for other codes.
Complex* CalculatorVariable(CalculatorState& state, unsigned code);
const Complex* CalculatorVariable(const CalculatorState& state, unsigned code);
