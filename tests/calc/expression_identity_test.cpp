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
#include "expression_writer.h"

namespace {

constexpr int kExpressions = 3000;
constexpr int kDepth = 3;

// What the suite computes with its own functions alone today: values that stay real and not
// negative, so that the polar products meet only the angle 0; logarithms of 1 + a value.
const Vocabulary kNonNegativeReals{
    {"sinh", "cosh", "tanh", "exp", "abs", "ln(1+", "log(1+"},
    {"+", "*", "/", "^"},
    {"pi", "x", "a"},
    false};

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
    Complex ans;
    std::string answer =
        SolveText(writer.Expression(kDepth), k % 2 ? RadianMode : DegreeMode, &ans);
    texts.AddText(answer.c_str());
    for (double part : {ans.re, ans.im}) {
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
  EXPECT_EQ(Hex(h.bits), Hex(0x79626f65555aeeecull));
  EXPECT_EQ(Hex(h.texts), Hex(0x1bcddd00fbd60850ull));
}

}  // namespace
