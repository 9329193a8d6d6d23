// The walk of the cofactor expansion along the first row, shared by the two modes.
//
// A minor of size s is always the last s rows of the top block with s of its columns in
// ascending order, so a level of the recursion is described by its column list alone and no
// minor is ever copied: the top block, a few kilobytes, is the whole working set, and a level
// needs only its list on the stack.
//
// Mode supplies the arithmetic, as static members:
//   Element, Value             what the top block stores, and what a determinant is
//   Closed3 (r0, r1, r2, c0, c1, c2)
//                              the closed form of size 3 over three rows of the top block and
//                              the columns c0 < c1 < c2, in its operation order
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
};

template <typename Mode>
inline typename Mode::Value Minor3(const CofactorBlock<Mode>& b, const int* columns) {
  CountLevel(3, b.topOrder);
  const typename Mode::Element* r0 = b.a + (b.order - 3) * b.order;
  const typename Mode::Element* r1 = r0 + b.order;
  const typename Mode::Element* r2 = r1 + b.order;
  return Mode::Closed3(r0, r1, r2, columns[0], columns[1], columns[2]);
}

template <typename Mode>
typename Mode::Value ExpandMinor(const CofactorBlock<Mode>& b, int size, const int* columns) {
  CountLevel(size, b.topOrder);
  const typename Mode::Element* row0 = b.a + (b.order - size) * b.order;
  // The minor without column j differs from the one without column j − 1 in one place.
  int minor[kMaxOrder - 1];
  for (int k = 1; k < size; ++k) minor[k - 1] = columns[k];
  typename Mode::Value sum = Mode::Zero();
  for (int j = 0; j < size; ++j) {
    if (j > 0) minor[j - 1] = columns[j - 1];
    const typename Mode::Value d = size == 4 ? Minor3(b, minor) : ExpandMinor(b, size - 1, minor);
    sum = Mode::AddTerm(sum, d, row0[columns[j]], j);
  }
  return sum;
}

// The determinant of a whole top block of size 3 or more.
template <typename Mode>
typename Mode::Value ExpandBlock(const typename Mode::Element* a, int size, int topOrder) {
  int columns[kMaxOrder];
  for (int c = 0; c < size; ++c) columns[c] = c;
  const CofactorBlock<Mode> block{a, size, topOrder};
  return size == 3 ? Minor3(block, columns) : ExpandMinor(block, size, columns);
}
