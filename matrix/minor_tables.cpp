/*
 * Plans how many sizes of minor fit in a byte budget, and takes and frees the single block that
 * holds them. ReserveMinorTables plans both phases of a solve and asks for the larger need, since
 * they use the block in turn.
 */
#include "matrix/minor_tables.h"

#include <algorithm>
#include <cstdlib>

MinorLayout PlanMinorTables(int order, int deepest, int copies, size_t entryBytes, size_t bytes) {
  MinorLayout layout = {};
  // Depth 2 stands for no table at all, the result when even size 3 does not fit.
  layout.depth = kFirstTableSize - 1;
  uint64_t entries = 0;
  for (int size = kFirstTableSize; size <= deepest && size <= order; ++size) {
    const uint64_t more = entries + Binomial(order, size);
    // A size is kept whole or not at all. At order 11, size 3 takes entries 0 to 164, so size 4
    // starts at 165.
    if (more * entryBytes * static_cast<uint64_t>(copies) > bytes) break;
    layout.offset[size] = static_cast<uint32_t>(entries);
    entries = more;
    layout.depth = size;
  }
  layout.entries = static_cast<uint32_t>(entries);
  return layout;
}

void ReserveMinorTables(MinorTables& tables, int n) {
  // The old pointer is overwritten without being freed, so release an earlier reservation first.
  tables = MinorTables{};
  const MinorLayout determinant = PlanMinorTables(n, DeepestKeptMinor(n, n), kDeterminantTables,
                                                  kWidestEntryBytes, kMinorTableBudget);
  const MinorLayout cramer = PlanMinorTables(n, DeepestKeptMinor(n, 0), kCramerTables,
                                             kWidestEntryBytes, kMinorTableBudget);
  size_t wanted = std::max(kDeterminantTables * TableBytes(determinant, kWidestEntryBytes),
                           kCramerTables * TableBytes(cramer, kWidestEntryBytes));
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
