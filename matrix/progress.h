// How the solver reports its work and learns that it is to stop. The unit of the determinant
// phase is one 10×10 minor of the written expansion (a "block").
#pragma once

#include <cstdint>

// Called with the context of its record, the number of the block or column about to be worked
// on and their total. A zero answer asks the solver to stop, in either phase.
using ProgressCallback = int (*)(void* context, int64_t block, int64_t total);

// Asked often while the solver works, in both phases: often enough that a stop is honoured
// within a few milliseconds of work at any order, seldom enough that a poll that returns at
// once costs a few per cent at most. A zero answer asks the solver to stop.
using PollCallback = int (*)(void* context);

// One solve's reporting, handed to the solver by its caller.
struct SolverProgress {
  ProgressCallback hook;  // null: no reports
  void* context;          // what hook and poll are given
  // Blocks of the written expansion counted so far in the determinant phase, from 0.
  int64_t blockCounter;
  PollCallback poll;  // null: none
  // Set by the solver once hook or poll answered 0; the walk then unwinds at once and its
  // results are not to be used.
  bool stopped;
};

// The size of minor that makes one block.
constexpr int kBlockSize = 10;

// The number of blocks in a determinant of order topOrder: topOrder × (topOrder − 1) × … × 11,
// exact up to order 25, INT64_MAX beyond; 1 for orders up to kBlockSize. Formed once at compile
// time for every order from 0 to 32: the walk looks totals up (BlockTotal).
constexpr int kBlockTotalOrders = 33;
struct BlockTotalTable {
  int64_t value[kBlockTotalOrders];
  constexpr BlockTotalTable() : value() {
    for (int n = 0; n < kBlockTotalOrders; ++n) {
      value[n] = n <= kBlockSize ? 1
                 : value[n - 1] > INT64_MAX / n ? INT64_MAX
                                                : value[n - 1] * n;
    }
  }
};
inline constexpr BlockTotalTable kBlockTotals{};
inline int64_t BlockTotal(int topOrder) { return kBlockTotals.value[topOrder]; }

// The hook's report of `block` of `total`; a zero answer stops the solve.
inline void Report(SolverProgress& progress, int64_t block, int64_t total) {
  if (progress.hook && progress.hook(progress.context, block, total) == 0) progress.stopped = true;
}

// The poll; a zero answer stops the solve.
inline void Poll(SolverProgress& progress) {
  if (progress.poll && progress.poll(progress.context) == 0) progress.stopped = true;
}

// Adds `blocks` to the counter, which stays at INT64_MAX rather than overflow (from order 26
// on, where the total is not exact either).
inline void AdvanceBlocks(SolverProgress& progress, int64_t blocks) {
  progress.blockCounter =
      progress.blockCounter > INT64_MAX - blocks ? INT64_MAX : progress.blockCounter + blocks;
}

// The accounting that opens every level of the expansion that is computed: the outermost
// level restarts the count, and each 10×10 minor of a larger determinant is reported and
// counted as one block.
inline void CountLevel(int size, int topOrder, SolverProgress& progress) {
  if (size == topOrder) progress.blockCounter = 0;
  if (size == kBlockSize && topOrder > kBlockSize) {
    Report(progress, progress.blockCounter, BlockTotal(topOrder));
    AdvanceBlocks(progress, 1);
  }
}

// The accounting of a minor of `size` that a larger determinant finds already computed: from
// size 10 on it stands for size! ÷ 10! blocks of the written expansion, reported once with the
// number of its first block and counted whole.
inline void CountKeptMinor(int size, int topOrder, SolverProgress& progress) {
  if (size < kBlockSize || topOrder <= kBlockSize) return;
  Report(progress, progress.blockCounter, BlockTotal(topOrder));
  AdvanceBlocks(progress, BlockTotal(size));
}

// The Cramer phase's report before column `column` of an order-n solve (only above order 10);
// false when the solve is to stop.
inline bool ReportColumn(SolverProgress& progress, int column, int n) {
  if (n > kBlockSize) Report(progress, column, n);
  return !progress.stopped;
}
