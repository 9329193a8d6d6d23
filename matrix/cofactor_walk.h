// The walk of the cofactor expansion along the first row, shared by the two modes.
//
// A minor of size s is always the last s rows of the top block with s of its columns in
// ascending order, so a level of the recursion is described by its column list alone and no
// minor is ever copied: the top block, a few kilobytes, is the whole working set, and a level
// needs only its list on the stack.
//
// Because a minor is its column set, its value is the same wherever the walk meets it. The
// sizes that the tables hold (minor_tables.h) are computed the first time they are reached,
// by the operations of the written expansion in its order, and looked up after that; larger
// sizes are expanded every time, as written. Every closed form of size 3 takes its pairs from
// the last two rows of the top block, so there are only order × (order − 1) / 2 different
// pairs: each is formed once per determinant, exactly as the closed form forms it. Each level
// still opens with its progress accounting whenever it is reached: a computed level with
// CountLevel, a looked-up one with CountKeptMinor, which counts the blocks it stands for, so
// that the blocks are counted as the written expansion reaches them.
//
// Every kPollTerms terms of the expansion (each a product) the walk asks the poll; once the
// solve is stopped every level returns at its next term, and no result computed after that is
// kept in the tables.
//
// Cramer's rule replaces one column of [A] with [b]. A minor of that copy which does not hold
// the replaced column is a minor of [A]: its block points at [A]'s block for those.
//
// Mode supplies the arithmetic, as static members:
//   Element, Value             what the top block stores, and what a determinant is
//   Factor                     a minor's determinant in the form its products need; kept in
//                              the tables
//   PairValue                  what Pair gives
//   Load (z)                   an element of the top block from the system's value
//   Pair (r1, r2, x, y)        the 2×2 minor of rows r1, r2 and columns x < y as the closed
//                              form of size 3 forms it, in whatever form its uses need
//   Whole2 (a)                 the determinant of a whole block of size 2
//   Closed3 (r0, c0, c1, c2, m12, m02, m01)
//                              the closed form of size 3 over row r0 and the columns
//                              c0 < c1 < c2, given the pairs of the two rows below it
//   Zero ()                    the sum before the first term
//   ToFactor (v)               v as a Factor
//   AddTerm (sum, d, a, j)     sum with the term of column j: the minor's determinant d (a
//                              Factor) times the first-row element a, signed by the parity of j
//   ToComplex (v)              a determinant as a Complex
#pragma once

#include <cstring>

#include "complex/complex.h"
#include "matrix/matrix_model.h"
#include "matrix/minor_tables.h"
#include "matrix/progress.h"

// Terms between two polls: a few hundred microseconds of complex products, far less in real
// mode, against a poll that costs nanoseconds.
constexpr int32_t kPollTerms = 2048;

template <typename Mode>
struct CofactorBlock {
  typename Mode::Element a[kMaxOrder * kMaxOrder];  // the top block, row-major, stride `order`
  int order;
  int topOrder;
  SolverProgress* progress;  // where the blocks are reported and counted
  int32_t* termsToPoll;      // terms left before the next poll, shared by a solve's blocks
  // The pairs of the last two rows: columns x < y at [x * order + y].
  typename Mode::PairValue pairs[kMaxOrder * kMaxOrder];
  // The kept minors, sizes kFirstTableSize to layout.depth, and whether each is known yet.
  MinorLayout layout;
  typename Mode::Factor* values;
  unsigned char* known;
  // In a column of Cramer's rule: the column that [b] replaces, and the block of [A]; −1 and
  // null in a block of its own.
  int replaced;
  const CofactorBlock* shared;
};

template <typename Mode>
inline const typename Mode::PairValue& PairOf(const CofactorBlock<Mode>& b, int x, int y) {
  return b.pairs[x * b.order + y];
}

template <typename Mode>
void FormPairs(CofactorBlock<Mode>& b) {
  const typename Mode::Element* r1 = b.a + (b.order - 2) * b.order;
  const typename Mode::Element* r2 = r1 + b.order;
  for (int x = 0; x < b.order; ++x)
    for (int y = x + 1; y < b.order; ++y) b.pairs[x * b.order + y] = Mode::Pair(r1, r2, x, y);
}

// Sets up a block of its own over `elements` (packed with stride order), with table number
// `index` of `copies` in `tables`, as deep as `deepest` allows and the memory holds; nothing
// in it known yet.
template <typename Mode>
void OpenBlock(CofactorBlock<Mode>& b, const Complex* elements, int order, int topOrder,
               SolverProgress& progress, int32_t& termsToPoll, const MinorTables& tables,
               int deepest, int copies, int index) {
  for (int k = 0; k < order * order; ++k) b.a[k] = Mode::Load(elements[k]);
  b.order = order;
  b.topOrder = topOrder;
  b.progress = &progress;
  b.termsToPoll = &termsToPoll;
  using Factor = typename Mode::Factor;
  static_assert(sizeof(Factor) + 1 == kRealEntryBytes || sizeof(Factor) + 1 == kComplexEntryBytes,
                "the reservation is planned for the entries of the two modes");
  b.layout = PlanMinorTables(order, deepest, copies, sizeof(Factor) + 1, tables.bytes);
  const size_t valueBytes = static_cast<size_t>(b.layout.entries) * sizeof(Factor);
  b.values = reinterpret_cast<Factor*>(tables.memory + index * valueBytes);
  b.known = tables.memory + copies * valueBytes + index * static_cast<size_t>(b.layout.entries);
  if (b.layout.entries) std::memset(b.known, 0, b.layout.entries);
  b.replaced = -1;
  b.shared = nullptr;
  FormPairs(b);
}

