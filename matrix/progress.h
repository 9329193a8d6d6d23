// How the solver reports its work. The unit is one 10×10 minor (a "block"), the amount of work
// that the time model counts as one second.
#pragma once

#include <cstdint>

// Called with the context of its record, the number of the block or column about to be worked
// on and their total. A zero answer asks the solver to stop; only the Cramer phase honours it.
using ProgressCallback = int (*)(void* context, int block, int total);

// One solve's reporting, handed to the solver by its caller: the hook (or null for none), what
// the hook is given, and the blocks counted so far.
struct SolverProgress {
  ProgressCallback hook;
  void* context;
  // 10×10 minors reached so far in the determinant phase, counted from 0.
  int32_t blockCounter;
};

// The size of minor that makes one block.
constexpr int kBlockSize = 10;

// The number of blocks in a determinant of order topOrder: topOrder × (topOrder − 1) × … × 11,
// 1 for orders up to kBlockSize. From order 19 on the count no longer fits a 32-bit integer,
// and the largest one is given instead.
int32_t BlockTotal(int topOrder);

// The accounting that opens every level of the expansion: the outermost level restarts the
// count, and each 10×10 minor of a larger determinant is reported and counted. The hook's
// answer is ignored here: the determinant phase cannot be stopped.
inline void CountLevel(int size, int topOrder, SolverProgress& progress) {
  if (size == topOrder) progress.blockCounter = 0;
  if (size == kBlockSize && topOrder > kBlockSize && progress.hook) {
    progress.hook(progress.context, progress.blockCounter, BlockTotal(topOrder));
    // Orders from 19 on have more blocks than the counter can number; it stops at its largest
    // value rather than overflow (such a determinant would not finish in a lifetime anyway).
    if (progress.blockCounter < INT32_MAX) ++progress.blockCounter;
  }
}

// The Cramer phase's report before column `column` of an order-n solve (only above order 10);
// false when the hook asks to stop.
inline bool ReportColumn(SolverProgress& progress, int column, int n) {
  return !(n > kBlockSize && progress.hook && progress.hook(progress.context, column, n) == 0);
}
