// The calculator state of the Calculator program: one for the process, from the start-up
// contents until the program ends. The expression engine takes it as an argument.
#pragma once

#include "calc/calculator_state.h"

extern CalculatorState calculatorState;
