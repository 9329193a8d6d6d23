/*
 * Resets the calculator's variables by assigning the start-up constant, and maps constant codes to
 * the fields that hold them. The const lookup owns the table, and the mutable overload forwards to
 * it.
 */
#include "calc/calculator_state.h"

#include "calc/token.h"

void ResetCalculatorState(CalculatorState& state) { state = kCalculatorStartUp; }

const Complex* CalculatorVariable(const CalculatorState& state, unsigned code) {
  switch (code) {
    // y has no case, so no code reaches it.
    case kConstAns: return &state.ans;
    case kConstX: return &state.x;
    case kConstA + 0: return &state.a;
    case kConstA + 1: return &state.b;
    case kConstA + 2: return &state.c;
    case kConstA + 3: return &state.d;
    case kConstA + 4: return &state.e;
    case kConstA + 5: return &state.f;
    default: return nullptr;
  }
}

Complex* CalculatorVariable(CalculatorState& state, unsigned code) {
  return const_cast<Complex*>(CalculatorVariable(static_cast<const CalculatorState&>(state), code));
}
