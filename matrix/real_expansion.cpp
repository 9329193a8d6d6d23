// Real mode: plain doubles in the operation order of the closed forms and of the expansion.
#include "matrix/expansion.h"
#include "matrix/matrix_model.h"
#include "matrix/progress.h"

namespace {

// A minor of size s is always the last s rows of the top block with s of its columns, in
// ascending order, so a level of the recursion is described by its column list alone and no
// minor is ever copied; the real parts of the whole block stay together in a few kilobytes.
struct RealBlock {
  const double* a;  // real parts of the top block, row-major, stride `order`
  int order;
  int topOrder;
};

// The closed form of size 3 over three rows and the columns c0 < c1 < c2.
inline double Closed3(const double* r0, const double* r1, const double* r2, int c0, int c1,
                      int c2) {
  return (r2[c2] * r1[c1] - r2[c1] * r1[c2]) * r0[c0] -
         (r2[c2] * r1[c0] - r1[c2] * r2[c0]) * r0[c1] +
         (r2[c1] * r1[c0] - r1[c1] * r2[c0]) * r0[c2];
}

inline double Minor3(const RealBlock& b, const int* columns) {
  CountLevel(3, b.topOrder);
  const double* r0 = b.a + (b.order - 3) * b.order;
  const double* r1 = r0 + b.order;
  const double* r2 = r1 + b.order;
  return Closed3(r0, r1, r2, columns[0], columns[1], columns[2]);
}

double Expand(const RealBlock& b, int size, const int* columns) {
  CountLevel(size, b.topOrder);
  const double* row0 = b.a + (b.order - size) * b.order;
  // The minor without column j differs from the one without column j − 1 in one place.
  int minor[kMaxOrder - 1];
  for (int k = 1; k < size; ++k) minor[k - 1] = columns[k];
  double sum = 0.0;
  for (int j = 0; j < size; ++j) {
    if (j > 0) minor[j - 1] = columns[j - 1];
    const double d = size == 4 ? Minor3(b, minor) : Expand(b, size - 1, minor);
    const double q = d * row0[columns[j]];
    sum = (j & 1) ? sum - q : sum + q;
  }
  return sum;
}

}  // namespace

double ExpandRealDeterminant(int size, int topOrder, const Complex* elements) {
  if (size == 2) {
    CountLevel(size, topOrder);
    return elements[0].re * elements[3].re - elements[1].re * elements[2].re;
  }
  double a[kMaxOrder * kMaxOrder];
  for (int k = 0; k < size * size; ++k) a[k] = elements[k].re;
  int columns[kMaxOrder];
  for (int c = 0; c < size; ++c) columns[c] = c;
  const RealBlock block{a, size, topOrder};
  return size == 3 ? Minor3(block, columns) : Expand(block, size, columns);
}
