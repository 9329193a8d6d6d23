// Real mode: plain doubles in the operation order of the closed forms and of the expansion.
// Every product, sum and difference is a double before it is used again (StoredDouble), as
// the 64-bit build computes them; on the 32-bit build's x87 unit a product that underflows or
// a sum that overflows would otherwise live on in a register.
#include "real/fpu.h"
#include "matrix/cofactor_walk.h"
#include "matrix/expansion.h"
#include "matrix/matrix_model.h"
#include "matrix/progress.h"

namespace {

struct RealMode {
  using Element = double;
  using Value = double;
  using Factor = double;
  using PairValue = double;

  static double Load(const Complex& z) { return z.re; }

  // a00·a11 − a01·a10.
  static double Whole2(const double* a) {
    return StoredDouble(StoredDouble(a[0] * a[3]) - StoredDouble(a[1] * a[2]));
  }

  // The closed form of size 3 is
  // (a22·a11 − a21·a12)·a00 − (a22·a10 − a12·a20)·a01 + (a21·a10 − a11·a20)·a02,
  // and each of its pairs has the shape r2[y]·r1[x] − r2[x]·r1[y] (products commute exactly).
  static double Pair(const double* r1, const double* r2, int x, int y) {
    return StoredDouble(StoredDouble(r2[y] * r1[x]) - StoredDouble(r2[x] * r1[y]));
  }

  static double Closed3(const double* r0, int c0, int c1, int c2, double m12, double m02,
                        double m01) {
    const double difference = StoredDouble(StoredDouble(m12 * r0[c0]) - StoredDouble(m02 * r0[c1]));
    return StoredDouble(difference + StoredDouble(m01 * r0[c2]));
  }

  static double Zero() { return 0.0; }

  static double ToFactor(double v) { return v; }

  static double AddTerm(double sum, double d, double a, int j) {
    const double q = StoredDouble(d * a);
    return StoredDouble((j & 1) ? sum - q : sum + q);
  }

  static Complex ToComplex(double v) { return Complex{v, 0.0}; }
};

}  // namespace

double ExpandRealDeterminant(int size, int topOrder, const Complex* elements,
                             SolverProgress& progress, const MinorTables& tables) {
  return ExpandDeterminant<RealMode>(size, topOrder, elements, progress, tables);
}

bool SolveRealColumns(const ComplexMatrix& matrix, const Complex& det, const ComplexVector& rhs,
                      ComplexVector& result, SolverProgress& progress, const MinorTables& tables) {
  return SolveColumns<RealMode>(matrix, det, rhs, result, progress, tables);
}
