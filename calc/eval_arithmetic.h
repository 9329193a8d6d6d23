// What the evaluator does to values, apart from where the values stand: constants, prefix
// functions, factorials and the binary operators. The live evaluation and the replay of a
// recorded graph program (eval_program.h) both compute through these, so they agree bit for bit.
#pragma once

#include <cstdint>

#include "calc/calculator_state.h"
#include "calc/token.h"

// The binary operations, in the order the evaluator reduces them; minus comes last.
enum class BinaryOp : uint8_t { Power, Divide, Multiply, Add, Subtract };

// The value of a constant token: pi, or a variable or ans read from state.
Complex ConstantValue(const CalculatorState& state, uint8_t code);

// A prefix function of a value, angles in the mode's unit (an unassigned number gives 0).
Complex ApplyFunction(uint8_t code, const Complex& z, AngleMode mode);

// z! into out, or 0 with the error text in message.
int Factorial(const Complex& z, Complex& out, char* message);

Complex ApplyBinary(BinaryOp op, const Complex& a, const Complex& b);

// Unary minus: 0 - part rather than -part, so that a zero part stays +0.
Complex Negated(const Complex& z);
