// Real mode: plain doubles in the operation order of the closed forms and of the expansion.
// Every product, sum and difference is a double before it is used again (StoredDouble), as
// the 64-bit build computes them; on the 32-bit build's x87 unit a product that underflows or
// a sum that overflows would otherwise live on in a register.
#include "complex/fpu.h"
#include "matrix/cofactor_walk.h"
#include "matrix/expansion.h"
#include "matrix/matrix_model.h"
#include "matrix/progress.h"

namespace {

struct RealMode {
  using Element = double;
  using Value = double;
  using PairValue = double;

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

  static double AddTerm(double sum, double d, double a, int j) {
    const double q = StoredDouble(d * a);
    return StoredDouble((j & 1) ? sum - q : sum + q);
  }
};

}  // namespace

double ExpandRealDeterminant(int size, int topOrder, const Complex* elements,
                             SolverProgress& progress) {
  if (size == 2) {
    CountLevel(size, topOrder, progress);
    return StoredDouble(StoredDouble(elements[0].re * elements[3].re) -
                        StoredDouble(elements[1].re * elements[2].re));
  }
  double a[kMaxOrder * kMaxOrder];
  for (int k = 0; k < size * size; ++k) a[k] = elements[k].re;
  return ExpandBlock<RealMode>(a, size, topOrder, progress);
}
