// The functions of Calculator's expression language, one entry each: the name that the
// tokenizer matches and the typesetting prints, the function number that its tokens carry,
// what the evaluator computes and how the typesetting shows it. Numbers run from 0 to 14;
// 12 is not assigned.
#pragma once

#include <cstdint>

#include "complex/complex.h"

// How the typesetting shows a function.
enum class FunctionLook : uint8_t {
  Plain,  // its name
  Angle,  // its name, then the angle mark after its argument
  Arc,    // the name of the function it inverts (its own without the leading 'a'), a raised -1
};

struct ExpressionFunction {
  const char* name;
  uint8_t code;
  int (*evaluate)(Complex& out, const Complex& z, AngleMode mode);
  FunctionLook look;
};

// The entries, in order of function number.
struct FunctionTable {
  const ExpressionFunction* first;
  const ExpressionFunction* last;  // one past the final entry
  const ExpressionFunction* begin() const { return first; }
  const ExpressionFunction* end() const { return last; }
};
FunctionTable ExpressionFunctions();

// The function with this number; null for an unassigned number.
const ExpressionFunction* FunctionByCode(uint8_t code);

// The name the tokenizer matches and the typesetting prints for a function number; null for
// an unassigned number.
const char* FunctionName(uint8_t code);
