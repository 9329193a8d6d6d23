// The evaluator: reduces a token array in place, pass by pass in order of precedence, until
// at most one value is left.
#pragma once

#include "calc/token.h"

// The error texts of a failed evaluation.
constexpr const char* kErrBracketMismatch = "Bracket Mismatch";
constexpr const char* kErrFunction = "Function(1) Error";
constexpr const char* kErrFactorialComplex = "Factorials Error : Complex Input";
constexpr const char* kErrFactorialDecimal = "Factorials Error : Decimal Input";
constexpr const char* kErrFactorialOverflow = "Factorials Error : Overflow";
constexpr const char* kErrExponential = "Exponentials Error";
constexpr const char* kErrDivision = "Division Error";
constexpr const char* kErrMultiplication = "Multiplication Error";
constexpr const char* kErrAddition = "Addition Error";
constexpr const char* kErrSubtraction = "Subtraction Error";
static_assert(FitsMessage(kErrBracketMismatch) && FitsMessage(kErrFunction) &&
                  FitsMessage(kErrFactorialComplex) && FitsMessage(kErrFactorialDecimal) &&
                  FitsMessage(kErrFactorialOverflow) && FitsMessage(kErrExponential) &&
                  FitsMessage(kErrDivision) && FitsMessage(kErrMultiplication) &&
                  FitsMessage(kErrAddition) && FitsMessage(kErrSubtraction),
              "every error text fits the message buffer");

// Reduces the span that starts at tokens[0] (up to its end token), reading constants, the
// variables and the angle mode from calculatorState. On success the span holds at most one
// value; on failure message (kEvalMessageSize bytes) holds the error text.
int Evaluate(Token* tokens, char* message);

// The first value of a token array up to its end token, or nullptr: after a successful
// Evaluate, the value left.
const Token* FirstValue(const Token* tokens);

// Tokenizes and evaluates text; on success result is the value left (0 when none) and
// becomes ans. On failure result is 0 and ans is unchanged.
int SolveExpression(const char* text, Complex& result, char* message);
