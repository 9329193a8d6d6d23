#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "calc/token.h"
#include "calc_test_support.h"

namespace {

struct TokenCase {
  const char* text;
  const char* kinds;  // KindString of the result
  bool warns;
};

TEST(Tokenize, SplitsLinesAsTheNameRulesSay) {
  const TokenCase cases[] = {
      {"", "", false},
      {"   ", "", false},
      {"sin30", "a01", false},
      {"sinh2", "a31", false},
      {"asinh", "a6", false},  // asin, then a skipped h
      {"a cos", "c250a1", false},
      {"acos", "a7", false},
      {"ab", "c250c251", false},
      {"abs", "a13", false},
      {"ex", "c254c240", false},
      {"exp", "a11", false},
      {"arg ans", "a14c239", false},
      {"cosh cos c", "a4a1c252", false},
      {"log ln tan tanh atan", "a9a10a2a5a8", false},
      {"y=2x+1", "m1c240+1", false},
      {"2y", "1", false},
      {"2pi", "1c0", false},
      {"pii", "c01", false},
      {"1e+5", "1", false},
      {"1+e5", "1+c2541", false},
      {"5e-3x", "1c240", false},
      {"2exp(1)", "1c240(1)", false},
      {"()/*+-^!", "()/*+-^!", false},
      {"ghkmnoqrstuvwz=#$", "", false},
      {"3j", "1", true},
      {"j3", "1", false},
      {"3.j", "1", false},
      {"j", "1", false},
      {"3+j4", "1+1", false},
      {"SIN 30", "1", false},  // upper case is not recognised
  };
  for (const TokenCase& c : cases) {
    Token tokens[kTokenCapacity];
    char message[kEvalMessageSize] = "";
    EXPECT_EQ(Tokenize(c.text, tokens, message), 1);
    EXPECT_EQ(KindString(tokens), c.kinds) << '"' << c.text << '"';
    EXPECT_EQ(message[0] != 0, c.warns) << '"' << c.text << '"';
  }
}

TEST(Tokenize, NumbersCarryTheirValues) {
  struct {
    const char* text;
    Complex value;
  } cases[] = {{"2e3", {2000, 0}}, {"2e", {2, 0}}, {"3j", {0, 3}}, {"3.j", {0, 3}},
               {"j", {0, 1}},      {"1e+5", {100000, 0}}, {".5", {0.5, 0}}, {"i2.5", {0, 2.5}}};
  for (const auto& c : cases) {
    Token tokens[kTokenCapacity];
    char message[kEvalMessageSize] = "";
    Tokenize(c.text, tokens, message);
    ASSERT_EQ(tokens[0].kind, kTokenNumber) << c.text;
    EXPECT_EQ(tokens[0].value.re, c.value.re) << c.text;
    EXPECT_EQ(tokens[0].value.im, c.value.im) << c.text;
    EXPECT_EQ(tokens[1].kind, kTokenEnd);
  }
}

TEST(Tokenize, TheWarningIsTheOnlyMessageAndStays) {
  Token tokens[kTokenCapacity];
  char message[kEvalMessageSize] = "keep";
  Tokenize("2+3", tokens, message);
  EXPECT_STREQ(message, "keep");
  Tokenize("1+3j", tokens, message);
  EXPECT_STREQ(message, "TOKEN WARNING\nPostfix complex detected, Use prefix");
  EXPECT_EQ(std::strlen(kPostfixWarning) + 1, static_cast<size_t>(kEvalMessageSize));
}

// A message buffer is filled to its last byte at most: a text that would not fit is cut and
// still ended, one that fits exactly is copied whole.
TEST(Message, CopyStaysInsideTheBuffer) {
  const std::string exact(kEvalMessageSize - 1, 'x');
  const std::string longer(3 * kEvalMessageSize, 'y');
  for (const std::string& text : {exact, longer}) {
    char buffer[kEvalMessageSize + 8];
    std::memset(buffer, '#', sizeof buffer);
    CopyMessage(buffer, text.c_str());
    EXPECT_EQ(std::string(buffer), text.substr(0, kEvalMessageSize - 1));
    EXPECT_EQ(std::string(buffer + kEvalMessageSize, 8), std::string(8, '#'));
  }
  EXPECT_TRUE(FitsMessage(exact.c_str()));
  EXPECT_FALSE(FitsMessage(longer.c_str()));
}

TEST(Tokenize, LongInputsStayInsideTheArray) {
  // The longest line: one token per character, plus the end token.
  std::string operators(kMaxExpressionLength, '+');
  std::vector<Token> tokens(kTokenCapacity);
  char message[kEvalMessageSize] = "";
  Tokenize(operators.c_str(), tokens.data(), message);
  EXPECT_EQ(tokens[kTokenCapacity - 1].kind, kTokenEnd);

  std::string digits(255, '1');
  Tokenize(digits.c_str(), tokens.data(), message);
  EXPECT_EQ(KindString(tokens.data()), "1");
  EXPECT_DOUBLE_EQ(tokens[0].value.re, 1.1111111111111111e254);

  // A caller that breaks the length rule gets a cut line, never an overrun.
  std::string tooLong(3 * kTokenCapacity, '(');
  Tokenize(tooLong.c_str(), tokens.data(), message);
  EXPECT_EQ(tokens[kTokenCapacity - 1].kind, kTokenEnd);
}

// Function numbers as the token model gives them: 3 is sinh, 14 is arg, 12 is not assigned.
TEST(Tokenize, FunctionNamesAreTheTypesetNames) {
  EXPECT_STREQ(FunctionName(3), "sinh");
  EXPECT_STREQ(FunctionName(14), "arg");
  EXPECT_EQ(FunctionName(12), nullptr);
}

// The table holds the token model's functions, numbers and names exactly, and each name, read
// on its own, is one token of its own function: no other name of the language hides it.
TEST(Tokenize, EveryFunctionOfTheTableReadsAsItsOwnNumber) {
  const std::vector<std::pair<int, std::string>> model = {
      {0, "sin"},  {1, "cos"},  {2, "tan"},  {3, "sinh"},  {4, "cosh"},  {5, "tanh"},
      {6, "asin"}, {7, "acos"}, {8, "atan"}, {9, "log"},   {10, "ln"},   {11, "exp"},
      {13, "abs"}, {14, "arg"}};
  std::vector<std::pair<int, std::string>> table;
  for (const ExpressionFunction& f : ExpressionFunctions()) {
    table.emplace_back(f.code, f.name);
    EXPECT_EQ(FunctionByCode(f.code), &f) << f.name;
    Token tokens[kTokenCapacity];
    char message[kEvalMessageSize] = "";
    Tokenize(f.name, tokens, message);
    EXPECT_EQ(KindString(tokens), "a" + std::to_string(f.code)) << f.name;
  }
  EXPECT_EQ(table, model);
  for (int code : {12, 15, 255}) EXPECT_EQ(FunctionByCode(static_cast<uint8_t>(code)), nullptr);
}

}  // namespace
