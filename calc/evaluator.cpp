#include "calc/evaluator.h"

#include <cmath>
#include <cstdint>

#include "calc/calculator_state.h"

namespace {

constexpr double kLogBase10 = 10.0;
constexpr double kLargestFactorial = 170.0;

bool IsValue(const Token& t) { return t.kind == kTokenNumber; }

Token MakeValue(const Complex& v) { return Token{v, 0, kTokenNumber}; }

// The kinds a span holds, as bits of their codes modulo 64. Kinds that share a bit can only
// make a pass run without work, never make one be skipped that has some.
using KindSet = uint64_t;

KindSet KindBit(char kind) { return KindSet{1} << (static_cast<unsigned char>(kind) & 63u); }

bool Holds(KindSet kinds, char kind) { return (kinds & KindBit(kind)) != 0; }

int Fail(char* message, const char* text) {
  CopyMessage(message, text);
  return 0;
}

// Removes the deleted slots of the span, keeping the order; the end token moves with the
// tokens. The slots freed behind the new end become deleted slots, so that no stale value
// can rejoin the span when a bracket's end token is later erased. Returns the new length and,
// when asked, the kinds that are left.
int Compact(Token* span, KindSet* kinds = nullptr) {
  KindSet seen = 0;
  // Tokens before the first deleted slot stay where they are.
  int read = 0;
  for (; span[read].kind != kTokenEnd && span[read].kind != kTokenDeleted; ++read)
    seen |= KindBit(span[read].kind);
  int write = read;
  for (; span[read].kind != kTokenEnd; ++read) {
    if (span[read].kind == kTokenDeleted) continue;
    seen |= KindBit(span[read].kind);
    span[write++] = span[read];
  }
  span[write] = span[read];
  for (int k = write + 1; k <= read; ++k) span[k].kind = kTokenDeleted;
  if (kinds) *kinds = seen;
  return write;
}

// Removes the token at position k; returns the new length.
int RemoveAt(Token* span, int k) {
  span[k].kind = kTokenDeleted;
  return Compact(span);
}

Complex ApplyFunction(uint8_t code, const Complex& z) {
  Complex out{0.0, 0.0};
  switch (code) {
    case kFuncSin: ComplexSin(out, z); break;
    case kFuncCos: ComplexCos(out, z); break;
    case kFuncTan: ComplexTan(out, z); break;
    case kFuncSinh: ComplexSinh(out, z); break;
    case kFuncCosh: ComplexCosh(out, z); break;
    case kFuncTanh: ComplexTanh(out, z); break;
    case kFuncAsin: ComplexAsin(out, z); break;
    case kFuncAcos: ComplexAcos(out, z); break;
    case kFuncAtan: ComplexAtan(out, z); break;
    case kFuncLog: ComplexLogBase(kLogBase10, out, z); break;
    case kFuncLn: ComplexLogBase(kNaturalLogBase, out, z); break;
    case kFuncExp: ComplexExp(out, z); break;
    case kFuncAbs: out = Complex{ComplexAbs(z), 0.0}; break;
    case kFuncArg: out = Complex{ComplexArg(z), 0.0}; break;
    default: break;
  }
  return out;
}

void Substitute(Token* span) {
  for (Token* t = span; t->kind != kTokenEnd; ++t) {
    if (t->kind == kTokenConstant) {
      const Complex* variable = CalculatorVariable(calculatorState, t->code);
      Complex v = t->code == kConstPi ? Complex{kPi, 0.0}
                                      : (variable ? *variable : Complex{0.0, 0.0});
      *t = MakeValue(v);
    } else if (t->kind == kTokenMarker) {
      t->kind = kTokenDeleted;
    }
  }
}

// Brackets, innermost first: each pair's contents are evaluated as a span of their own and
// joined back. The span may hold deleted slots; its length does not change here. A pair's
// contents hold no brackets, so every pair removes one '(' and one ')': the counts are compared
// once, and the first ')' only ever moves on, so one forward scan finds each in turn.
int ReduceBrackets(Token* span, int n, char* message) {
  int opens = 0, closes = 0;
  for (int k = 0; k < n; ++k) {
    if (span[k].kind == '(') ++opens;
    if (span[k].kind == ')') ++closes;
  }
  if (opens != closes) return Fail(message, kErrBracketMismatch);
  for (int close = 0; close < n; ++close) {
    if (span[close].kind != ')') continue;
    int open = close - 1;
    while (open >= 0 && span[open].kind != '(') --open;
    if (open < 0) return Fail(message, kErrBracketMismatch);  // ')' before any '('

    span[open].kind = kTokenDeleted;
    span[close] = Token{{0.0, 0.0}, 0, kTokenEnd};
    if (!Evaluate(span + open + 1, message)) return 0;
    for (int k = open; k <= close; ++k)
      if (span[k].kind == kTokenEnd) span[k].kind = kTokenDeleted;
  }
  return 1;
}

// Prefix functions, applied to the one value that follows. A single left-to-right pass does
// what restarting at the first position after every application does: no function is left
// before the one just applied.
int ReduceFunctions(Token* span, int n, char* message) {
  for (int k = 0; k + 1 < n; ++k) {
    if (span[k].kind != kTokenFunction) continue;
    if (!IsValue(span[k + 1])) return Fail(message, kErrFunction);
    span[k] = MakeValue(ApplyFunction(span[k].code, span[k + 1].value));
    span[k + 1].kind = kTokenDeleted;
    ++k;
  }
  return 1;
}

int Factorial(Token& t, char* message) {
  double x = t.value.re;
  if (t.value.im != 0) return Fail(message, kErrFactorialComplex);
  // Whole to four decimal places counts as whole; NaN and infinities are not whole.
  double fraction = x - std::trunc(x);
  if (!(std::trunc(fraction * 10000.0) == 0.0)) return Fail(message, kErrFactorialDecimal);
  double n = std::trunc(x);
  if (n > kLargestFactorial) return Fail(message, kErrFactorialOverflow);
  double product = 1.0;
  for (double m = n; m >= 2.0; m -= 1.0) product *= m;
  t.value = Complex{product, 0.0};
  return 1;
}

// Postfix factorials; '3!!' applies twice to the same value.
int ReduceFactorials(Token* span, int& n, char* message) {
  for (int k = 0; k + 1 < n; ++k) {
    while (k + 1 < n && IsValue(span[k]) && span[k + 1].kind == '!') {
      if (!Factorial(span[k], message)) return 0;
      n = RemoveAt(span, k + 1);
    }
  }
  return 1;
}

// Juxtaposed values multiply, leftmost pair first.
void ReduceJuxtaposition(Token* span, int& n) {
  for (int k = 0; k + 1 < n; ++k) {
    while (k + 1 < n && IsValue(span[k]) && IsValue(span[k + 1])) {
      ComplexMultiply(span[k].value, span[k].value, span[k + 1].value);
      n = RemoveAt(span, k + 1);
    }
  }
}

using BinaryOperation = int (*)(Complex&, const Complex&, const Complex&);

// One kind of binary operator, leftmost first, strictly between the first and last position.
// After a reduction nothing of this kind is left before it, so the scan goes on from there.
int ReduceOperator(Token* span, int& n, char op, BinaryOperation apply, const char* error,
                   char* message) {
  for (int k = 1; k < n - 1; ++k) {
    if (span[k].kind != op) continue;
    if (!IsValue(span[k - 1]) || !IsValue(span[k + 1])) return Fail(message, error);
    Complex result;
    apply(result, span[k - 1].value, span[k + 1].value);
    span[k] = MakeValue(result);
    span[k - 1].kind = kTokenDeleted;
    span[k + 1].kind = kTokenDeleted;
    n = Compact(span);
    k -= 1;  // the result now stands at k - 1; the next candidate is at k or later
  }
  return 1;
}

// Minus, at any position but the last: binary after a value, unary elsewhere. The scan goes
// on from the result, which may be the left operand of the next minus ('-3-2').
int ReduceMinus(Token* span, int& n, char* message) {
  int k = 0;
  while (k < n - 1) {
    if (span[k].kind != '-') {
      ++k;
      continue;
    }
    if (!IsValue(span[k + 1])) return Fail(message, kErrSubtraction);
    Complex right = span[k + 1].value;
    span[k + 1].kind = kTokenDeleted;
    if (k > 0 && IsValue(span[k - 1])) {
      Complex result;
      ComplexSubtract(result, span[k - 1].value, right);
      span[k] = MakeValue(result);
      span[k - 1].kind = kTokenDeleted;
      --k;  // the difference will stand at k - 1
    } else {
      // 0 - part rather than -part: a zero part stays +0, so '(-8)^(1/3)' keeps the
      // principal root 1+j1.73205 instead of taking the argument -pi from a -0.
      span[k] = MakeValue(Complex{0.0 - right.re, 0.0 - right.im});
    }
    n = Compact(span);
  }
  return 1;
}

// The operators in their order of precedence; a kind the span does not hold is passed over.
int ReduceBinaryOperators(Token* span, int& n, KindSet kinds, char* message) {
  struct Operator {
    char op;
    BinaryOperation apply;
    const char* error;
  };
  static const Operator kOperators[] = {{'^', ComplexPower, kErrExponential},
                                        {'/', ComplexDivide, kErrDivision},
                                        {'*', ComplexMultiply, kErrMultiplication},
                                        {'+', ComplexAdd, kErrAddition}};
  for (const Operator& o : kOperators) {
    if (Holds(kinds, o.op) && !ReduceOperator(span, n, o.op, o.apply, o.error, message)) return 0;
  }
  return !Holds(kinds, '-') || ReduceMinus(span, n, message);
}

}  // namespace

