#include "calc/evaluator.h"

#include <cstdint>
#include <vector>

#include "calc/eval_arithmetic.h"
#include "calc/eval_program.h"
#include "real/fpu.h"

namespace {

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

// The passes below only decide, by the kinds of the tokens, which operation happens where;
// Values carries the operations out. LiveValues computes them; RecordingValues names each
// value by a register of an EvalProgram and records the operation instead.
struct LiveValues {
  const CalculatorState& state;

  void Substitute(Token& t) { t = MakeValue(ConstantValue(state, t.code)); }
  void Function(Token& f, const Token& argument) {
    f = MakeValue(ApplyFunction(f.code, argument.value, state.angleMode));
  }
  int Factorial(Token& t, char* message) { return ::Factorial(t.value, t.value, message); }
  void Binary(BinaryOp op, Token& out, const Token& a, const Token& b) {
    out = MakeValue(ApplyBinary(op, a.value, b.value));
  }
  void Negate(Token& out, const Token& a) { out = MakeValue(Negated(a.value)); }
};

struct RecordingValues {
  const CalculatorState& state;
  EvalProgram& program;

  static int RegisterOf(const Token& t) { return static_cast<int>(t.value.re); }
  static Token Named(int reg) { return MakeValue(Complex{static_cast<double>(reg), 0.0}); }

  int NewRegister(const Complex& v) {
    program.registers.push_back(v);
    return static_cast<int>(program.registers.size()) - 1;
  }
  Token Record(ProgramStep step, uint8_t code, int a, int b) {
    const int out = NewRegister(Complex{0.0, 0.0});
    program.operations.push_back(ProgramOperation{step, code, a, b, out});
    return Named(out);
  }

  void Substitute(Token& t) {
    if (t.code != kConstX) {
      t = Named(NewRegister(ConstantValue(state, t.code)));
      return;
    }
    if (program.xRegister < 0) program.xRegister = NewRegister(Complex{0.0, 0.0});
    t = Named(program.xRegister);
  }
  void Function(Token& f, const Token& argument) {
    f = Record(ProgramStep::Function, f.code, RegisterOf(argument), 0);
  }
  int Factorial(Token& t, char*) {
    t = Record(ProgramStep::Factorial, 0, RegisterOf(t), 0);
    return 1;
  }
  void Binary(BinaryOp op, Token& out, const Token& a, const Token& b) {
    out = Record(ProgramStep::Binary, static_cast<uint8_t>(op), RegisterOf(a), RegisterOf(b));
  }
  void Negate(Token& out, const Token& a) { out = Record(ProgramStep::Negate, 0, RegisterOf(a), 0); }
};

template <typename Values>
int EvaluateSpan(Values& values, Token* span, char* message);

template <typename Values>
void Substitute(Values& values, Token* span) {
  for (Token* t = span; t->kind != kTokenEnd; ++t) {
    if (t->kind == kTokenConstant) {
      values.Substitute(*t);
    } else if (t->kind == kTokenMarker) {
      t->kind = kTokenDeleted;
    }
  }
}

// Brackets, innermost first: each pair's contents are evaluated as a span of their own and
// joined back. The span may hold deleted slots; its length does not change here. A pair's
// contents hold no brackets, so every pair removes one '(' and one ')': the counts are compared
// once, and the first ')' only ever moves on, so one forward scan finds each in turn.
template <typename Values>
int ReduceBrackets(Values& values, Token* span, int n, char* message) {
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
    if (!EvaluateSpan(values, span + open + 1, message)) return 0;
    for (int k = open; k <= close; ++k)
      if (span[k].kind == kTokenEnd) span[k].kind = kTokenDeleted;
  }
  return 1;
}

// Prefix functions, applied to the one value that follows. A single left-to-right pass does
// what restarting at the first position after every application does: no function is left
// before the one just applied.
template <typename Values>
int ReduceFunctions(Values& values, Token* span, int n, char* message) {
  for (int k = 0; k + 1 < n; ++k) {
    if (span[k].kind != kTokenFunction) continue;
    if (!IsValue(span[k + 1])) return Fail(message, kErrFunction);
    values.Function(span[k], span[k + 1]);
    span[k + 1].kind = kTokenDeleted;
    ++k;
  }
  return 1;
}

// Postfix factorials; '3!!' applies twice to the same value.
template <typename Values>
int ReduceFactorials(Values& values, Token* span, int& n, char* message) {
  for (int k = 0; k + 1 < n; ++k) {
    while (k + 1 < n && IsValue(span[k]) && span[k + 1].kind == '!') {
      if (!values.Factorial(span[k], message)) return 0;
      n = RemoveAt(span, k + 1);
    }
  }
  return 1;
}

// Juxtaposed values multiply, leftmost pair first.
template <typename Values>
void ReduceJuxtaposition(Values& values, Token* span, int& n) {
  for (int k = 0; k + 1 < n; ++k) {
    while (k + 1 < n && IsValue(span[k]) && IsValue(span[k + 1])) {
      values.Binary(BinaryOp::Multiply, span[k], span[k], span[k + 1]);
      n = RemoveAt(span, k + 1);
    }
  }
}