// Makes b the copy of `whole` with column i replaced by rhs, its own minors not known yet.
template <typename Mode>
void ReplaceColumn(CofactorBlock<Mode>& b, const CofactorBlock<Mode>& whole, const Complex* rhs,
                   int i) {
  const int n = whole.order;
  std::memcpy(b.a, whole.a, sizeof(b.a[0]) * n * n);
  for (int r = 0; r < n; ++r) b.a[r * n + i] = Mode::Load(rhs[r]);
  b.replaced = i;
  b.shared = &whole;
  if (b.layout.entries) std::memset(b.known, 0, b.layout.entries);
  FormPairs(b);
}

template <typename Mode>
inline typename Mode::Value Minor3(const CofactorBlock<Mode>& b, const int* columns) {
  const typename Mode::Element* r0 = b.a + (b.order - 3) * b.order;
  const int c0 = columns[0], c1 = columns[1], c2 = columns[2];
  return Mode::Closed3(r0, c0, c1, c2, PairOf(b, c1, c2), PairOf(b, c0, c2), PairOf(b, c0, c1));
}

template <typename Mode>
typename Mode::Value ExpandMinor(const CofactorBlock<Mode>& b, int size, const int* columns);

// The minor of `size` over `columns` (ascending), whose rank among the column sets of its
// size is `rank`, as the walk reaches it: looked up or computed, and accounted either way.
template <typename Mode>
typename Mode::Factor MinorFactor(const CofactorBlock<Mode>& b, int size, const int* columns,
                                  uint32_t rank) {
  const bool kept = size <= b.layout.depth;
  const uint32_t entry = kept ? b.layout.offset[size] + rank : 0;
  if (kept && b.known[entry]) {
    CountKeptMinor(size, b.topOrder, *b.progress);
    return b.values[entry];
  }
  CountLevel(size, b.topOrder, *b.progress);
  const typename Mode::Factor f =
      Mode::ToFactor(size == 3 ? Minor3(b, columns) : ExpandMinor(b, size, columns));
  if (kept && !b.progress->stopped) {
    b.values[entry] = f;
    b.known[entry] = 1;
  }
  return f;
}

// The expansion of a minor of size 4 or more along its first row.
template <typename Mode>
typename Mode::Value ExpandMinor(const CofactorBlock<Mode>& b, int size, const int* columns) {
  const typename Mode::Element* row0 = b.a + (b.order - size) * b.order;
  // The minor without column j differs from the one without column j − 1 in one place. Its
  // rank is the sum of C(column, place + 1) over its columns: those before j keep their
  // places, those after it move one place down.
  int minor[kMaxOrder - 1];
  uint32_t before = 0, after = 0;
  for (int k = 1; k < size; ++k) {
    minor[k - 1] = columns[k];
    after += Binomial(columns[k], k);
  }
  typename Mode::Value sum = Mode::Zero();
  for (int j = 0; j < size; ++j) {
    if (j > 0) {
      minor[j - 1] = columns[j - 1];
      before += Binomial(columns[j - 1], j);
      after -= Binomial(columns[j], j);
    }
    const CofactorBlock<Mode>& owner = columns[j] == b.replaced ? *b.shared : b;
    const typename Mode::Factor d = MinorFactor(owner, size - 1, minor, before + after);
    sum = Mode::AddTerm(sum, d, row0[columns[j]], j);
    if (--*b.termsToPoll == 0) {
      *b.termsToPoll = kPollTerms;
      Poll(*b.progress);
    }
    if (b.progress->stopped) break;
  }
  return sum;
}

// The determinant of the whole block, of size 2 or more.
template <typename Mode>
typename Mode::Value ExpandBlock(const CofactorBlock<Mode>& b) {
  CountLevel(b.order, b.topOrder, *b.progress);
  if (b.order == 2) return Mode::Whole2(b.a);
  int columns[kMaxOrder];
  for (int c = 0; c < b.order; ++c) columns[c] = c;
  if (b.order == 3) return Minor3(b, columns);
  return ExpandMinor(b, b.order, columns);
}

// The determinant of a packed block of size 2 or more.
template <typename Mode>
typename Mode::Value ExpandDeterminant(int size, int topOrder, const Complex* elements,
                                       SolverProgress& progress, const MinorTables& tables) {
  CofactorBlock<Mode> block;
  int32_t termsToPoll = kPollTerms;
  OpenBlock(block, elements, size, topOrder, progress, termsToPoll, tables,
            DeepestKeptMinor(size), kDeterminantTables, 0);
  return ExpandBlock(block);
}

// Cramer's rule for an order of 2 or more: column i's determinant, without progress from
// inside it, shares every minor without column i with the others through [A]'s block.
template <typename Mode>
bool SolveColumns(const ComplexMatrix& matrix, const Complex& det, const ComplexVector& rhs,
                  ComplexVector& result, SolverProgress& progress, const MinorTables& tables) {
  const int n = matrix.order;
  CofactorBlock<Mode> whole;
  CofactorBlock<Mode> column;
  const int deepest = DeepestKeptMinor(n);
  int32_t termsToPoll = kPollTerms;
  OpenBlock(whole, matrix.elements, n, 0, progress, termsToPoll, tables, deepest, kCramerTables,
            0);
  OpenBlock(column, matrix.elements, n, 0, progress, termsToPoll, tables, deepest,
            kCramerTables, 1);
  for (int i = 0; i < n; ++i) {
    if (!ReportColumn(progress, i, n)) return false;
    ReplaceColumn(column, whole, rhs.elements, i);
    const Complex d = Mode::ToComplex(ExpandBlock(column));
    if (progress.stopped) return false;
    ComplexDivide(result.elements[i], d, det);
  }
  return true;
}
