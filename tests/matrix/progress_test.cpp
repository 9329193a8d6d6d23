#include "matrix/progress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "matrix/cramer.h"
#include "matrix/determinant.h"
#include "tests/matrix/test_systems.h"

namespace {

using Call = std::pair<int64_t, int64_t>;  // (block, total)

// What the hook and the poll see, kept in the record they are handed as their context.
struct CallLog {
  std::vector<Call> calls;
  int64_t stopAtColumn = -1;  // the hook answers 0 to this block or column
  int polls = 0;
  int stopAtPoll = -1;        // the poll answers 0 to its call of this number (from 0)
  size_t callsAtStop = 0;     // the hook's calls when the poll answered 0
};

int RecordCall(void* context, int64_t block, int64_t total) {
  CallLog* log = static_cast<CallLog*>(context);
  log->calls.emplace_back(block, total);
  return block == log->stopAtColumn ? 0 : 1;
}

int RecordPoll(void* context) {
  CallLog* log = static_cast<CallLog*>(context);
  if (log->polls++ != log->stopAtPoll) return 1;
  log->callsAtStop = log->calls.size();
  return 0;
}

std::vector<Call> Counting(int count, int64_t total) {
  std::vector<Call> calls;
  for (int k = 0; k < count; ++k) calls.emplace_back(k, total);
  return calls;
}

// Dense real systems (real mode keeps these solves short) with [b] = (1, 2, …).
class Progress : public testing::Test {
 protected:
  void SetUp() override { progress = SolverProgress{RecordCall, &log, 0, nullptr, false}; }

  void MakeSystem(int n) {
    model.coefficients.order = n;
    model.outputs.order = n;
    for (int r = 0; r < n; ++r) {
      for (int c = 0; c < n; ++c) {
        model.coefficients.elements[r * n + c] = Complex{r == c ? n + 1.0 : (r + 2 * c) % 3, 0};
      }
      model.outputs.elements[r] = Complex{r + 1.0, 0};
    }
  }