// One kind of binary operator, leftmost first, strictly between the first and last position.
// After a reduction nothing of this kind is left before it, so the scan goes on from there.
template <typename Values>
int ReduceOperator(Values& values, Token* span, int& n, char op, BinaryOp operation,
                   const char* error, char* message) {
  for (int k = 1; k < n - 1; ++k) {
    if (span[k].kind != op) continue;
    if (!IsValue(span[k - 1]) || !IsValue(span[k + 1])) return Fail(message, error);
    values.Binary(operation, span[k], span[k - 1], span[k + 1]);
    span[k - 1].kind = kTokenDeleted;
    span[k + 1].kind = kTokenDeleted;
    n = Compact(span);
    k -= 1;  // the result now stands at k - 1; the next candidate is at k or later
  }
  return 1;
}

// Minus, at any position but the last: binary after a value, unary elsewhere. The scan goes
// on from the result, which may be the left operand of the next minus ('-3-2').
template <typename Values>
int ReduceMinus(Values& values, Token* span, int& n, char* message) {
  int k = 0;
  while (k < n - 1) {
    if (span[k].kind != '-') {
      ++k;
      continue;
    }
    if (!IsValue(span[k + 1])) return Fail(message, kErrSubtraction);
    const Token right = span[k + 1];
    span[k + 1].kind = kTokenDeleted;
    if (k > 0 && IsValue(span[k - 1])) {
      values.Binary(BinaryOp::Subtract, span[k], span[k - 1], right);
      span[k - 1].kind = kTokenDeleted;
      --k;  // the difference will stand at k - 1
    } else {
      // 0 - part rather than -part: a zero part stays +0, so '(-8)^(1/3)' keeps the
      // principal root 1+j1.73205 instead of taking the argument -pi from a -0.
      values.Negate(span[k], right);
    }
    n = Compact(span);
  }
  return 1;
}

// The operators in their order of precedence; a kind the span does not hold is passed over.
template <typename Values>
int ReduceBinaryOperators(Values& values, Token* span, int& n, KindSet kinds, char* message) {
  struct Operator {
    char op;
    BinaryOp operation;
    const char* error;
  };
  static const Operator kOperators[] = {{'^', BinaryOp::Power, kErrExponential},
                                        {'/', BinaryOp::Divide, kErrDivision},
                                        {'*', BinaryOp::Multiply, kErrMultiplication},
                                        {'+', BinaryOp::Add, kErrAddition}};
  for (const Operator& o : kOperators) {
    if (Holds(kinds, o.op) &&
        !ReduceOperator(values, span, n, o.op, o.operation, o.error, message)) {
      return 0;
    }
  }
  return !Holds(kinds, '-') || ReduceMinus(values, span, n, message);
}

template <typename Values>
int EvaluateSpan(Values& values, Token* span, char* message) {
  Substitute(values, span);
  int n = Compact(span);
  if (!ReduceBrackets(values, span, n, message)) return 0;

  // Each pass below only turns tokens into values or deletes them, so the kinds found here
  // tell which passes can have work.
  KindSet kinds = 0;
  n = Compact(span, &kinds);
  if (Holds(kinds, kTokenFunction)) {
    if (!ReduceFunctions(values, span, n, message)) return 0;
    n = Compact(span);
  }
  if (Holds(kinds, '!') && !ReduceFactorials(values, span, n, message)) return 0;
  ReduceJuxtaposition(values, span, n);
  if (!ReduceBinaryOperators(values, span, n, kinds, message)) return 0;
  if (n == 1 && IsValue(span[0])) return 1;

  // Final stage: stray operators, factorial marks and functions are dropped; the values left
  // standing side by side multiply from left to right, as '*' between them would.
  for (int k = 0; k < n; ++k)
    if (!IsValue(span[k])) span[k].kind = kTokenDeleted;
  n = Compact(span);
  for (int k = 1; k < n; ++k) {
    values.Binary(BinaryOp::Multiply, span[0], span[0], span[k]);
    span[k].kind = kTokenDeleted;
  }
  Compact(span);
  return 1;
}

}  // namespace

const Token* FirstValue(const Token* tokens) {
  for (const Token* t = tokens; t->kind != kTokenEnd; ++t)
    if (IsValue(*t)) return t;
  return nullptr;
}

int Evaluate(const CalculatorState& state, Token* span, char* message) {
  EXPECT_DOUBLE_PRECISION();
  LiveValues values{state};
  return EvaluateSpan(values, span, message);
}

void RecordEvaluation(const CalculatorState& state, const Token* tokens, EvalProgram& program) {
  program = EvalProgram{};
  // A copy whose values are registers: each literal gets one, holding its value.
  RecordingValues values{state, program};
  std::vector<Token> work;
  for (int k = 0; k < kTokenCapacity - 1 && tokens[k].kind != kTokenEnd; ++k) {
    const Token& t = tokens[k];
    work.push_back(IsValue(t) ? RecordingValues::Named(values.NewRegister(t.value)) : t);
  }
  work.push_back(Token{{0.0, 0.0}, 0, kTokenEnd});
  char message[kEvalMessageSize] = "";
  if (!EvaluateSpan(values, work.data(), message)) {
    CopyMessage(program.failure, message);
    return;
  }
  const Token* value = FirstValue(work.data());
  program.result = value ? RecordingValues::RegisterOf(*value) : -1;
}

int SolveExpression(CalculatorState& state, const char* text, Complex& result, char* message) {
  result = Complex{0.0, 0.0};
  Token tokens[kTokenCapacity];
  Tokenize(text, tokens, message);
  if (!Evaluate(state, tokens, message)) return 0;
  if (const Token* value = FirstValue(tokens)) result = value->value;
  state.ans = result;
  return 1;
}
