// Complex mode: every product is the polar product of ComplexMultiply, every sum and
// difference is componentwise, in the operation order of the closed forms and the expansion.
// Each element's modulus and argument are computed once per determinant instead of once per
// product: both are pure functions of the element, so the products keep every bit.
#include <cmath>

#include "matrix/cofactor_walk.h"
#include "matrix/expansion.h"
#include "matrix/matrix_model.h"
#include "matrix/progress.h"

namespace {

// An element of the top block as its products need it.
struct PolarElement {
  double modulus;   // ComplexAbs (z)
  double argument;  // atan2 (z.im, z.re)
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

struct PolarMode {
  using Element = PolarElement;
  using Value = Complex;

  // The closed form of size 3 is
  // a00·(a11·a22 − a21·a12) − a01·(a10·a22 − a20·a12) + a02·(a10·a21 − a20·a11),
  // and each of its pairs has the shape r1[x]·r2[y] − r2[x]·r1[y].
  static Complex Pair(const PolarElement* r1, const PolarElement* r2, int x, int y) {
    return Difference(Product(r1[x], r2[y]), Product(r2[x], r1[y]));
  }

  static Complex Closed3(const PolarElement* r0, int c0, int c1, int c2, const Complex& m12,
                         const Complex& m02, const Complex& m01) {
    return Sum(Difference(Product(r0[c0], m12), Product(r0[c1], m02)), Product(r0[c2], m01));
  }

  static Complex Zero() { return Complex{0.0, 0.0}; }

  static Complex AddTerm(const Complex& sum, const Complex& d, const PolarElement& a, int j) {
    Complex p = Product(d, a);
    if (j & 1) p = Complex{-p.re, -p.im};
    return Sum(sum, p);
  }
};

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
  return ExpandBlock<PolarMode>(a, size, topOrder);
}
