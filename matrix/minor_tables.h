// Memory for the minors that a solve computes once and looks up after that. A minor of the
// cofactor expansion is the last s rows of its top block with s of its columns, so its value
// depends on its column set alone; the tables hold one value per column set of the sizes they
// cover, sizes 3 and up, ranked by the combinatorial number system within each size.
//
// The memory is taken before a solve starts, sized by the order, and handed to the solver;
// nothing is allocated while the solve runs. Sizes above those that fit are expanded as
// written, every time they are reached.
#pragma once

#include <cstddef>
#include <cstdint>

#include "matrix/matrix_model.h"
#include "matrix/progress.h"

// All the tables of one solve together stay within this: a quarter of the 2 GiB of address
// space of the 32-bit release, so that the reservation is always found in one piece and the
// rest of the program keeps far more than it needs. With every size kept, a solve of order n
// takes 2 × (2^n − 2 − n − n(n − 1)/2) entries (the two tables of Cramer's rule, which need
// more than the determinant's one), 17 bytes each in complex mode and 9 in real mode:
//
//   order     16     18     19     20     21     22      23      24      25
//   complex  2.1    8.5   17.0   34.0   68.0  136.0   272.0   (544)  (1088)  MiB
//   real     1.1    4.5    9.0   18.0   36.0   72.0   144.0   288.0   (576)  MiB
//
// (in parentheses: beyond the budget, so that such a solve keeps fewer sizes).
constexpr size_t kMinorTableBudget = size_t{512} << 20;

// An entry of each mode: the minor (a double, or a complex one in polar form as two doubles)
// and the flag that says it is known.
constexpr size_t kRealEntryBytes = sizeof(double) + 1;
constexpr size_t kComplexEntryBytes = 2 * sizeof(double) + 1;

// The smallest size of minor kept: smaller ones are formed from the elements directly (the
// pairs of the last two rows once per determinant, as the closed form of size 3 forms them).
constexpr int kFirstTableSize = 3;

// The tables of the two phases of a solve, which take the same memory in turn: one for the
// determinant; two for Cramer's rule, the minors of [A] and those of the column being solved.
constexpr int kDeterminantTables = 1;
constexpr int kCramerTables = 2;

// Memory reserved for one solve; no memory at all is a valid reservation (nothing is kept).
struct MinorTables {
  unsigned char* memory;
  size_t bytes;
};

// Takes what a solve of order n in the given modes can use (PlanSolveTables), at most
// kMinorTableBudget; less when the system refuses that much, and the solve then keeps fewer
// sizes. Release with ReleaseMinorTables.
void ReserveMinorTables(MinorTables& tables, int n, bool complexDeterminant, bool complexCramer);
void ReleaseMinorTables(MinorTables& tables);

// The tables of one solve of up to the given order, reserved by ReserveMinorTables for the
// life of the record and released with it; by default for complex mode, enough for either.
struct ReservedTables {
  explicit ReservedTables(int order = kMaxOrder, bool complexDeterminant = true,
                          bool complexCramer = true) {
    ReserveMinorTables(tables, order, complexDeterminant, complexCramer);
  }
  ~ReservedTables() { ReleaseMinorTables(tables); }
  ReservedTables(const ReservedTables&) = delete;
  ReservedTables& operator=(const ReservedTables&) = delete;
  operator const MinorTables&() const { return tables; }
  MinorTables tables;
};

// Pascal's triangle up to kMaxOrder (C(32, 16) still fits 32 bits); zero where k > n.
struct BinomialTable {
  uint32_t value[kMaxOrder + 1][kMaxOrder + 2];
  constexpr BinomialTable() : value() {
    for (int n = 0; n <= kMaxOrder; ++n) {
      value[n][0] = 1;
      for (int k = 1; k <= n; ++k) {
        value[n][k] = value[n - 1][k - 1] + (k < n ? value[n - 1][k] : 0);
      }
    }
  }
};

inline constexpr BinomialTable kBinomials{};

// The number of column sets of size k among n columns, for 0 <= n <= kMaxOrder and
// 0 <= k <= n + 1.
inline uint32_t Binomial(int n, int k) { return kBinomials.value[n][k]; }

// Where the minors of each size live in one table of a determinant of the given order.
struct MinorLayout {
  int depth;                        // the largest size kept; below kFirstTableSize: none
  uint32_t offset[kMaxOrder + 1];   // the first entry of each size kept
  uint32_t entries;                 // entries of one table
};

// The deepest layout, up to minors of size `deepest`, of which `copies` tables with
// `entryBytes` per entry fit in `bytes`.
MinorLayout PlanMinorTables(int order, int deepest, int copies, size_t entryBytes, size_t bytes);

// What one table of the layout takes, with `entryBytes` per entry.
inline size_t TableBytes(const MinorLayout& layout, size_t entryBytes) {
  return static_cast<size_t>(layout.entries) * entryBytes;
}

// The layouts of one solve of order n in its two phases' modes within `budget` bytes, and
// the bytes it reserves: the larger of the two phases, which use the memory in turn.
struct SolveTablePlan {
  MinorLayout determinant;  // its one table
  MinorLayout cramer;       // each of its two tables
  size_t bytes;
};
SolveTablePlan PlanSolveTables(int n, bool complexDeterminant, bool complexCramer,
                               size_t budget = kMinorTableBudget);

// The largest minor a determinant of the given size can use: every size below the whole.
inline int DeepestKeptMinor(int size) { return size - 1; }
