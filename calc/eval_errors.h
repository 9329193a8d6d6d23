// The error texts of a failed evaluation: the evaluator's passes and the arithmetic on values
// (the factorial's three) both write them into the message buffer.
#pragma once

#include "calc/token.h"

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
