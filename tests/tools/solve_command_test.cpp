/*
 * Checks the solve command in-process: systems go in through standard input or a file, and the
 * tests compare the determinant, the unknowns, the messages and the exit status. Solve puts the
 * command name before the arguments and leaves the run to RunOrvelle. Most expectations are fixed
 * texts, but the --exact test calls the solver's own functions on the same system and compares
 * doubles. The parameterized suites cover the ways to name standard input, systems without an
 * answer, time estimates and refused input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "matrix/cramer.h"
#include "matrix/determinant.h"
#include "matrix/matrix_model.h"
#include "tests/matrix/test_systems.h"
#include "console_run.h"

namespace {

// Runs `orvelle solve ARGS` in-process with the given standard input.
ConsoleOutcome Solve(const Arguments& args, const std::string& input = "") {
  Arguments full{"solve"};
  full.insert(full.end(), args.begin(), args.end());
  return RunOrvelle(full, input);
}

// The order comes first, then each row's coefficients followed by its right-hand side. The matrix
// is diagonal, so the answers are easy to check: (3+j4) cubed is -117+j44, and x1 = 2/(3+j4) =
// 2(3-j4)/25 = 0.24-j0.32.
const char kStartupSystem[] =
    "3\n"
    "3+j4 0 0 2\n"
    "0 3+j4 0 4\n"
    "0 0 3+j4 6\n";
const char kStartupSolution[] =
    "Det[A] = -117+j44\n"
    "x1 = 0.24-j0.32\n"
    "x2 = 0.48-j0.64\n"
    "x3 = 0.72-j0.96\n";

class SolveInput : public testing::TestWithParam<Arguments> {};

TEST_P(SolveInput, PrintsTheDeterminantAndTheUnknowns) {
  ConsoleOutcome r = Solve(GetParam(), kStartupSystem);
  EXPECT_EQ(r.out, kStartupSolution);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, kExitOk);
}

// No argument and "-" must both mean standard input.
INSTANTIATE_TEST_SUITE_P(StandardInput, SolveInput, testing::Values(Arguments{}, Arguments{"-"}));

TEST(OrvelleSolve, ReadsAFile) {
  const std::string path = testing::TempDir() + "orvelle_solve_system.txt";
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs(kStartupSystem, f);
  std::fclose(f);
  // Standard input holds a different valid system of order 2, so a command that read it instead of
  // the file would print another result.
  ConsoleOutcome r = Solve({path}, "2\n1 0 0\n0 1 0\n");
  std::remove(path.c_str());
  EXPECT_EQ(r.out, kStartupSolution);
  EXPECT_EQ(r.status, kExitOk);
}

// Values are read as Matrix reads typed values, so every text form works; the rows may wrap.
TEST(OrvelleSolve, ReadsValuesInEveryTextForm) {
  // The six values after the order are j, 0, 1e-3, 0, -j and 2.5, whatever the line breaks. The
  // determinant is j times -j = 1, x1 = 0.001/j = -j0.001 and x2 = 2.5/-j = j2.5.
  ConsoleOutcome r = Solve({}, "  2\r\n j 0 1e-3\t0\n-j 2.5\n");
  EXPECT_EQ(r.out, "Det[A] = 1\nx1 = -j0.001\nx2 = j2.5\n");
  EXPECT_EQ(r.status, kExitOk);
}

// --exact prints the parts in 17 digits, which read back to the solver's very doubles.
TEST(OrvelleSolve, ExactPrintsEveryBitOfTheResult) {
  // The determinant is -2(6-2) - 1(2+5) + 4(-2-15) = -83. Division by 83 gives unknowns that
  // binary fractions cannot hold exactly, so digits lost in printing would show up in the
  // comparison.
  const char system[] = "3\n-2 1 4 1+j2\n1 3 -1 -j\n5 -2 2 3\n";
  ConsoleOutcome r = Solve({"--exact"}, system);
  ASSERT_EQ(r.status, kExitOk);

  // Solves the same system directly. The coefficients are stored row by row without the right-hand
  // sides, which go into outputs; a change to the text above must be made in both arrays as well.
  MatrixModel model{};
  model.coefficients.order = model.outputs.order = 3;
  const Complex a[] = {{-2, 0}, {1, 0}, {4, 0}, {1, 0}, {3, 0}, {-1, 0}, {5, 0}, {-2, 0}, {2, 0}};
  std::copy(std::begin(a), std::end(a), model.coefficients.elements);
  const Complex b[] = {{1, 2}, {0, -1}, {3, 0}};
  std::copy(std::begin(b), std::end(b), model.outputs.elements);
  SolverProgress progress{};
  const ReservedTables tables(3);
  // The determinant comes first because SolveCramer takes it as an argument; both calls use the
  // same tables.
  const Complex det = MatrixDeterminant(model.coefficients, progress, tables);
  ASSERT_TRUE(
      SolveCramer(model.coefficients, det, model.outputs, model.solution, progress, tables));

  const Complex* expected[] = {&det, &model.solution.elements[0], &model.solution.elements[1],
                               &model.solution.elements[2]};
  const char* labels[] = {"Det[A] = ", "x1 = ", "x2 = ", "x3 = "};
  size_t line = 0;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(labels[k]);
    // The variable line holds the offset at which the current line starts, so the label must stand
    // exactly there.
    ASSERT_EQ(r.out.compare(line, std::strlen(labels[k]), labels[k]), 0) << r.out;
    const char* parts = r.out.c_str() + line + std::strlen(labels[k]);
    char* end = nullptr;
    // With --exact a value is two plain numbers with one blank between them, not the j form.
    // strtod stops at the blank, and end + 1 steps over it to the imaginary part.
    const double re = std::strtod(parts, &end);
    ASSERT_EQ(*end, ' ');
    const double im = std::strtod(end + 1, &end);
    ASSERT_EQ(*end, '\n');
    // Exact equality is intended: a tolerance would hide the lost bits this test looks for.
    EXPECT_EQ(re, expected[k]->re);
    EXPECT_EQ(im, expected[k]->im);
    line = static_cast<size_t>(end + 1 - r.out.c_str());
  }
  // All four lines have been consumed, so nothing may follow x3.
  EXPECT_EQ(line, r.out.size());
  EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Det[A] = -83 0");
}

// Above order 10 both phases report to standard error as the status bar words them.
TEST(OrvelleSolve, ProgressReportsBothPhases) {
  // Order 11 is the smallest that reports progress. The matrix has 4 on the diagonal and 1 or 0
  // elsewhere, and the right-hand sides are the row numbers 0 to 10.
  std::string system = "11\n";
  std::string expected;
  for (int r = 0; r < 11; ++r) {
    for (int c = 0; c < 11; ++c) system += r == c ? "4 " : ((r + c) % 3 ? "1 " : "0 ");
    system += std::to_string(r) + "\n";
  }
  // Blocks are numbered from 0, so the last one reads "Block 10 of 11", and the determinant's
  // reports all come before the solution's.
  for (int k = 0; k < 11; ++k)
    expected += "Finding Determinant, Block " + std::to_string(k) + " of 11\n";
  for (int k = 0; k < 11; ++k)
    expected += "Solving Matrix, Block " + std::to_string(k) + " of 11\n";
  ConsoleOutcome r = Solve({"--progress"}, system);
  EXPECT_EQ(r.err, expected);
  // One line for the determinant and eleven for the unknowns; the reports do not mix into standard
  // output.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 12);
  EXPECT_EQ(r.status, kExitOk);
}

TEST(OrvelleSolve, NoProgressUpToOrderTen) {
  ConsoleOutcome r = Solve({"--progress"}, kStartupSystem);
  EXPECT_EQ(r.out, kStartupSolution);
  EXPECT_EQ(r.err, "");
}

// This solver's estimate for this machine, "VALUE UNIT" with the value in "%.4g": a
// complex order 12 solve takes well under a minute anywhere; order 24 in complex mode keeps
// fewer sizes and says so on a second line, in real mode it keeps them all.
// A solve that gives no answer prints its values as they came out, then the reason, and
// fails.
struct NoAnswerCase {
  const char* name;
  const char* input;
  // The complete first line of the output, line feed included.
  const char* determinant;
  const char* reason;
};

void PrintTo(const NoAnswerCase& c, std::ostream* os) { *os << c.name; }

class SolveWithoutAnswer : public testing::TestWithParam<NoAnswerCase> {};

TEST_P(SolveWithoutAnswer, PrintsTheValuesAndTheReasonAndFails) {
  ConsoleOutcome r = Solve({}, GetParam().input);
  // Without a line feed, npos + 1 wraps to 0 and the comparison is made with an empty string, so
  // the test fails instead of reading past the end.
  EXPECT_EQ(r.out.substr(0, r.out.find('\n') + 1), GetParam().determinant);
  // Both systems are of order 2: the determinant, x1 and x2 are printed even though they are no
  // answer.
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3) << r.out;
  EXPECT_NE(r.out.find("\nx2 = "), std::string::npos) << r.out;
  EXPECT_EQ(r.err, std::string("orvelle solve: ") + GetParam().reason + "\n");
  EXPECT_EQ(r.status, kExitFailed);
}

// Singular has 1*4 - 2*2 = 0. OutOfRange has 1e308 * 1e308 = 1e616, beyond the largest double of
// about 1.8e308, so its determinant prints as inf.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveWithoutAnswer,
    testing::Values(NoAnswerCase{"Singular", "2\n1 2 1\n2 4 1\n", "Det[A] = 0\n",
                                 "Singular matrix: det [A] = 0, no unique solution"},
                    NoAnswerCase{"OutOfRange", "2\n1e308 0 1\n0 1e308 1\n", "Det[A] = inf\n",
                                 "Out of range: det [A] or [x] is too large or too small to "
                                 "compute"}),
    [](const testing::TestParamInfo<NoAnswerCase>& tested) { return tested.param.name; });

struct EstimateCase {
  Arguments args;
  std::vector<std::string> units;  // the units it may come in
  const char* fewerSizes;          // the second line up to its figures, or null for none
};

void PrintTo(const EstimateCase& c, std::ostream* os) {
  for (const std::string& a : c.args) *os << a << ' ';
}

class SolveEstimate : public testing::TestWithParam<EstimateCase> {};

TEST_P(SolveEstimate, PrintsThisSolversTime) {
  ConsoleOutcome r = Solve(GetParam().args);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, kExitOk);
  const size_t end = r.out.find('\n');
  ASSERT_NE(end, std::string::npos) << r.out;
  const std::string first = r.out.substr(0, end);
  const size_t blank = first.find(' ');
  ASSERT_NE(blank, std::string::npos) << first;
  char* parsed = nullptr;
  const double value = std::strtod(first.c_str(), &parsed);
  // The number must end exactly at the first blank; what follows the blank is the unit, compared
  // as a whole.
  EXPECT_EQ(parsed, first.c_str() + blank) << first;
  EXPECT_GT(value, 0.0) << first;
  EXPECT_NE(std::find(GetParam().units.begin(), GetParam().units.end(), first.substr(blank + 1)),
            GetParam().units.end())
      << first;
  const std::string rest = r.out.substr(end + 1);
  if (!GetParam().fewerSizes) {
    EXPECT_EQ(rest, "");
  } else {
    // Searching backwards from position 0 can match only at the start, so this tests a prefix; the
    // figures between it and the closing " MiB" are left open.
    EXPECT_EQ(rest.rfind(GetParam().fewerSizes, 0), 0u) << rest;
    EXPECT_EQ(rest.substr(rest.size() - 5), " MiB\n") << rest;
  }
}

// The real order 24 estimate may come in any of three units because it depends on the machine. The
// cases also cover both spellings of --estimate and --real on either side of it.
INSTANTIATE_TEST_SUITE_P(
    Orders, SolveEstimate,
    testing::Values(EstimateCase{{"--estimate", "2"}, {"seconds"}, nullptr},
                    EstimateCase{{"--estimate", "12"}, {"seconds"}, nullptr},
                    EstimateCase{{"--estimate=12", "--real"}, {"seconds"}, nullptr},
                    EstimateCase{{"--real", "--estimate", "24"}, {"seconds", "minutes", "hours"},
                                 nullptr},
                    EstimateCase{{"--estimate", "24"}, {"DAYS", "YEARS"},
                                 "fewer sizes kept: minors up to size "}));

// The estimate tells the orders apart as the solve's work does: about 2 × (n + 1) ÷ n times
// longer for each order more, and a real system faster than a complex one.
TEST(OrvelleSolve, EstimateGrowsWithTheOrder) {
  // Brings an estimate to seconds so that two can be compared even if their units differ: "2
  // minutes" becomes 120.
  auto seconds = [](const Arguments& args) {
    const std::string out = Solve(args).out;
    const double value = std::strtod(out.c_str(), nullptr);
    return out.find(" minutes") != std::string::npos ? 60 * value : value;
  };
  const double order16 = seconds({"--estimate", "16"});
  const double order18 = seconds({"--estimate", "18"});
  // Two orders more cost about 2 * 17/16 * 2 * 18/17 = 4.5 times the work; the limits 3 and 12
  // leave room for variation in the estimate.
  EXPECT_GT(order18, 3 * order16);
  EXPECT_LT(order18, 12 * order16);
  EXPECT_LT(seconds({"--estimate", "18", "--real"}), order18);
}

// Bad input or arguments: a message naming the problem, status 2, nothing on standard output.
struct BadCase {
  const char* name;
  Arguments args;
  const char* input;
  // A part of the expected message, searched for anywhere in standard error.
  const char* message;
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class SolveRejects : public testing::TestWithParam<BadCase> {};

TEST_P(SolveRejects, WithAMessageAndStatusTwo) {
  ConsoleOutcome r = Solve(GetParam().args, GetParam().input);
  EXPECT_EQ(r.status, kExitUsage);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

// Blank input counts as empty, and 2.5 is refused rather than cut to 2. Order 2 needs 2 * 3 = 6
// values, so five are too few and seven too many. RealWithoutEstimate supplies a valid system, so
// only the option can be the cause of its refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveRejects,
    testing::Values(
        BadCase{"EmptyInput", {}, " \n", "the input is empty"},
        BadCase{"OrderOne", {}, "1\n5 5\n", "whole number from 2 to 32, not '1'"},
        BadCase{"OrderThirtyThree", {}, "33\n", "whole number from 2 to 32, not '33'"},
        BadCase{"OrderNotAWholeNumber", {}, "2.5\n1 2 3\n4 5 6\n", "not '2.5'"},
        BadCase{"TooFewValues",
                {},
                "2\n1 2 3\n4 5\n",
                "order 2 needs 2 rows of 3 values (6 in all) after the order, but the input "
                "has only 5"},
        BadCase{"TooManyValues", {}, "2\n1 2 3\n4 5 6\n7\n", "but the input has 7"},
        BadCase{"MissingFile",
                {"no-such-dir/no-such-system.txt"},
                "",
                "cannot open 'no-such-dir/no-such-system.txt'"},
        BadCase{"ZeroCoefficient",
                 {},
                 "2\n1+j0 0 1\n0 1 1\n",
                 "the value '1+j0' in row 1, column 1 writes its imaginary part as a zero"},
        BadCase{"WordForAValue",
                {},
                "2\n1 abc 1\n0 1 1\n",
                "orvelle solve: the value 'abc' in row 1, column 2 is not a complex number as "
                "Matrix writes one"},
        BadCase{"TwoFiles", {"a.txt", "b.txt"}, "", "one input only"},
        BadCase{"UnknownOption", {"--fast"}, "", "unknown option '--fast'"},
        BadCase{"EstimateWithoutOrder", {"--estimate"}, "", "--estimate needs an order"},
        BadCase{"EstimateOutOfRange", {"--estimate", "40"}, "", "not '40'"},
        BadCase{"RealWithoutEstimate", {"--real"}, kStartupSystem, "--real goes with --estimate"}),
    [](const testing::TestParamInfo<BadCase>& tested) { return tested.param.name; });

}  // namespace
