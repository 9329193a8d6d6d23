// The values that outlive one evaluation: the user variables, the last answer and the angle
// mode. One instance for the process; never saved.
#pragma once

#include "complex/complex.h"

struct CalculatorState {
  Complex a, b, c, d, e, f;
  Complex x;
  Complex y;  // shown and set, never read by an expression
  Complex ans;
  AngleMode angleMode;
};

extern CalculatorState calculatorState;

// The start-up contents: every variable 1, ans 0, degree mode.
void ResetCalculatorState(CalculatorState& state);

// The variable for a constant code of the tokenizer (x, a to f, ans); null for other codes.
Complex* CalculatorVariable(CalculatorState& state, unsigned code);
