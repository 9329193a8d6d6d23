/*
 * Tests the expression engine from text to answer. The table cases go through SolveText, which
 * starts each from a fresh state, so their order does not matter; the tests of SolveExpression
 * keep one state across calls to see what carries over. The last test feeds in pseudo-random lines
 * and compares SolveExpression with a separate Tokenize and Evaluate run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "calc_test_support.h"

namespace {

struct SolveCase {
  const char* text;
  const char* answer;  // FormatComplex of the result, or "ERROR: " and the message
  // Rows that name no mode run in degrees.
  AngleMode mode = DegreeMode;
};

// GoogleTest finds this by argument type and uses it to name a case; without it, a failing
// parameter would be shown as raw bytes.
void PrintTo(const SolveCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class Solve : public testing::TestWithParam<SolveCase> {};

// Compares displayed text, so rounding in the last bits does not matter. The rows pin down this
// language's own grouping: "5-3+2" is 5-(3+2) = 0, "2^3^2" is (2^3)^2 = 64, and "2^3 4" is 2^(3*4)
// = 4096 because factors written side by side are multiplied before the power is taken.
TEST_P(Solve, GivesTheAnswerText) {
  const SolveCase& c = GetParam();
  EXPECT_EQ(SolveText(c.text, c.mode), c.answer) << '"' << c.text << '"';
}

// Precedence and the odd corners of the language, from the start-up state (every variable 1).
INSTANTIATE_TEST_SUITE_P(Precedence, Solve, testing::Values(
    SolveCase{"", "0"}, SolveCase{"   ", "0"}, SolveCase{"1+2", "3"},
    SolveCase{"-5", "-5"}, SolveCase{"-3-2", "-5"}, SolveCase{"-(3+j4)", "-3-j4"},
    SolveCase{"5-3+2", "0"}, SolveCase{"8/2*4", "16"}, SolveCase{"2*3/4", "1.5"},
    SolveCase{"2^3^2", "64"}, SolveCase{"-3+2", "-5"}, SolveCase{"9-4-2", "3"},
    SolveCase{"2(3+4)", "14"}, SolveCase{"2^3 4", "4096"}, SolveCase{"2^3!", "64"},
    SolveCase{"3!!", "720"}, SolveCase{"170!", "7.25742e+306"}, SolveCase{"(0-3)!", "1"},
    SolveCase{"0!", "1"}, SolveCase{"2.00001!", "2"}, SolveCase{"5!", "120"},
    SolveCase{"2()3", "6"}, SolveCase{"(2)(3)", "6"}, SolveCase{"()", "0"},
    SolveCase{"((2))", "2"}, SolveCase{"(1+(2*(3+4)))", "15"}, SolveCase{"2 3", "6"},
    SolveCase{"5+", "5"}, SolveCase{"*5", "5"}, SolveCase{"5sin", "5"}, SolveCase{"sin", "0"},
    SolveCase{"y=2x+1", "3"}, SolveCase{"7sin 30", "3.5"}, SolveCase{"sin(-30)", "0.5"},
    SolveCase{"sin 2x", "0.0348995"}, SolveCase{"2*(-3)", "-6"}, SolveCase{"2y", "2"},
    SolveCase{"a+b+c+d+e+f+x", "7"}, SolveCase{"ans", "0"}, SolveCase{"pi", "3.14159"},
    SolveCase{"2pi", "6.28319"}, SolveCase{"3+j4", "3+j4"}, SolveCase{"3j", "j3"},
    SolveCase{"j*j", "-1"}, SolveCase{"(-2)*3", "-6"}, SolveCase{"(-8)^(1/3)", "1+j1.73205"},
    SolveCase{"2^(0-1)", "2"}, SolveCase{"2^j", "2"}, SolveCase{"0^0", "1"},
    SolveCase{"1/0", "inf-jnan"}, SolveCase{"abs(3+j4)", "5"}, SolveCase{"arg j", "90"},
    SolveCase{"log 100", "2"}, SolveCase{"log(-100)", "2"}, SolveCase{"ln 1", "0"},
    SolveCase{"exp(j pi)", "-1"}, SolveCase{"asin 0.5", "30"}, SolveCase{"acos 0.5", "60"},
    SolveCase{"asin 2", "nan"}, SolveCase{"sinh 57.29577951", "1.1752"},
    SolveCase{"sin x^2", "0.000304586"}, SolveCase{"2exp(1)", "2"}, SolveCase{"1e5+3", "100003"},
    SolveCase{"sin(pi/6)", "0.5", RadianMode}, SolveCase{"arg j", "1.5708", RadianMode},
    SolveCase{"sin(pi/6)", "0.5", ComplexMode}, SolveCase{"sin 30", "-0.988032", RadianMode},
    SolveCase{"(-2)!", "1"}, SolveCase{"-2!", "-2"}, SolveCase{"!3 4", "12"},
    SolveCase{"2-", "2"}, SolveCase{"(2*)3", "6"}, SolveCase{"(3)-(2)", "1"}, SolveCase{"4/2/2", "1"}));

// Every failure and its text.
INSTANTIATE_TEST_SUITE_P(Errors, Solve, testing::Values(
    SolveCase{"(2", "ERROR: Bracket Mismatch"}, SolveCase{"2)", "ERROR: Bracket Mismatch"},
    SolveCase{")2(", "ERROR: Bracket Mismatch"}, SolveCase{"(2))((3)", "ERROR: Bracket Mismatch"},
    SolveCase{")(", "ERROR: Bracket Mismatch"}, SolveCase{"((1)))(", "ERROR: Bracket Mismatch"},
    SolveCase{"sin+1", "ERROR: Function(1) Error"},
    SolveCase{"sin sin 30", "ERROR: Function(1) Error"},
    SolveCase{"171!", "ERROR: Factorials Error : Overflow"},
    SolveCase{"300000!", "ERROR: Factorials Error : Overflow"},
    SolveCase{"1e300!", "ERROR: Factorials Error : Overflow"},
    SolveCase{"2.5!", "ERROR: Factorials Error : Decimal Input"},
    SolveCase{"(1/0)!", "ERROR: Factorials Error : Complex Input"},
    SolveCase{"(0-1/0)!", "ERROR: Factorials Error : Complex Input"},
    SolveCase{"j!", "ERROR: Factorials Error : Complex Input"},
    SolveCase{"2^-1", "ERROR: Exponentials Error"}, SolveCase{"2/*3", "ERROR: Division Error"},
    SolveCase{"2*-3", "ERROR: Multiplication Error"}, SolveCase{"5+-3", "ERROR: Addition Error"},
    SolveCase{"5--3", "ERROR: Subtraction Error"}, SolveCase{"--3", "ERROR: Subtraction Error"},
    SolveCase{"(2*3", "ERROR: Bracket Mismatch"}));

TEST(SolveExpression, UpdatesAnsOnlyOnSuccess) {
  CalculatorState state = StartUpState();
  char message[kEvalMessageSize] = "";
  Complex result;
  ASSERT_EQ(SolveExpression(state, "2+j3", result, message), 1);
  // Works only if the first call stored its result: ans = 2+j3 doubled is 4+j6.
  ASSERT_EQ(SolveExpression(state, "ans*2", result, message), 1);
  EXPECT_NEAR(result.re, 4, 1e-12);
  EXPECT_NEAR(result.im, 6, 1e-12);
  const Complex before = state.ans;
  // A failure returns 0, fills in the message and zeroes the result, but ans keeps the value of
  // the last success.
  EXPECT_EQ(SolveExpression(state, "(2", result, message), 0);
  EXPECT_STREQ(message, "Bracket Mismatch");
  EXPECT_EQ(result.re, 0);
  EXPECT_EQ(result.im, 0);
  EXPECT_EQ(state.ans.re, before.re);
  EXPECT_EQ(state.ans.im, before.im);
  // An empty line counts as a success with the value 0, so it does replace ans.
  ASSERT_EQ(SolveExpression(state, "", result, message), 1);
  EXPECT_EQ(state.ans.re, 0);
}

TEST(SolveExpression, ReadsTheVariables) {
  CalculatorState state = StartUpState();
  state.x = {3, 0};
  state.a = {2, 0};
  state.b = {2, 0};
  char message[kEvalMessageSize] = "";
  Complex result;
  // Side-by-side factors are joined before the power: with x = 3 this is (2*3)^2 = 36, not 18. In
  // the same way 2ab^2 below is (2*2*2)^2 = 64.
  SolveExpression(state, "2x^2", result, message);
  EXPECT_NEAR(result.re, 36, 1e-9);
  SolveExpression(state, "2ab^2", result, message);
  EXPECT_NEAR(result.re, 64, 1e-9);
  // A y in the text is not read as a variable: although y is 5, "2y" gives 2.
  state.y = {5, 0};
  SolveExpression(state, "2y", result, message);
  EXPECT_EQ(result.re, 2);
}

TEST(Evaluate, ReducesInPlaceAndLeavesOneValue) {
  CalculatorState state = StartUpState();
  Token tokens[kTokenCapacity];
  char message[kEvalMessageSize] = "";
  // The "y=" adds nothing to the value, and the adjoining brackets multiply: (1+2)(3) is 9.
  Tokenize("y=(1+2)(3)", tokens, message);
  ASSERT_EQ(Evaluate(state, tokens, message), 1);
  // The whole array has shrunk to a single number token, with its value in the first place.
  EXPECT_EQ(KindString(tokens), "1");
  EXPECT_DOUBLE_EQ(tokens[0].value.re, 9);
  // Evaluating does not touch ans: the graph plot relies on it.
  EXPECT_EQ(state.ans.re, 0);
}

// Compares bit patterns because the answers may be NaN, which is unequal to itself under ==. It is
// also stricter, telling 0 from -0.
bool SameBits(const Complex& a, const Complex& b) {
  return std::memcmp(&a.re, &b.re, sizeof a.re) == 0 && std::memcmp(&a.im, &b.im, sizeof a.im) == 0;
}

// Any bytes at all, up to the longest line, evaluate without overrunning the array (the
// sanitizers check the accesses), and every line either fails with one of the ten error texts,
// leaving ans alone, or leaves at most one value, the one that tokenizing and evaluating the
// line step by step leaves, which becomes ans. A fixed seed keeps failures reproducible.
TEST(Evaluate, SurvivesArbitraryInput) {
  // The complete set of messages a failed line may give; any other text, or an empty one, fails
  // the test.
  const std::set<std::string> errors = {
      kErrBracketMismatch,   kErrFunction,  kErrFactorialComplex, kErrFactorialDecimal,
      kErrFactorialOverflow, kErrExponential, kErrDivision,        kErrMultiplication,
      kErrAddition,          kErrSubtraction};
  std::mt19937 random(20261216);
  // Characters the language uses, so that these lines get further into the evaluator than random
  // bytes would.
  const char alphabet[] = "0123456789.ijepxabcdfsincotahlgr()+-*/^! y=";
  // One more than the longest line, for the terminator.
  std::vector<char> text(kMaxExpressionLength + 1);
  int failures = 0;
  for (int round = 0; round < 400; ++round) {
    // Every tenth round, 40 of the 400, may draw a length up to just below the limit; the others
    // stay under 64.
    size_t length = random() % (round % 10 == 0 ? kMaxExpressionLength : 64);
    for (size_t k = 0; k < length; ++k) {
      // Every third round uses raw bytes from 1 to 255. Zero is left out because it would end the
      // line early, and sizeof alphabet - 1 leaves out the alphabet's own terminator for the same
      // reason.
      text[k] = round % 3 == 0 ? static_cast<char>(random() % 255 + 1)
                               : alphabet[random() % (sizeof alphabet - 1)];
    }
    text[length] = 0;

    // First the two steps by hand, to learn the outcome, message and value that SolveExpression
    // must reproduce.
    const CalculatorState startUp = StartUpState();
    Token tokens[kTokenCapacity];
    char stepMessage[kEvalMessageSize] = "";
    Tokenize(text.data(), tokens, stepMessage);
    const int evaluated = Evaluate(startUp, tokens, stepMessage);
    int values = 0;
    // Counts the number tokens left over; the count is judged only for lines that succeed, since a
    // failed one may stop half reduced.
    for (const Token* t = tokens; t->kind != kTokenEnd; ++t) values += t->kind == kTokenNumber;
    const Token* first = FirstValue(tokens);
    // A line that fails, or succeeds with no value left, is expected to give zero.
    const Complex expected = evaluated && first ? first->value : Complex{0.0, 0.0};

    // The second run has its own state, message and result, so nothing from the first can hide a
    // difference.
    CalculatorState state = StartUpState();
    const Complex ansBefore = state.ans;
    char message[kEvalMessageSize] = "";
    Complex result;
    const int solved = SolveExpression(state, text.data(), result, message);
    const std::string line(text.data());
    // ASSERT rather than EXPECT: the checks below depend on both runs having ended the same way.
    ASSERT_EQ(solved, evaluated) << line;
    if (solved) {
      EXPECT_LE(values, 1) << line;
      EXPECT_TRUE(SameBits(result, expected)) << line;
      // On success ans must equal the result bit for bit, NaN included.
      EXPECT_TRUE(SameBits(state.ans, result)) << line;
    } else {
      ++failures;
      EXPECT_EQ(errors.count(message), 1u) << line << ": " << message;
      // Both runs must fail for the same reason, not merely both fail.
      EXPECT_STREQ(message, stepMessage) << line;
      EXPECT_TRUE(SameBits(state.ans, ansBefore)) << line;
      EXPECT_TRUE(SameBits(result, Complex{0.0, 0.0})) << line;
    }
  }
  EXPECT_GT(failures, 0);  // the stream reaches both outcomes
  EXPECT_LT(failures, 400);
}

}  // namespace
