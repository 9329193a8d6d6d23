// Sine, cosine and tangent: the argument reduced to r in [-pi/4, pi/4] plus a quarter turn,
// then polynomial kernels for sin r and cos r that carry r's low part. The tangent divides
// more precise forms of the two kernels, kept as DoubleDoubles.
#include "complex/real_trig.h"

#include <cmath>

#include "complex/double_double.h"
#include "complex/fpu.h"
#include "complex/trig_reduce.h"

namespace {

// Below this, sin x and tan x round to x and cos x to 1.
constexpr double kTinyAngle = 0x1p-27;

// sin r = r + r^3 (kS1 + kS2 z + ... + kS7 z^6), z = r^2, |r| <= 0.787: Chebyshev fit, relative
// error below 2^-57 (most of it the rounding of -1/6).
constexpr double kS1 = -0x1.5555555555555p-3;
constexpr double kS2 = 0x1.1111111111110p-7;
constexpr double kS3 = -0x1.a01a01a019914p-13;
constexpr double kS4 = 0x1.71de3a545c308p-19;
constexpr double kS5 = -0x1.ae64540b27247p-26;
constexpr double kS6 = 0x1.612179050e235p-33;
constexpr double kS7 = -0x1.ab1448a1391b9p-41;

// cos r = 1 - z/2 + z^2 (kC1 + kC2 z + ... + kC6 z^5): relative error below 2^-59.
constexpr double kC1 = 0x1.5555555555555p-5;
constexpr double kC2 = -0x1.6c16c16c16959p-10;
constexpr double kC3 = 0x1.a01a019f4b5a0p-16;
constexpr double kC4 = -0x1.27e4fa1388bf6p-22;
constexpr double kC5 = 0x1.1eeb646bc534bp-29;
constexpr double kC6 = -0x1.907a68f1c2aa4p-37;

// sin r - r for r.hi + r.lo and z = r.hi^2 as rounded: the rounding error of z is left out,
// which costs at most 0.1 ulp.
double SineTail(const DoubleDouble& r, double z) {
  const double z2 = z * z;
  // Estrin's scheme: the pairs are independent, so the processor works on them side by side.
  const double p = (kS2 + z * kS3) + z2 * ((kS4 + z * kS5) + z2 * (kS6 + z * kS7));
  return r.hi * z * (kS1 + z * p) + r.lo * (1.0 - 0.5 * z);
}

// cos (r.hi + r.lo) = w + tail: 1 - z/2 is rounded once to w and its rounding error recovered
// exactly, since z/2 <= 0.31 keeps w within a factor of two of 1.
double CosineTail(const DoubleDouble& r, double z, double& w) {
  const double halfZ = 0.5 * z;
  w = 1.0 - halfZ;
  const double wError = (1.0 - w) - halfZ;
  const double z2 = z * z;
  const double q = z2 * ((kC1 + z * kC2) + z2 * ((kC3 + z * kC4) + z2 * (kC5 + z * kC6)));
  return q + (wError - r.hi * r.lo);
}

// sin r and cos r for the tangent, as DoubleDoubles and with the square of r.hi exact: the
// quotient needs them to better than half an ulp.
void PreciseSineCosine(const DoubleDouble& r, DoubleDouble& s, DoubleDouble& c) {
  const DoubleDouble z = TwoProduct(r.hi, r.hi);
  s = FastTwoSum(r.hi, SineTail(r, z.hi) + r.hi * z.lo * kS1);
  double w;
  const double tail = CosineTail(r, z.hi, w) - 0.5 * z.lo;
  c = FastTwoSum(w, tail);
}

double FastSine(const DoubleDouble& r) { return r.hi + SineTail(r, r.hi * r.hi); }

double FastCosine(const DoubleDouble& r) {
  double w;
  const double tail = CosineTail(r, r.hi * r.hi, w);
  return w + tail;
}

// sin x from the quarter turn and r; cos x is sin (x + pi/2).
double SineOf(int quadrant, const DoubleDouble& r) {
  const double v = (quadrant & 1) ? FastCosine(r) : FastSine(r);
  return (quadrant & 2) ? -v : v;
}

double CosineOf(int quadrant, const DoubleDouble& r) { return SineOf((quadrant + 1) & 3, r); }

bool IsFinite(double x) { return x - x == 0.0; }

}  // namespace

double Sine(double x) {
  const double a = std::fabs(x);
  if (!IsFinite(x)) return x - x;
  if (a < kTinyAngle) return x;
  DoubleDouble r;
  const int quadrant = ReduceQuarterTurns(a, r);
  const double s = SineOf(quadrant, r);
  return StoredDouble(x < 0 ? -s : s);
}

double Cosine(double x) {
  const double a = std::fabs(x);
  if (!IsFinite(x)) return x - x;
  if (a < kTinyAngle) return 1.0;
  DoubleDouble r;
  const int quadrant = ReduceQuarterTurns(a, r);
  return StoredDouble(CosineOf(quadrant, r));
}

void SineCosine(double x, double& sine, double& cosine) {
  const double a = std::fabs(x);
  if (!IsFinite(x)) {
    sine = cosine = x - x;
    return;
  }
  if (a < kTinyAngle) {
    sine = x;
    cosine = 1.0;
    return;
  }
  DoubleDouble r;
  const int quadrant = ReduceQuarterTurns(a, r);
  const double s = FastSine(r), c = FastCosine(r);
  const double sq = (quadrant & 1) ? c : s, cq = (quadrant & 1) ? s : c;
  const double sineOfX = (quadrant & 2) ? -sq : sq;
  sine = StoredDouble(x < 0 ? -sineOfX : sineOfX);
  cosine = StoredDouble(((quadrant + 1) & 2) ? -cq : cq);
}

double Tangent(double x) {
  const double a = std::fabs(x);
  if (!IsFinite(x)) return x - x;
  if (a < kTinyAngle) return x;
  DoubleDouble r;
  const int quadrant = ReduceQuarterTurns(a, r);
  DoubleDouble s, c;
  PreciseSineCosine(r, s, c);
  const double t = (quadrant & 1) ? -Quotient(c, s) : Quotient(s, c);
  return StoredDouble(x < 0 ? -t : t);
}
