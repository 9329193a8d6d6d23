/*
 * Checks the eval command in-process: expressions go in as arguments or standard input, and the
 * tests compare the printed results, the messages and the exit status. Each call of Orvelle is a
 * complete run with scratch files of its own, while the expressions inside one call share a state,
 * so a later "ans" sees earlier results. Two parameterized suites share InputCase, one for input
 * that is read to its end and one for input that is refused part way. The usage tests cover
 * arguments that stop the command before it evaluates anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "console_run.h"
#include "tests/support/text_bytes.h"

namespace {

ConsoleOutcome Orvelle(const Arguments& args, const std::string& input = "") {
  return RunOrvelle(args, input);
}

// The failed "(2" leaves ans at 4+j6, so the last expression still prints it. One failure is
// enough for kExitFailed, even though a later expression succeeds.
TEST(OrvelleEval, PrintsOneLinePerExpressionWithOneState) {
  ConsoleOutcome r = Orvelle({"eval", "2+j3", "ans*2", "(2", "ans"});
  EXPECT_EQ(r.out, "2+j3\n4+j6\nERROR: Bracket Mismatch\n4+j6\n");
  EXPECT_EQ(r.status, kExitFailed);
  EXPECT_EQ(r.err, "");
}

// SIN 30 giving 0.5 also shows that angles are in degrees when --rad is absent.
TEST(OrvelleEval, LowerCasesTheTextFirst) {
  ConsoleOutcome r = Orvelle({"eval", "SIN 30", "2X"});
  EXPECT_EQ(r.out, "0.5\n2\n");
  EXPECT_EQ(r.status, kExitOk);
}

TEST(OrvelleEval, OptionsSetTheModeAndTheVariables) {
  // Covers both spellings of the option: in "--set=X=2" the first equals sign ends the option's
  // name and the second ends the variable's, and the capital X sets x. The value 2e-310 lies below
  // the smallest normal double, so c*1e300 prints 2e-010 only if it was not flushed to zero.
  ConsoleOutcome r = Orvelle({"eval", "--rad", "--set", "a=3+j", "--set=X=2", "--set", "b=-4j",
                              "--set", "c=2e-310", "sin(pi/6)", "a", "x^2", "b", "c*1e300"});
  EXPECT_EQ(r.out, "0.5\n3+j\n4\n-j4\n2e-010\n");
  EXPECT_EQ(r.status, kExitOk);
}

// The suite's own sine and cosine: exact reductions of huge angles, and sin pi from the double
// nearest pi, on every build alike.
TEST(OrvelleEval, ReducesHugeAnglesExactly) {
  // Both 1e22 and 1e19 are exact doubles, so each has one right answer. 1e22 radians is about
  // 1.6e21 full turns, and reducing it with a rounded pi would lose every digit.
  ConsoleOutcome r = Orvelle({"eval", "--rad", "sin 1e22", "cos 1e19", "sin pi"});
  EXPECT_EQ(r.out, "-0.852201\n-0.374905\n1.22465e-016\n");
  EXPECT_EQ(r.status, kExitOk);
}

TEST(OrvelleEval, DoubleDashEndsTheOptions) {
  ConsoleOutcome r = Orvelle({"eval", "--", "-5", "-", "--"});
  // '-' and a second '--' are expressions here, not standard input and not the end of options.
  EXPECT_EQ(r.out, "-5\n0\nERROR: Subtraction Error\n");
  EXPECT_EQ(r.status, kExitFailed);
}

TEST(OrvelleEval, ReadsStandardInputLineByLine) {
  // The "-" is replaced by the lines of standard input in its place among the arguments, and ans
  // runs through both: 2*3 gives 6, ans+1 gives 7, the blank line gives 0, and 3j is still ans for
  // the last argument. A warning goes to standard error without making the run fail.
  ConsoleOutcome r = Orvelle({"eval", "1+1", "-", "ans"}, "2*3\r\nans+1\n\n3j\n");
  EXPECT_EQ(r.out, "2\n6\n7\n0\nj3\nj3\n");
  EXPECT_EQ(r.err, "TOKEN WARNING\nPostfix complex detected, Use prefix\n");
  EXPECT_EQ(r.status, kExitOk);
}

TEST(OrvelleEval, WarnsEvenWhenTheEvaluationFails) {
  ConsoleOutcome r = Orvelle({"eval", "(3j"});
  EXPECT_EQ(r.out, "ERROR: Bracket Mismatch\n");
  EXPECT_NE(r.err.find("Postfix complex detected"), std::string::npos);
  EXPECT_EQ(r.status, kExitFailed);
}

// Calculator's input line holds 255 characters; a longer expression is refused, from the
// arguments or from standard input, and the others are evaluated.
TEST(OrvelleEval, RefusesExpressionsLongerThanCalculatorsInputLine) {
  // 252 blanks and the three characters of "1+2" make exactly 255, the longest accepted; one more
  // blank makes 256. Blanks therefore count towards the length.
  const std::string fits = std::string(252, ' ') + "1+2";
  const std::string tooLong = " " + fits;
  // The refused texts leave ans alone: the results are 3, then 2 and 5 from standard input, and
  // the final ans repeats the 5.
  ConsoleOutcome r = Orvelle({"eval", fits, tooLong, "-", "ans"}, "2\n" + tooLong + "\n5\n");
  EXPECT_EQ(r.out, "3\n2\n5\n5\n");
  EXPECT_EQ(r.err,
            "orvelle eval: expression 2 is longer than 255 characters, the length of "
            "Calculator's input line\n"
            "orvelle eval: line 2 of standard input is longer than 255 characters, the length "
            "of Calculator's input line\n");
  EXPECT_EQ(r.status, kExitFailed);
}

struct InputCase {
  const char* name;
  // A std::string rather than a C string, because some inputs hold NUL bytes.
  std::string input;
  // For EvalLines this is the whole output; for EvalRefusesInput it is what was printed before the
  // refused line.
  const char* out;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class EvalLines : public testing::TestWithParam<InputCase> {};

// Lines end as any system's text files end them; Notepad's UTF-8 mark is not part of the text.
TEST_P(EvalLines, AreReadWhateverTheirEnds) {
  ConsoleOutcome r = Orvelle({"eval", "-"}, GetParam().input);
  EXPECT_EQ(r.out, GetParam().out);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, kExitOk);
}

// MixedAndUnended splits into "1", an empty line ended by CR LF, "2", an empty line ended by CR,
// and an unended "3"; each empty line prints 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvalLines,
    testing::Values(InputCase{"LineFeeds", "1+1\n2+2\n", "2\n4\n"},
                    InputCase{"CarriageReturnLineFeeds", "1+1\r\n2+2\r\n", "2\n4\n"},
                    InputCase{"CarriageReturns", "1+1\r2+2\r", "2\n4\n"},
                    InputCase{"MixedAndUnended", "1\r\r\n2\n\r3", "1\n0\n2\n0\n3\n"},
                    InputCase{"Utf8Mark",
                              "\xEF\xBB\xBF"
                              "2*3\r\nans+1\r\n",
                              "6\n7\n"}),
    [](const testing::TestParamInfo<InputCase>& tested) { return tested.param.name; });

class EvalRefusesInput : public testing::TestWithParam<InputCase> {};

// Standard input that is not 8-bit text is read no further, with a message and status 1; the
// lines before it and the arguments after it are evaluated.
TEST_P(EvalRefusesInput, ThatIsNotText) {
  ConsoleOutcome r = Orvelle({"eval", "-", "7"}, GetParam().input);
  EXPECT_EQ(r.out, std::string(GetParam().out) + "7\n");
  EXPECT_EQ(r.status, kExitFailed);
}

// In "1+1\0 2" the blank after the NUL matters, as \02 would be read as one octal escape. That
// line prints nothing although 1+1 stands before the NUL. The UTF-16 cases are recognised with or
// without a byte order mark.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvalRefusesInput,
    testing::Values(InputCase{"NulByte", std::string("1+1\0 2\n", 7), ""},
                    InputCase{"NulByteOnALaterLine", std::string("1+1\r\n2\0\n3\n", 10), "2\n"},
                    InputCase{"Utf16LittleEndian", Utf16Text("1+1\r\n2\r\n", false, false), ""},
                    InputCase{"Utf16LittleEndianWithMark", Utf16Text("1+1\n", false, true), ""},
                    InputCase{"Utf16BigEndian", Utf16Text("1+1\n2\n", true, false), ""},
                    InputCase{"Utf16BigEndianWithMark", Utf16Text("1+1\r\n", true, true), ""}),
    [](const testing::TestParamInfo<InputCase>& tested) { return tested.param.name; });

// Offsets count bytes from 0 over the whole input, not within the line: "1+1" and its line feed
// take 0 to 3, the 2 is at 4 and the NUL at 5.
TEST(OrvelleEval, NamesWhatMakesStandardInputNotText) {
  EXPECT_EQ(Orvelle({"eval", "-"}, std::string("1+1\n2\0 2\n", 9)).err,
            "orvelle eval: standard input holds a NUL byte at offset 5 (line 2); it must be "
            "text\n");
  EXPECT_EQ(Orvelle({"eval", "-"}, Utf16Text("1+1\r\n", false, false)).err,
            "orvelle eval: standard input is UTF-16 little-endian text; save it as ANSI or "
            "UTF-8 text\n");
  EXPECT_EQ(Orvelle({"eval", "-"}, Utf16Text("1+1\r\n", true, true)).err,
            "orvelle eval: standard input is UTF-16 big-endian text; save it as ANSI or UTF-8 "
            "text\n");
}

struct UsageCase {
  Arguments args;
  const char* errorPart;
};

TEST(OrvelleEval, UsageErrorsExitTwoWithoutOutput) {
  // Several cases carry a valid expression after the bad --set; the empty output shows that
  // nothing is evaluated once an option is refused. "-5" is taken for an option here because no
  // "--" stands before it.
  const UsageCase cases[] = {
      {{}, "Usage:"},
      {{"frobnicate"}, "unknown command"},
      {{"eval"}, "no expression"},
      {{"eval", "-5"}, "unknown option '-5'"},
      {{"eval", "--set"}, "--set needs"},
      {{"eval", "--set", "g=2", "1"}, "cannot set 'g=2'"},
      {{"eval", "--set", "a", "1"}, "cannot set 'a'"},
      // Values as the system reader takes them, not as typing reads anything.
      {{"eval", "--set", "a=pi", "a"},
       "orvelle eval: cannot set a: the value 'pi' is not a complex number as Calculator "
       "writes one, such as 3, -2.5, j4, 3-j4 or 1e-006+j2\n"},
      {{"eval", "--set=B=abc", "b"}, "cannot set b: the value 'abc' is not a complex number"},
      {{"eval", "--set", "c=", "c"}, "cannot set c: the value '' is not a complex number"},
      {{"eval", "--set", "d=3+j0", "d"},
       "cannot set d: the value '3+j0' writes its imaginary part as a zero, which Calculator "
       "reads as 3+j; for a real value write the real part alone\n"},
      {{"eval", "--set", "x=1e309", "x"},
       "cannot set x: the value '1e309' has a real part too large for the range of numbers, "
       "which ends near 1.8e+308\n"},
      {{"eval", "--set", "y=j1e-400", "1"},
       "cannot set y: the value 'j1e-400' has an imaginary part too small for the range of "
       "numbers"},
  };
  for (const UsageCase& c : cases) {
    ConsoleOutcome r = Orvelle(c.args);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
    // Only a part of the message is compared, so the whole of standard error is shown on a
    // mismatch.
    EXPECT_NE(r.err.find(c.errorPart), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Usage:"), std::string::npos);
  }
}

TEST(OrvelleEval, HelpGoesToStandardOutput) {
  ConsoleOutcome r = Orvelle({"--help"});
  EXPECT_EQ(r.status, kExitOk);
  EXPECT_NE(r.out.find("orvelle eval"), std::string::npos);
}

}  // namespace
