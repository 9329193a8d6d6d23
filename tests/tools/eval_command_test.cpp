/*
 * Runs the console's eval command in-process through RunOrvelle and compares output, error stream
 * and exit status. Results and evaluation errors are expected on standard output, warnings and
 * usage errors on the error stream. Each run starts from its own argument list, and expressions
 * within a run share ans.
 */
#include <gtest/gtest.h>

#include <string>

#include "console_run.h"

namespace {

ConsoleOutcome Orvelle(const Arguments& args, const std::string& input = "") {
  return RunOrvelle(args, input);
}

TEST(OrvelleEval, PrintsOneLinePerExpressionWithOneState) {
  // The failing "(2" leaves ans at 4+j6, and this one failure decides the exit status although the
  // last expression succeeds.
  ConsoleOutcome r = Orvelle({"eval", "2+j3", "ans*2", "(2", "ans"});
  EXPECT_EQ(r.out, "2+j3\n4+j6\nERROR: Bracket Mismatch\n4+j6\n");
  EXPECT_EQ(r.status, kExitFailed);
  EXPECT_EQ(r.err, "");
}

TEST(OrvelleEval, LowerCasesTheTextFirst) {
  ConsoleOutcome r = Orvelle({"eval", "SIN 30", "2X"});
  EXPECT_EQ(r.out, "0.5\n2\n");
  EXPECT_EQ(r.status, kExitOk);
}

TEST(OrvelleEval, OptionsSetTheModeAndTheVariables) {
  // Covers both spellings of --set. The second splits at the first '=' after the option, and its X
  // is found as x: 2^2 gives 4.
  ConsoleOutcome r = Orvelle({"eval", "--rad", "--set", "a=3+j", "--set=X=2", "sin(pi/6)", "a", "x^2"});
  EXPECT_EQ(r.out, "0.5\n3+j\n4\n");
  EXPECT_EQ(r.status, kExitOk);
}

// The suite's own sine and cosine: exact reductions of huge angles, and sin pi from the double
// nearest pi, on every build alike.
TEST(OrvelleEval, ReducesHugeAnglesExactly) {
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
  // The '-' stands for the four input lines: 6, 7, 0 for the empty line and j3. The final ans then
  // sees the last of them.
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

TEST(OrvelleEval, RejectsOverlongExpressions) {
  // 4096 characters are one too many and print no result; 4095 blanks just fit and give 0. The run
  // goes on to the last expression but still reports failure.
  ConsoleOutcome r = Orvelle({"eval", std::string(4096, '1'), std::string(4095, ' '), "1"});
  EXPECT_EQ(r.out, "0\n1\n");
  EXPECT_NE(r.err.find("longer than 4095"), std::string::npos);
  EXPECT_EQ(r.status, kExitFailed);
}

struct UsageCase {
  Arguments args;
  const char* errorPart;
};

TEST(OrvelleEval, UsageErrorsExitTwoWithoutOutput) {
  // Without a preceding "--", "-5" counts as an option. Both a refused name and a missing '=' end
  // in "cannot set".
  const UsageCase cases[] = {
      {{}, "Usage:"},
      {{"frobnicate"}, "unknown command"},
      {{"eval"}, "no expression"},
      {{"eval", "-5"}, "unknown option '-5'"},
      {{"eval", "--set"}, "--set needs"},
      {{"eval", "--set", "g=2", "1"}, "cannot set 'g=2'"},
      {{"eval", "--set", "a", "1"}, "cannot set 'a'"},
  };
  for (const UsageCase& c : cases) {
    ConsoleOutcome r = Orvelle(c.args);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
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
