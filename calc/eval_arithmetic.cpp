/*
 * Does the arithmetic of expressions on Complex values: constants, functions, factorials and
 * binary operators, each chosen by a code. Unknown constant and function codes yield 0 without an
 * error. Only Factorial reports failure, by returning 0 with a message and leaving its output
 * untouched.
 */
#include "calc/eval_arithmetic.h"

#include <cmath>

#include "calc/eval_errors.h"

namespace {

// 171! exceeds the largest double.
constexpr double kLargestFactorial = 170.0;

}  // namespace

Complex ConstantValue(const CalculatorState& state, uint8_t code) {
  // Pi is not part of the state, so it is answered before the lookup.
  if (code == kConstPi) return Complex{kPi, 0.0};
  const Complex* variable = CalculatorVariable(state, code);
  return variable ? *variable : Complex{0.0, 0.0};
}

Complex ApplyFunction(uint8_t code, const Complex& z, AngleMode mode) {
  Complex out{0.0, 0.0};
  if (const ExpressionFunction* function = FunctionByCode(code)) function->evaluate(out, z, mode);
  return out;
}

int Factorial(const Complex& z, Complex& out, char* message) {
  double x = z.re;
  if (z.im != 0) {
    CopyMessage(message, kErrFactorialComplex);
    return 0;
  }
  // Whole to four decimal places counts as whole; NaN and infinities are not whole.
  double fraction = x - std::trunc(x);
  // 5.00004 passes, since 0.4 truncates to 0, and counts as 5; 4.99995 gives 9999 and is refused.
  // The negated test also catches NaN, which an infinity's fraction becomes.
  if (!(std::trunc(fraction * 10000.0) == 0.0)) {
    CopyMessage(message, kErrFactorialDecimal);
    return 0;
  }
  double n = std::trunc(x);
  if (n > kLargestFactorial) {
    CopyMessage(message, kErrFactorialOverflow);
    return 0;
  }
  double product = 1.0;
  // 0 and 1 skip the loop and give 1.
  for (double m = n; m >= 2.0; m -= 1.0) product *= m;
  out = Complex{product, 0.0};
  return 1;
}

Complex ApplyBinary(BinaryOp op, const Complex& a, const Complex& b) {
  Complex out{0.0, 0.0};
  switch (op) {
    case BinaryOp::Power: ComplexPower(out, a, b); break;
    case BinaryOp::Divide: ComplexDivide(out, a, b); break;
    case BinaryOp::Multiply: ComplexMultiply(out, a, b); break;
    case BinaryOp::Add: ComplexAdd(out, a, b); break;
    case BinaryOp::Subtract: ComplexSubtract(out, a, b); break;
  }
  return out;
}

// Subtracting from 0.0 keeps a zero part at +0, where unary minus would turn it into -0.
Complex Negated(const Complex& z) { return Complex{0.0 - z.re, 0.0 - z.im}; }
