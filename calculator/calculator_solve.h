// The Solve request and the input box's change: what Calculator does with its input line.
#pragma once

#include "calculator/calculator_window.h"

// Reads and lower-cases the input, then computes its answer or plots its graph; sets the
// status texts, invalidates the window and selects the whole input.
void SolveRequest(CalculatorWindow& state);

// The input was edited: reads it again, drops the answer and the graph, and repaints.
void InputChanged(CalculatorWindow& state);
