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

// All the tables of one solve together stay within this.
constexpr size_t kMinorTableBudget = size_t{64} << 20;

// The widest entry: a complex minor in polar form (two doubles) and the flag that says it is
// known. The reservation is sized for it; a real solve keeps more sizes in the same memory.
constexpr size_t kWidestEntryBytes = 2 * sizeof(double) + 1;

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

// Takes what a solve of order n can use, at most kMinorTableBudget (less when the system
// refuses that much: the solve then keeps fewer sizes). Release with ReleaseMinorTables.
void ReserveMinorTables(MinorTables& tables, int n);
void ReleaseMinorTables(MinorTables& tables);

// The tables of one solve of up to the given order, reserved by ReserveMinorTables for the
// life of the record and released with it.
struct ReservedTables {
  explicit ReservedTables(int order = kMaxOrder) { ReserveMinorTables(tables, order); }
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

// The largest minor a determinant keeps: above 10 × 10 the expansion of a determinant that
// reports progress runs as written, so that every block is reached and reported; otherwise
// every size below the whole block.
inline int DeepestKeptMinor(int size, int topOrder) {
  const int below = size - 1;
  return topOrder > kBlockSize && below > kBlockSize ? kBlockSize : below;
}
