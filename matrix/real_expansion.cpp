// Real mode: plain doubles in the operation order of the closed forms and of the expansion.
#include "matrix/cofactor_walk.h"
#include "matrix/expansion.h"
#include "matrix/matrix_model.h"
#include "matrix/progress.h"

namespace {

struct RealMode {
  using Element = double;
  using Value = double;

  static double Closed3(const double* r0, const double* r1, const double* r2, int c0, int c1,
                        int c2) {
    return (r2[c2] * r1[c1] - r2[c1] * r1[c2]) * r0[c0] -
           (r2[c2] * r1[c0] - r1[c2] * r2[c0]) * r0[c1] +
           (r2[c1] * r1[c0] - r1[c1] * r2[c0]) * r0[c2];
  }

  static double Zero() { return 0.0; }

  static double AddTerm(double sum, double d, double a, int j) {
    const double q = d * a;
    return (j & 1) ? sum - q : sum + q;
  }
};

}  // namespace

double ExpandRealDeterminant(int size, int topOrder, const Complex* elements) {
  if (size == 2) {
    CountLevel(size, topOrder);
    return elements[0].re * elements[3].re - elements[1].re * elements[2].re;
  }
  double a[kMaxOrder * kMaxOrder];
  for (int k = 0; k < size * size; ++k) a[k] = elements[k].re;
  return ExpandBlock<RealMode>(a, size, topOrder);
}
