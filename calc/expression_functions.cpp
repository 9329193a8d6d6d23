/*
 * Keeps the table that ties a function's name, number, computation and look together, and answers
 * lookups in it by number. Small adapters bring the complex functions of other shapes to the one
 * signature that the table's pointers need. The table's order and its arc names are checked at
 * compile time, so a wrong entry stops the build.
 */
#include "calc/expression_functions.h"

#include <iterator>

namespace {

constexpr double kLogBase10 = 10.0;

int Exponential(Complex& out, const Complex& z, AngleMode) { return ComplexExp(out, z); }
int Log10(Complex& out, const Complex& z, AngleMode) { return ComplexLogBase(kLogBase10, out, z); }
int NaturalLog(Complex& out, const Complex& z, AngleMode) {
  return ComplexLogBase(kNaturalLogBase, out, z);
}
int Modulus(Complex& out, const Complex& z, AngleMode) {
  out = Complex{ComplexAbs(z), 0.0};
  return 1;
}
int Argument(Complex& out, const Complex& z, AngleMode mode) {
  out = Complex{ComplexArg(z, mode), 0.0};
  return 1;
}

// The position is not the number: 12 has no entry, so "abs" stands at index 12 with number 13.
// Lookups must therefore compare codes, not index the table.
constexpr ExpressionFunction kFunctions[] = {
    {"sin", 0, ComplexSin, FunctionLook::Angle},
    {"cos", 1, ComplexCos, FunctionLook::Angle},
    {"tan", 2, ComplexTan, FunctionLook::Angle},
    {"sinh", 3, ComplexSinh, FunctionLook::Angle},
    {"cosh", 4, ComplexCosh, FunctionLook::Angle},
    {"tanh", 5, ComplexTanh, FunctionLook::Angle},
    {"asin", 6, ComplexAsin, FunctionLook::Arc},
    {"acos", 7, ComplexAcos, FunctionLook::Arc},
    {"atan", 8, ComplexAtan, FunctionLook::Arc},
    {"log", 9, Log10, FunctionLook::Plain},
    {"ln", 10, NaturalLog, FunctionLook::Plain},
    {"exp", 11, Exponential, FunctionLook::Plain},
    {"abs", 13, Modulus, FunctionLook::Plain},
    {"arg", 14, Argument, FunctionLook::Plain},
};

constexpr bool SameText(const char* a, const char* b) {
  for (; *a != '\0' && *a == *b; ++a, ++b) {
  }
  // True only when both texts end together: "sin" against "sinh" stops at the zero and compares it
  // with 'h'.
  return *a == *b;
}

constexpr bool HasAngleFunctionNamed(const char* name) {
  for (const ExpressionFunction& f : kFunctions)
    if (f.look == FunctionLook::Angle && SameText(f.name, name)) return true;
  return false;
}

// The numbers rise, so that a number names one entry; an arc function's name is 'a' and the
// name of the function it inverts.
constexpr bool TableIsWellFormed() {
  for (size_t k = 1; k < std::size(kFunctions); ++k)
    if (kFunctions[k].code <= kFunctions[k - 1].code) return false;
  // "asin" passes because "sin" is an Angle entry. The typesetting relies on this when it prints
  // an arc function's name from its second character.
  for (const ExpressionFunction& f : kFunctions)
    if (f.look == FunctionLook::Arc && (f.name[0] != 'a' || !HasAngleFunctionNamed(f.name + 1)))
      return false;
  return true;
}
static_assert(TableIsWellFormed(), "function numbers rise; arc names are 'a' and another name");

}  // namespace

FunctionTable ExpressionFunctions() { return {std::begin(kFunctions), std::end(kFunctions)}; }

const ExpressionFunction* FunctionByCode(uint8_t code) {
  for (const ExpressionFunction& f : kFunctions)
    if (f.code == code) return &f;
  return nullptr;
}

const char* FunctionName(uint8_t code) {
  const ExpressionFunction* f = FunctionByCode(code);
  return f ? f->name : nullptr;
}
