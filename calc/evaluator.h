// The evaluator: reduces a token array in place, pass by pass in order of precedence, until
// at most one value is left.
#pragma once

#include "calc/calculator_state.h"
#include "calc/eval_errors.h"
#include "calc/token.h"

// Reduces the span that starts at tokens[0] (up to its end token), reading the variables, ans
// and the angle mode from state. On success the span holds at most one value; on failure
// message (kEvalMessageSize bytes) holds the error text.
int Evaluate(const CalculatorState& state, Token* tokens, char* message);

// The first value of a token array up to its end token, or nullptr: after a successful
// Evaluate, the value left.
const Token* FirstValue(const Token* tokens);

// Tokenizes and evaluates text with state; on success result is the value left (0 when none)
// and becomes the state's ans. On failure result is 0 and ans is unchanged.
int SolveExpression(CalculatorState& state, const char* text, Complex& result, char* message);
