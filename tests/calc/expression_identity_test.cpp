// Every build gives the same answers: seeded streams of random expressions are solved as the
// Solve command solves them, and the answer texts, or the bits of the results, hash to the
// values recorded here, on the 64-bit host, under Wine and with x87 arithmetic alike.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "calc_test_support.h"
#include "tests/complex/real_function_cases.h"

namespace {

constexpr int kExpressions = 3000;
constexpr int kDepth = 3;

// What the expressions are made of.
struct Vocabulary {
  std::vector<const char*> functions;
  std::vector<const char*> operators;
  std::vector<const char*> constants;
  bool signedAndComplexNumbers;  // j-numbers and complex sums besides positive real numbers
};

// What the suite computes with its own functions alone today: values that stay real and not
// negative, so that the polar products meet only the angle 0; logarithms of 1 + a value.
const Vocabulary kNonNegativeReals{
    {"sinh", "cosh", "tanh", "exp", "abs", "ln(1+", "log(1+"},
    {"+", "*", "/", "^"},
    {"pi", "x", "a"},
    false};

// The whole language: every function and operator, signed and complex numbers, the constants
// and variables (ans carries each answer into the next expression).
const Vocabulary kWholeLanguage{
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

 private:
  unsigned Pick(size_t n) { return static_cast<unsigned>(stream_.Next() % n); }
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

// The answers of a stream of expressions, alternately in degree and radian mode: the hash of
// their texts and the hash of their values' bits (every NaN alike), and how many were plain
// finite numbers.
struct StreamHashes {
  uint64_t texts;
  uint64_t bits;
  int finite;
};

StreamHashes SolveStream(const Vocabulary& words, uint64_t seed) {
  ExpressionWriter writer(words, seed);
  ResultHash texts;
  ResultHash bits;
  int finite = 0;
  for (int k = 0; k < kExpressions; ++k) {
    std::string answer = SolveText(writer.Expression(kDepth), k % 2 ? RadianMode : DegreeMode);
    texts.AddText(answer.c_str());
    for (double part : {calculatorState.ans.re, calculatorState.ans.im}) {
      bits.Add(std::isnan(part) ? NAN : part);
    }
    if (answer.find_first_of("infaER") == std::string::npos) ++finite;
  }
  return {texts.value, bits.value, finite};
}

std::string Hex(uint64_t v) {
  char text[32];
  std::snprintf(text, sizeof text, "0x%016" PRIx64, v);
  return text;
}

// The answers agree to the last bit, and so do their texts: every real function behind the
// language is the suite's own, so no build's C library has a say.
TEST(ExpressionIdentity, AnswersAreTheSameOnEveryBuild) {
  StreamHashes h = SolveStream(kNonNegativeReals, 20261217);
  EXPECT_GT(h.finite, kExpressions / 2);
  EXPECT_EQ(Hex(h.bits), Hex(0x77f680853090b975ull));
  EXPECT_EQ(Hex(h.texts), Hex(0x1dacdb7387eff8eeull));
}

// The same for the whole language, huge angles of sin, cos and tan included.
TEST(ExpressionIdentity, TheWholeLanguageGivesTheSameAnswersOnEveryBuild) {
  StreamHashes h = SolveStream(kWholeLanguage, 20261216);
  EXPECT_GT(h.finite, kExpressions / 3);
  EXPECT_EQ(Hex(h.bits), Hex(0x6f501633c5c2dc8cull));
  EXPECT_EQ(Hex(h.texts), Hex(0x1bcddd00fbd60850ull));
}

}  // namespace