int Evaluate(Token* span, char* message) {
  SetCurrentAngleMode(calculatorState.angleMode);
  Substitute(span);
  int n = Compact(span);
  if (!ReduceBrackets(span, n, message)) return 0;

  // Each pass below only turns tokens into values or deletes them, so the kinds found here
  // tell which passes can have work.
  KindSet kinds = 0;
  n = Compact(span, &kinds);
  if (Holds(kinds, kTokenFunction)) {
    if (!ReduceFunctions(span, n, message)) return 0;
    n = Compact(span);
  }
  if (Holds(kinds, '!') && !ReduceFactorials(span, n, message)) return 0;
  ReduceJuxtaposition(span, n);
  if (!ReduceBinaryOperators(span, n, kinds, message)) return 0;
  if (n == 1 && IsValue(span[0])) return 1;

  // Final stage: stray operators, factorial marks and functions are dropped; the values left
  // standing side by side multiply from left to right, as '*' between them would.
  for (int k = 0; k < n; ++k)
    if (!IsValue(span[k])) span[k].kind = kTokenDeleted;
  n = Compact(span);
  for (int k = 1; k < n; ++k) {
    ComplexMultiply(span[0].value, span[0].value, span[k].value);
    span[k].kind = kTokenDeleted;
  }
  Compact(span);
  return 1;
}

int SolveExpression(const char* text, Complex& result, char* message) {
  result = Complex{0.0, 0.0};
  Token tokens[kTokenCapacity];
  Tokenize(text, tokens, message);
  if (!Evaluate(tokens, message)) return 0;
  for (const Token* t = tokens; t->kind != kTokenEnd; ++t) {
    if (t->kind == kTokenNumber) {
      result = t->value;
      break;
    }
  }
  calculatorState.ans = result;
  return 1;
}
