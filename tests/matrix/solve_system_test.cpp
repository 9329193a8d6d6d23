#include "matrix/solve_system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/matrix/test_systems.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// What the observer saw: the phases as they started, with the model's state at that moment,
// and how many reports there were.
struct Watch {
  MatrixModel* model;
  std::vector<SolvePhase> phases;
  std::vector<int> solutionOrderAtPhase;
  Complex determinantAtCramer;
  int reports = 0;
  int stopAtReport = -1;  // the hook answers 0 to this report (from 0)
};

void NotePhase(void* context, SolvePhase phase) {
  Watch* watch = static_cast<Watch*>(context);
  watch->phases.push_back(phase);
  watch->solutionOrderAtPhase.push_back(watch->model->solution.order);
  if (phase == SolvePhase::Cramer) watch->determinantAtCramer = watch->model->determinant;
}

int NoteReport(void* context, int64_t, int64_t) {
  Watch* watch = static_cast<Watch*>(context);
  return watch->reports++ == watch->stopAtReport ? 0 : 1;
}

class Solve : public testing::Test {
 protected:
  SolveOutcome Run() {
    watch.model = &model;
    return SolveSystem(model, SolveObserver{&watch, NoteReport, nullptr, NotePhase});
  }

  // Order n, `diagonal` on the diagonal and 0 or 1 elsewhere (unless diagonalOnly); b = (1, 2, …).
  void MakeSystem(int n, double diagonal, bool diagonalOnly = false) {
    model.chosenOrder = model.coefficients.order = model.outputs.order = n;
    model.solution.order = 0;
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        model.coefficients.elements[r * n + c] = Complex{r == c ? diagonal : diagonalOnly ? 0 : (r + c) % 2, 0};
      }
      model.outputs.elements[r] = Complex{r + 1.0, 0};
    }
  }

  MatrixModel model{};
  Watch watch;
};

// The start-up system: both phases in order, the Cramer phase opening with the new det and
// the solution's order already set.
TEST_F(Solve, SolvesTheStartupSystemInTwoPhases) {
  SetStartupSystem(model);
  model.solution.order = 0;
  EXPECT_EQ(Run(), SolveOutcome::Solved);
  EXPECT_EQ(watch.phases, (std::vector<SolvePhase>{SolvePhase::Determinant, SolvePhase::Cramer}));
  EXPECT_EQ(watch.solutionOrderAtPhase, (std::vector<int>{0, 3}));
  EXPECT_TRUE(SameComplex(watch.determinantAtCramer, model.determinant));
  EXPECT_NEAR(model.determinant.re, -117.0, 1e-12);
  EXPECT_NEAR(model.determinant.im, 44.0, 1e-12);
  ASSERT_EQ(model.solution.order, 3);
  EXPECT_NEAR(model.solution.elements[2].re, 0.72, 1e-14);
  EXPECT_EQ(watch.reports, 0);
  EXPECT_STREQ(SolveOutcomeReason(SolveOutcome::Solved), "");
}

// A stop in either phase: no solution, [A] and [b] untouched.
TEST_F(Solve, StopInEitherPhaseLeavesNoSolution) {
  for (int stopAt : {2, 11 + 4}) {  // a block of the determinant, then a column
    SCOPED_TRACE(stopAt);
    MakeSystem(11, 5);
    const MatrixModel before = model;
    watch = Watch{};
    watch.stopAtReport = stopAt;
    EXPECT_EQ(Run(), SolveOutcome::Stopped);
    EXPECT_EQ(watch.reports, stopAt + 1);
    EXPECT_EQ(watch.phases.size(), stopAt < 11 ? 1u : 2u);
    EXPECT_EQ(model.solution.order, 0);
    EXPECT_EQ(std::memcmp(&model.coefficients, &before.coefficients, sizeof model.coefficients),
              0);
    EXPECT_EQ(std::memcmp(&model.outputs, &before.outputs, sizeof model.outputs), 0);
  }
  EXPECT_STREQ(SolveOutcomeReason(SolveOutcome::Stopped), "");
}

TEST_F(Solve, ZeroDeterminantIsSingular) {
  SetSystem(model, 3, {{1, 0}, {2, 0}, {3, 0}, {1, 0},
                       {1, 0}, {2, 0}, {3, 0}, {2, 0},
                       {4, 0}, {5, 0}, {7, 0}, {3, 0}});
  EXPECT_EQ(Run(), SolveOutcome::Singular);
  EXPECT_EQ(model.solution.order, 3);
  EXPECT_STREQ(SolveOutcomeReason(SolveOutcome::Singular),
               "Singular matrix: det [A] = 0, no unique solution");
}

struct RangeCase {
  const char* name;
  double diagonal;
  Complex firstOutput;
  SolveOutcome outcome;
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class SolveRange : public Solve, public testing::WithParamInterface<RangeCase> {};

// From a finite system, an infinite det or solution is out of range; from a system that
// already holds an infinite part it is what that system gives. Diagonal systems of order 2.
TEST_P(SolveRange, ReportsNonFiniteResultsOfFiniteSystems) {
  MakeSystem(2, GetParam().diagonal, true);
  model.outputs.elements[0] = GetParam().firstOutput;
  EXPECT_EQ(Run(), GetParam().outcome);
  EXPECT_EQ(model.solution.order, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveRange,
    testing::Values(RangeCase{"Ordinary", 3, {1, 0}, SolveOutcome::Solved},
                    RangeCase{"HugeDiagonal", 1e308, {1, 0}, SolveOutcome::OutOfRange},
                    RangeCase{"TinyDiagonal", 1e-160, {1e300, 0}, SolveOutcome::OutOfRange},
                    RangeCase{"InfiniteInput", 3, {kInf, 0}, SolveOutcome::Solved}),
    [](const testing::TestParamInfo<RangeCase>& tested) { return tested.param.name; });

TEST(SolveOutcomeReason, OutOfRange) {
  EXPECT_STREQ(SolveOutcomeReason(SolveOutcome::OutOfRange),
               "Out of range: det [A] or [x] is too large or too small to compute");
}

}  // namespace