  CallLog log;
  SolverProgress progress = {};
  SolverProgress unhooked = {};
  const ReservedTables tables;
  static MatrixModel model;
};

MatrixModel Progress::model;

struct PhaseCase {
  int order;
  int determinantBlocks;  // 0: no call in either phase
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << "order " << c.order; }

class ProgressByOrder : public Progress, public testing::WithParamInterface<PhaseCase> {};

// One call per 10×10 minor in the determinant phase, one per column in the Cramer phase, both
// only above order 10; the count restarts with every determinant phase and is left alone by
// the column determinants.
TEST_P(ProgressByOrder, ReportsBlocksAndColumnsAboveOrderTen) {
  const int n = GetParam().order;
  const int blocks = GetParam().determinantBlocks;
  MakeSystem(n);
  progress.blockCounter = 12345;
  model.determinant = MatrixDeterminant(model.coefficients, progress, tables);
  EXPECT_EQ(log.calls, Counting(blocks, blocks));
  EXPECT_EQ(progress.blockCounter, blocks);

  log.calls.clear();
  ASSERT_TRUE(SolveCramer(model.coefficients, model.determinant, model.outputs, model.solution,
                          progress, tables));
  EXPECT_EQ(log.calls, blocks ? Counting(n, n) : std::vector<Call>());
  EXPECT_EQ(progress.blockCounter, blocks);
}

INSTANTIATE_TEST_SUITE_P(Orders, ProgressByOrder,
                         testing::Values(PhaseCase{3, 0}, PhaseCase{10, 0}, PhaseCase{11, 11},
                                         PhaseCase{12, 132}),
                         [](const testing::TestParamInfo<PhaseCase>& tested) {
                           return "Order" + std::to_string(tested.param.order);
                         });

TEST_F(Progress, OrderTwelveDeterminantCounts132Blocks) {
  MakeSystem(12);
  MatrixDeterminant(model.coefficients, progress, tables);
  EXPECT_EQ(log.calls, Counting(132, 132));
}

// A zero answer to block 3 stops the determinant phase: no block is reached after it.
TEST_F(Progress, HookStopsTheDeterminantPhase) {
  MakeSystem(11);
  log.stopAtColumn = 3;
  MatrixDeterminant(model.coefficients, progress, tables);
  EXPECT_TRUE(progress.stopped);
  EXPECT_EQ(log.calls, Counting(4, 11));
}

// The poll is asked in both phases, and a zero answer stops either at once: the walk reaches
// no further block or column. A poll that always answers 1 changes nothing.
TEST_F(Progress, PollStopsEitherPhase) {
  MakeSystem(12);
  progress.poll = RecordPoll;
  const Complex det = MatrixDeterminant(model.coefficients, progress, tables);
  EXPECT_FALSE(progress.stopped);
  EXPECT_TRUE(SameComplex(det, MatrixDeterminant(model.coefficients, unhooked, tables)));
  const int determinantPolls = log.polls;
  EXPECT_GT(determinantPolls, 0);
  log.calls.clear();
  ASSERT_TRUE(SolveCramer(model.coefficients, det, model.outputs, model.solution, progress,
                          tables));
  const int cramerPolls = log.polls - determinantPolls;
  EXPECT_GT(cramerPolls, 0);

  for (const bool inCramer : {false, true}) {
    SCOPED_TRACE(inCramer ? "Cramer phase" : "determinant phase");
    log = CallLog{};
    log.stopAtPoll = inCramer ? determinantPolls + cramerPolls / 2 : determinantPolls / 2;
    progress.stopped = false;
    progress.poll = RecordPoll;
    MatrixDeterminant(model.coefficients, progress, tables);
    EXPECT_EQ(progress.stopped, !inCramer);
    if (inCramer) {
      EXPECT_FALSE(SolveCramer(model.coefficients, det, model.outputs, model.solution, progress,
                               tables));
      EXPECT_TRUE(progress.stopped);
    }
    EXPECT_EQ(log.polls, log.stopAtPoll + 1);
    EXPECT_EQ(log.calls.size(), log.callsAtStop);
  }
}

// A zero answer before column 2 stops the Cramer phase: columns 0 and 1 are solved, the rest
// keep what they held.
TEST_F(Progress, StopRequestEndsTheCramerPhase) {
  MakeSystem(11);
  model.determinant = MatrixDeterminant(model.coefficients, unhooked, tables);
  ASSERT_TRUE(SolveCramer(model.coefficients, model.determinant, model.outputs, model.solution,
                          unhooked, tables));
  const ComplexVector full = model.solution;

  log.stopAtColumn = 2;
  const Complex untouched{-1, -1};
  for (Complex& x : model.solution.elements) x = untouched;
  EXPECT_FALSE(SolveCramer(model.coefficients, model.determinant, model.outputs, model.solution,
                           progress, tables));
  EXPECT_EQ(log.calls, Counting(3, 11));
  EXPECT_EQ(model.solution.order, 11);
  EXPECT_TRUE(SameComplex(model.solution.elements[0], full.elements[0]));
  EXPECT_TRUE(SameComplex(model.solution.elements[1], full.elements[1]));
  for (int i = 2; i < 11; ++i) EXPECT_TRUE(SameComplex(model.solution.elements[i], untouched));
}

// From order 13 on the walk finds minors of size 11 and more already computed: each is
// reported once, with the number of its first block, and counted whole, so the numbers rise
// and the counter ends at the total of the written expansion.
TEST_F(Progress, KeptMinorsCountTheBlocksTheyStandFor) {
  for (int n : {13, 14}) {
    SCOPED_TRACE(testing::Message() << "order " << n);
    MakeSystem(n);
    log.calls.clear();
    MatrixDeterminant(model.coefficients, progress, tables);
    const int64_t total = BlockTotal(n);
    EXPECT_EQ(progress.blockCounter, total);
    ASSERT_FALSE(log.calls.empty());
    EXPECT_EQ(log.calls.front(), Call(0, total));
    EXPECT_LT(log.calls.size(), static_cast<size_t>(total));
    for (size_t k = 1; k < log.calls.size(); ++k) {
      ASSERT_LT(log.calls[k - 1].first, log.calls[k].first) << k;
      ASSERT_EQ(log.calls[k].second, total);
    }
    EXPECT_LT(log.calls.back().first, total);
  }
}

// An outermost level restarts the count whatever its size.
TEST_F(Progress, SmallDeterminantRestartsTheCount) {
  MakeSystem(3);
  progress.blockCounter = 77;
  MatrixDeterminant(model.coefficients, progress, tables);
  EXPECT_EQ(progress.blockCounter, 0);
  EXPECT_TRUE(log.calls.empty());
}

struct TotalCase {
  int order;
  int64_t total;
};

void PrintTo(const TotalCase& c, std::ostream* os) { *os << "order " << c.order; }

class BlockTotals : public testing::TestWithParam<TotalCase> {};

TEST_P(BlockTotals, AreTheFactorialQuotientUntilTheyNoLongerFit64Bits) {
  EXPECT_EQ(BlockTotal(GetParam().order), GetParam().total);
}

INSTANTIATE_TEST_SUITE_P(Orders, BlockTotals,
                         testing::Values(TotalCase{2, 1}, TotalCase{10, 1}, TotalCase{11, 11},
                                         TotalCase{12, 132}, TotalCase{13, 1716},
                                         TotalCase{18, 1764322560},
                                         TotalCase{19, 33522128640},
                                         TotalCase{22, 309744468633600},
                                         TotalCase{25, 4274473667143680000},
                                         TotalCase{26, INT64_MAX}, TotalCase{32, INT64_MAX}));

// A 10×10 block inside a larger expansion (top order 11, so no restart) with the counter at
// its largest value: reported as it is, and it stays there instead of overflowing.
TEST_F(Progress, CounterStopsAtItsLargestValue) {
  MakeSystem(10);
  progress.blockCounter = INT64_MAX;
  Determinant(10, 11, model.coefficients.elements, false, progress, tables);
  EXPECT_EQ(log.calls, std::vector<Call>({{INT64_MAX, 11}}));
  EXPECT_EQ(progress.blockCounter, INT64_MAX);
}

}  // namespace
