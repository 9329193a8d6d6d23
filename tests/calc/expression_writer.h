// Random expressions of the calculator's language from a seeded stream, for tests that run
// many of them through two computations that must agree.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/real/real_function_cases.h"

// What the expressions are made of.
struct Vocabulary {
  std::vector<const char*> functions;
  std::vector<const char*> operators;
  std::vector<const char*> constants;
  bool signedAndComplexNumbers;  // j-numbers and complex sums besides positive real numbers
};

// The whole language: every function and operator, signed and complex numbers, the constants
// and variables (ans carries each answer into the next expression).
inline const Vocabulary kWholeLanguage{
    {"sin", "cos", "tan", "asin", "acos", "atan", "sinh", "cosh", "tanh", "exp", "ln", "log",
     "abs", "arg"},
    {"+", "-", "*", "/", "^"},
    {"pi", "x", "a", "b", "e", "ans"},
    true};

class ExpressionWriter {
 public:
  ExpressionWriter(const Vocabulary& words, uint64_t seed) : words_(words), stream_{seed} {}

  std::string Expression(int depth) {
    unsigned choice = Pick(depth > 0 ? 10 : 4);
    if (choice < 3) return Number();
    if (choice == 3) return Choose(words_.constants);
    if (choice < 6) {
      std::string name = Choose(words_.functions);
      if (name.back() != '+') name += "(";
      return name + Expression(depth - 1) + ")";
    }
    if (choice == 6) return "(" + std::to_string(Pick(12)) + ")!";
    std::string op = Choose(words_.operators);
    return "(" + Expression(depth - 1) + op + Expression(depth - 1) + ")";
  }

  // A number below n from the stream.
  unsigned Pick(size_t n) { return static_cast<unsigned>(stream_.Next() % n); }

 private:
  const char* Choose(const std::vector<const char*>& from) { return from[Pick(from.size())]; }

  // Whole, decimal, very large, very small (down to subnormal), imaginary and complex numbers.
  std::string Number() {
    char text[64];
    unsigned whole = Pick(100);
    unsigned fraction = Pick(1000);
    unsigned exponent = 100 + Pick(208);
    switch (Pick(words_.signedAndComplexNumbers ? 6 : 4)) {
      case 0: std::snprintf(text, sizeof text, "%u", whole); break;
      case 1: std::snprintf(text, sizeof text, "%u.%u", whole, fraction); break;
      case 2: std::snprintf(text, sizeof text, "%u.%ue%u", whole % 10, fraction, exponent); break;
      case 3: std::snprintf(text, sizeof text, "%u.%ue-%u", whole % 10, fraction, exponent + 12); break;
      case 4: std::snprintf(text, sizeof text, "j%u.%u", whole, fraction % 10); break;
      default: std::snprintf(text, sizeof text, "(%u+j%u)", whole % 50, fraction % 50); break;
    }
    return text;
  }

  const Vocabulary& words_;
  ArgumentStream stream_;
};
