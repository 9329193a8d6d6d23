// Complex mode: every product is the polar product of ComplexMultiply, every sum and
// difference is componentwise, in the operation order of the closed forms and the expansion.
// The one saving is that each element's modulus and argument are computed once per
// determinant instead of once per product: both are pure functions of the element, so the
// products keep every bit.
#include <cmath>

#include "matrix/expansion.h"
#include "matrix/matrix_model.h"
#include "matrix/progress.h"

namespace {

// An element of the top block as its products need it.
struct PolarElement {
  double modulus;   // ComplexAbs (z)
  double argument;  // atan2 (z.im, z.re)
};

// As in RealBlock: a minor is the last rows of the top block and an ascending column list.
struct PolarBlock {
  const PolarElement* a;  // the top block, row-major, stride `order`
  int order;
  int topOrder;
};

// ComplexMultiply once the moduli and arguments of both factors are known, in its order:
// r = |x| · |y|, θ = arg x + arg y, rebuilt with cosine and sine. The rebuild is written as the
// library writes it, so that the compiler treats the pair of calls alike in both places (it
// merges them into one sincos call where the C library has one).
inline Complex Product(double modulusX, double argumentX, double modulusY, double argumentY) {
  const double r = modulusX * modulusY;
  const double theta = argumentX + argumentY;
  return Complex{r * std::cos(theta), r * std::sin(theta)};
}

inline Complex Product(const PolarElement& x, const PolarElement& y) {
  return Product(x.modulus, x.argument, y.modulus, y.argument);
}

inline Complex Product(const PolarElement& x, const Complex& y) {
  return Product(x.modulus, x.argument, ComplexAbs(y), std::atan2(y.im, y.re));
}

inline Complex Product(const Complex& x, const PolarElement& y) {
  return Product(ComplexAbs(x), std::atan2(x.im, x.re), y.modulus, y.argument);
}

inline Complex Sum(const Complex& x, const Complex& y) { return Complex{x.re + y.re, x.im + y.im}; }

inline Complex Difference(const Complex& x, const Complex& y) {
  return Complex{x.re - y.re, x.im - y.im};
}

// The closed form of size 3 over three rows and the columns c0 < c1 < c2:
// a00·(a11·a22 − a21·a12) − a01·(a10·a22 − a20·a12) + a02·(a10·a21 − a20·a11).
inline Complex Closed3(const PolarElement* r0, const PolarElement* r1, const PolarElement* r2,
                       int c0, int c1, int c2) {
  const Complex m0 = Difference(Product(r1[c1], r2[c2]), Product(r2[c1], r1[c2]));
  const Complex m1 = Difference(Product(r1[c0], r2[c2]), Product(r2[c0], r1[c2]));
  const Complex m2 = Difference(Product(r1[c0], r2[c1]), Product(r2[c0], r1[c1]));
  return Sum(Difference(Product(r0[c0], m0), Product(r0[c1], m1)), Product(r0[c2], m2));
}

inline Complex Minor3(const PolarBlock& b, const int* columns) {
  CountLevel(3, b.topOrder);
  const PolarElement* r0 = b.a + (b.order - 3) * b.order;
  const PolarElement* r1 = r0 + b.order;
  const PolarElement* r2 = r1 + b.order;
  return Closed3(r0, r1, r2, columns[0], columns[1], columns[2]);
}

Complex Expand(const PolarBlock& b, int size, const int* columns) {
  CountLevel(size, b.topOrder);
  const PolarElement* row0 = b.a + (b.order - size) * b.order;
  // The minor without column j differs from the one without column j − 1 in one place.
  int minor[kMaxOrder - 1];
  for (int k = 1; k < size; ++k) minor[k - 1] = columns[k];
  Complex sum{0.0, 0.0};
  for (int j = 0; j < size; ++j) {
    if (j > 0) minor[j - 1] = columns[j - 1];
    const Complex d = size == 4 ? Minor3(b, minor) : Expand(b, size - 1, minor);
    Complex p = Product(d, row0[columns[j]]);
    if (j & 1) p = Complex{-p.re, -p.im};
    sum = Sum(sum, p);
  }
  return sum;
}

}  // namespace

Complex ExpandComplexDeterminant(int size, int topOrder, const Complex* elements) {
  if (size == 2) {
    CountLevel(size, topOrder);
    Complex p, q, d;
    ComplexMultiply(p, elements[0], elements[3]);
    ComplexMultiply(q, elements[2], elements[1]);
    ComplexSubtract(d, p, q);
    return d;
  }
  PolarElement a[kMaxOrder * kMaxOrder];
  for (int k = 0; k < size * size; ++k) {
    const Complex& z = elements[k];
    a[k] = PolarElement{ComplexAbs(z), std::atan2(z.im, z.re)};
  }
  int columns[kMaxOrder];
  for (int c = 0; c < size; ++c) columns[c] = c;
  const PolarBlock block{a, size, topOrder};
  return size == 3 ? Minor3(block, columns) : Expand(block, size, columns);
}
