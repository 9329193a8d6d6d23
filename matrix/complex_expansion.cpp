// Complex mode: every product is the polar product of ComplexMultiply, every sum and
// difference is componentwise, in the operation order of the closed forms and the expansion.
// Each element's modulus and argument are computed once per determinant instead of once per
// product, and so is each kept minor's: both are pure functions of the value, so the products
// keep every bit.
#include "matrix/cofactor_walk.h"
#include "matrix/expansion.h"
#include "matrix/matrix_model.h"
#include "matrix/progress.h"
#include "real/real_functions.h"

namespace {

// A factor as the polar product needs it: an element of the top block, a pair or a minor.
struct PolarFactor {
  double modulus;   // ComplexAbs (z)
  double argument;  // atan2 (z.im, z.re)
};

inline PolarFactor Polar(const Complex& z) {
  return PolarFactor{ComplexAbs(z), ArcTangent2(z.im, z.re)};
}

// ComplexMultiply once the moduli and arguments of both factors are known, in its order:
// r = |x| · |y|, θ = arg x + arg y, rebuilt with cosine and sine from one SineCosine.
inline Complex Product(const PolarFactor& x, const PolarFactor& y) {
  const double r = StoredDouble(x.modulus * y.modulus);
  const double theta = x.argument + y.argument;
  double sine, cosine;
  SineCosine(theta, sine, cosine);
  return Complex{r * cosine, r * sine};
}

inline Complex Sum(const Complex& x, const Complex& y) { return Complex{x.re + y.re, x.im + y.im}; }

inline Complex Difference(const Complex& x, const Complex& y) {
  return Complex{x.re - y.re, x.im - y.im};
}

struct PolarMode {
  using Element = PolarFactor;
  using Value = Complex;
  using Factor = PolarFactor;
  using PairValue = PolarFactor;

  static PolarFactor Load(const Complex& z) { return Polar(z); }

  // a00·a11 − a10·a01, as ComplexMultiply and ComplexSubtract form it.
  static Complex Whole2(const PolarFactor* a) {
    return Difference(Product(a[0], a[3]), Product(a[2], a[1]));
  }

  // The closed form of size 3 is
  // a00·(a11·a22 − a21·a12) − a01·(a10·a22 − a20·a12) + a02·(a10·a21 − a20·a11),
  // and each of its pairs has the shape r1[x]·r2[y] − r2[x]·r1[y]. A pair is only ever a
  // factor of a product, so it is kept in polar form, computed once for all its products.
  static PolarFactor Pair(const PolarFactor* r1, const PolarFactor* r2, int x, int y) {
    return Polar(Difference(Product(r1[x], r2[y]), Product(r2[x], r1[y])));
  }

  static Complex Closed3(const PolarFactor* r0, int c0, int c1, int c2, const PolarFactor& m12,
                         const PolarFactor& m02, const PolarFactor& m01) {
    return Sum(Difference(Product(r0[c0], m12), Product(r0[c1], m02)), Product(r0[c2], m01));
  }

  static Complex Zero() { return Complex{0.0, 0.0}; }

  static PolarFactor ToFactor(const Complex& v) { return Polar(v); }

  static Complex AddTerm(const Complex& sum, const PolarFactor& d, const PolarFactor& a, int j) {
    Complex p = Product(d, a);
    if (j & 1) p = Complex{-p.re, -p.im};
    return Sum(sum, p);
  }

  static Complex ToComplex(const Complex& v) { return v; }
};

}  // namespace

Complex ExpandComplexDeterminant(int size, int topOrder, const Complex* elements,
                                 SolverProgress& progress, const MinorTables& tables) {
  return ExpandDeterminant<PolarMode>(size, topOrder, elements, progress, tables);
}

bool SolveComplexColumns(const ComplexMatrix& matrix, const Complex& det, const ComplexVector& rhs,
                         ComplexVector& result, SolverProgress& progress,
                         const MinorTables& tables) {
  return SolveColumns<PolarMode>(matrix, det, rhs, result, progress, tables);
}
