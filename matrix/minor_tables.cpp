/*
 * Plans how many sizes of minor a solve can keep within a byte limit and reserves one piece of
 * memory for them. Each phase is planned on its own, the larger demand is taken from the heap, and
 * the release hands it back.
 */
#include "matrix/minor_tables.h"

#include <algorithm>
#include <cstdlib>

MinorLayout PlanMinorTables(int order, int deepest, int copies, size_t entryBytes, size_t bytes) {
  MinorLayout layout = {};
  layout.depth = kFirstTableSize - 1;
  uint64_t entries = 0;
  for (int size = kFirstTableSize; size <= deepest && size <= order; ++size) {
    const uint64_t more = entries + Binomial(order, size);
    // Sizes are taken whole and in ascending order: for order 5, size 3 has 10 entries from offset
    // 0 and size 4 has 5 from offset 10, 15 in all.
    if (more * entryBytes * static_cast<uint64_t>(copies) > bytes) break;
    layout.offset[size] = static_cast<uint32_t>(entries);
    entries = more;
    layout.depth = size;
  }
  layout.entries = static_cast<uint32_t>(entries);
  return layout;
}

SolveTablePlan PlanSolveTables(int n, bool complexDeterminant, bool complexCramer,
                               size_t budget) {
  const size_t determinantEntry = complexDeterminant ? kComplexEntryBytes : kRealEntryBytes;
  const size_t cramerEntry = complexCramer ? kComplexEntryBytes : kRealEntryBytes;
  SolveTablePlan plan = {};
  plan.determinant = PlanMinorTables(n, DeepestKeptMinor(n), kDeterminantTables,
                                     determinantEntry, budget);
  plan.cramer = PlanMinorTables(n, DeepestKeptMinor(n), kCramerTables, cramerEntry, budget);
  plan.bytes = std::max(kDeterminantTables * TableBytes(plan.determinant, determinantEntry),
                        kCramerTables * TableBytes(plan.cramer, cramerEntry));
  return plan;
}

void ReserveMinorTables(MinorTables& tables, int n, bool complexDeterminant, bool complexCramer) {
  // Memory held from before is dropped here, not freed, so it must be released first.
  tables = MinorTables{};
  size_t wanted = PlanSolveTables(n, complexDeterminant, complexCramer).bytes;
  // A system short of memory gets less, and the solve keeps fewer sizes.
  for (; wanted > 0; wanted /= 2) {
    if (void* memory = std::malloc(wanted)) {
      tables.memory = static_cast<unsigned char*>(memory);
      tables.bytes = wanted;
      return;
    }
  }
}

void ReleaseMinorTables(MinorTables& tables) {
  std::free(tables.memory);
  tables = MinorTables{};
}
