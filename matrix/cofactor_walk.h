// The walk of the cofactor expansion along the first row, shared by the two modes.
//
// A minor of size s is always the last s rows of the top block with s of its columns in
// ascending order, so a level of the recursion is described by its column list alone and no
// minor is ever copied: the top block, a few kilobytes, is the whole working set, and a level
// needs only its list on the stack.
//
// Every closed form of size 3 takes its pairs from the last two rows of the top block, so
// there are only order × (order − 1) / 2 different pairs however often the walk needs them:
// each is formed once per determinant, exactly as the closed form would form it, and looked
// up after that. The expansion itself runs in full.
//
// Mode supplies the arithmetic, as static members:
//   Element, Value             what the top block stores, and what a determinant is
//   PairValue                  what Pair gives
//   Pair (r1, r2, x, y)        the 2×2 minor of rows r1, r2 and columns x < y as the closed
//                              form of size 3 forms it, in whatever form its uses need
//   Closed3 (r0, c0, c1, c2, m12, m02, m01)
//                              the closed form of size 3 over row r0 and the columns
//                              c0 < c1 < c2, given the pairs of the two rows below it
//   Zero ()                    the sum before the first term
//   AddTerm (sum, d, a, j)     sum with the term of column j: the minor's determinant d times
//                              the first-row element a, signed by the parity of j
#pragma once

#include "matrix/matrix_model.h"
#include "matrix/progress.h"

template <typename Mode>
struct CofactorBlock {
  const typename Mode::Element* a;  // the top block, row-major, stride `order`
  int order;
  int topOrder;
  SolverProgress* progress;  // where the blocks are reported and counted
  // The pairs of the last two rows: columns x < y at [x * order + y].
  typename Mode::PairValue pairs[kMaxOrder * kMaxOrder];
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

template <typename Mode>
inline typename Mode::Value Minor3(const CofactorBlock<Mode>& b, const int* columns) {
  CountLevel(3, b.topOrder, *b.progress);
  const typename Mode::Element* r0 = b.a + (b.order - 3) * b.order;
  const int c0 = columns[0], c1 = columns[1], c2 = columns[2];
  return Mode::Closed3(r0, c0, c1, c2, PairOf(b, c1, c2), PairOf(b, c0, c2), PairOf(b, c0, c1));
}

// The four 3×3 minors of a 4×4 minor, each with its pairs from the table.
template <typename Mode>
inline typename Mode::Value Minor4(const CofactorBlock<Mode>& b, const int* columns) {
  CountLevel(4, b.topOrder, *b.progress);
  const typename Mode::Element* r0 = b.a + (b.order - 4) * b.order;
  const typename Mode::Element* r1 = r0 + b.order;
  const int c0 = columns[0], c1 = columns[1], c2 = columns[2], c3 = columns[3];
  const auto& p01 = PairOf(b, c0, c1);
  const auto& p02 = PairOf(b, c0, c2);
  const auto& p03 = PairOf(b, c0, c3);
  const auto& p12 = PairOf(b, c1, c2);
  const auto& p13 = PairOf(b, c1, c3);
  const auto& p23 = PairOf(b, c2, c3);
  typename Mode::Value sum = Mode::Zero();
  CountLevel(3, b.topOrder, *b.progress);
  sum = Mode::AddTerm(sum, Mode::Closed3(r1, c1, c2, c3, p23, p13, p12), r0[c0], 0);
  CountLevel(3, b.topOrder, *b.progress);
  sum = Mode::AddTerm(sum, Mode::Closed3(r1, c0, c2, c3, p23, p03, p02), r0[c1], 1);
  CountLevel(3, b.topOrder, *b.progress);
  sum = Mode::AddTerm(sum, Mode::Closed3(r1, c0, c1, c3, p13, p03, p01), r0[c2], 2);
  CountLevel(3, b.topOrder, *b.progress);
  sum = Mode::AddTerm(sum, Mode::Closed3(r1, c0, c1, c2, p12, p02, p01), r0[c3], 3);
  return sum;
}

template <typename Mode>
typename Mode::Value ExpandMinor(const CofactorBlock<Mode>& b, int size, const int* columns) {
  CountLevel(size, b.topOrder, *b.progress);
  const typename Mode::Element* row0 = b.a + (b.order - size) * b.order;
  // The minor without column j differs from the one without column j − 1 in one place.
  int minor[kMaxOrder - 1];
  for (int k = 1; k < size; ++k) minor[k - 1] = columns[k];
  typename Mode::Value sum = Mode::Zero();
  for (int j = 0; j < size; ++j) {
    if (j > 0) minor[j - 1] = columns[j - 1];
    const typename Mode::Value d = size == 5 ? Minor4(b, minor) : ExpandMinor(b, size - 1, minor);
    sum = Mode::AddTerm(sum, d, row0[columns[j]], j);
  }
  return sum;
}

// The determinant of a whole top block of size 3 or more.
template <typename Mode>
typename Mode::Value ExpandBlock(const typename Mode::Element* a, int size, int topOrder,
                                 SolverProgress& progress) {
  int columns[kMaxOrder];
  for (int c = 0; c < size; ++c) columns[c] = c;
  CofactorBlock<Mode> block;
  block.a = a;
  block.order = size;
  block.topOrder = topOrder;
  block.progress = &progress;
  FormPairs(block);
  if (size == 3) return Minor3(block, columns);
  if (size == 4) return Minor4(block, columns);
  return ExpandMinor(block, size, columns);
}
