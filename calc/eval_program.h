// A recorded evaluation: the operations that Evaluate performs on one token array, in its
// order, with the values named by registers instead of standing in tokens. Which operations
// run, and on what, depends only on the kinds of the tokens, never on the values: the passes
// look at kinds alone, and the one operation that can fail on a value, the factorial, is
// recorded as an operation that may fail; a failure met while recording ends the program. So
// one recording, replayed with another x, computes exactly what Evaluate computes on a fresh
// copy of the array with that x, and fails where and how it fails. The graph plot records once
// and replays for every sample.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/eval_arithmetic.h"
#include "calc/token.h"

enum class ProgramStep : uint8_t {
  Function,   // out = ApplyFunction (code, a)
  Factorial,  // out = a!, or the evaluation fails
  Binary,     // out = ApplyBinary (op, a, b)
  Negate,     // out = Negated (a)
};

struct ProgramOperation {
  ProgramStep step;
  uint8_t code;  // function number, or the BinaryOp
  int a;
  int b;
  int out;
};

struct EvalProgram {
  std::vector<Complex> registers;  // literals and constants hold their values from the start
  std::vector<ProgramOperation> operations;
  int xRegister = -1;              // the register that holds x, or -1 when x is not used
  int result = -1;                 // the register of the value left, or -1 when none is left
  char failure[kEvalMessageSize] = "";  // when not empty, the text the evaluation fails with
                                        // after the operations
};

// Records the evaluation of tokens (not changed) with the variables and ans of state; x gets a
// register of its own. Always succeeds: a failure is recorded as the program's end.
void RecordEvaluation(const CalculatorState& state, const Token* tokens, EvalProgram& program);

// Runs the program with x in its register and angles in mode's unit (that of the state it was
// recorded with, for what Evaluate gives). Returns 1 with the value left in result (hasResult
// 0 when none is left), or 0 with the error text in message.
int RunEvalProgram(EvalProgram& program, const Complex& x, AngleMode mode, Complex& result,
                   int& hasResult, char* message);
