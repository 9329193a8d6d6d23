// Sine, cosine and tangent: the argument reduced to r in [-pi/4, pi/4] plus a quarter turn,
// then polynomial kernels for sin r and cos r that carry r's low part. The tangent takes
// tan r from a table of tan (j/32) and a short series for the rest, one quotient in all.
#include "real/real_trig.h"

#include <cmath>
#include <cstdint>

#include "real/double_bits.h"
#include "real/double_double.h"
#include "real/fpu.h"
#include "real/tan_table.h"
#include "real/trig_kernels.h"
#include "real/trig_reduce.h"

namespace {

// Below this, sin x and tan x round to x and cos x to 1.
constexpr double kTinyAngle = 0x1p-27;

// sin r = r + r^3 (kS1 + kS2 z + ... + kS7 z^6), z = r^2, |r| <= 0.787: Chebyshev fit
// (real/trig_kernels.h), relative error below 2^-57 (most of it the rounding of -1/6);
// cos r = 1 - z/2 + z^2 (kC1 + kC2 z + ... + kC6 z^5), fitted alike: relative error below
// 2^-59.

// sin (r.hi + r.lo) with z = r.hi^2 as rounded: the rounding error of z is left out, which
// costs at most 0.1 ulp.
double SineKernel(const DoubleDouble& r) {
  const double z = r.hi * r.hi;
  const double z2 = z * z;
  // Estrin's scheme: the pairs are independent, so the processor works on them side by side.
  const double p = (kS2 + z * kS3) + z2 * ((kS4 + z * kS5) + z2 * (kS6 + z * kS7));
  return r.hi + (r.hi * z * (kS1 + z * p) + r.lo * (1.0 - 0.5 * z));
}

// cos (r.hi + r.lo) = w + tail: 1 - z/2 is rounded once to w and its rounding error recovered
// exactly, since z/2 <= 0.31 keeps w within a factor of two of 1.
double CosineKernel(const DoubleDouble& r) {
  const double z = r.hi * r.hi;
  const double halfZ = 0.5 * z;
  const double w = 1.0 - halfZ;
  const double wError = (1.0 - w) - halfZ;
  const double z2 = z * z;
  const double q = z2 * ((kC1 + z * kC2) + z2 * ((kC3 + z * kC4) + z2 * (kC5 + z * kC6)));
  return w + (q + (wError - r.hi * r.lo));
}

// The tangent's table: tan (j / kTanSteps) for j = -kTanReach ... kTanReach, high and low
// parts, built from j >= 0 (real/tan_table.h) since tan (-c) = -tan c. The steps go past
// pi/4 and its hair, 25.5 steps being enough.
struct TanTable {
  DoubleDouble at[2 * kTanReach + 1];  // tan ((j - kTanReach) / kTanSteps) at j
};

constexpr TanTable MirroredTanTable() {
  TanTable table{};
  for (int j = 0; j <= kTanReach; ++j) {
    table.at[kTanReach + j] = kTanOfSteps[j];
    if (j > 0) table.at[kTanReach - j] = {-kTanOfSteps[j].hi, -kTanOfSteps[j].lo};
  }
  return table;
}

constexpr TanTable kTanTable = MirroredTanTable();

// tan d = d + d^3 (kT1 + kT2 z + kT3 z^2 + kT4 z^3), z = d^2, for |d| <= 1/64 and a hair: the
// series' own terms; the rest is below 2^-66 of d.
constexpr double kT1 = 0x1.5555555555555p-2;  // 1/3
constexpr double kT2 = 0x1.1111111111111p-3;  // 2/15
constexpr double kT3 = 0x1.ba1ba1ba1ba1cp-5;  // 17/315
constexpr double kT4 = 0x1.664f4882c10fap-6;  // 62/2835

// tan r = num / den for |r.hi| <= pi/4 and a hair: with c = j/32 the nearest step and
// d = r - c, tan r = (tan c + tan d) / (1 - tan c tan d). Both parts come out as normalised
// pairs of doubles good to 2^-59, as the quotient needs its divisor: c's table entry and d are
// added exactly, and tan c tan d, below 1/64, is rounded once beside the denominator's 1.
void TangentParts(const DoubleDouble& r, DoubleDouble& num, DoubleDouble& den) {
  const double shifted = r.hi * kTanSteps + kIntegerShift;
  const int j = ShiftedInteger(shifted);
  const double d = r.hi - (shifted - kIntegerShift) * (1.0 / kTanSteps);
  const double z = d * d;
  const double tail = d * z * (kT1 + z * (kT2 + z * (kT3 + z * kT4))) + r.lo;
  const DoubleDouble& t = kTanTable.at[j + kTanReach];
  // |d| is at most half a step, below |tan c| from the first step on, so the sum is exact.
  const DoubleDouble sum = FastTwoSum(t.hi, d);
  num = FastTwoSum(sum.hi, sum.lo + (t.lo + tail));
  den = FastTwoSum(1.0, -(t.hi * d + (t.hi * tail + t.lo * d)));
}

// sin x from the quarter turn and r; cos x is sin (x + pi/2).
double SineOf(int quadrant, const DoubleDouble& r) {
  const double v = (quadrant & 1) ? CosineKernel(r) : SineKernel(r);
  return (quadrant & 2) ? -v : v;
}

double CosineOf(int quadrant, const DoubleDouble& r) { return SineOf((quadrant + 1) & 3, r); }

bool IsFinite(double x) { return x - x == 0.0; }

}  // namespace

double Sine(double x) {
  EXPECT_DOUBLE_PRECISION();
  const double a = std::fabs(x);
  if (!IsFinite(x)) return x - x;
  if (a < kTinyAngle) return x;
  DoubleDouble r;
  const int quadrant = ReduceQuarterTurns(a, r);
  const double s = SineOf(quadrant, r);
  return StoredDouble(x < 0 ? -s : s);
}

double Cosine(double x) {
  EXPECT_DOUBLE_PRECISION();
  const double a = std::fabs(x);
  if (!IsFinite(x)) return x - x;
  if (a < kTinyAngle) return 1.0;
  DoubleDouble r;
  const int quadrant = ReduceQuarterTurns(a, r);
  return StoredDouble(CosineOf(quadrant, r));
}

void SineCosine(double x, double& sine, double& cosine) {
  EXPECT_DOUBLE_PRECISION();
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
  const double s = SineKernel(r), c = CosineKernel(r);
  const double sq = (quadrant & 1) ? c : s, cq = (quadrant & 1) ? s : c;
  const double sineOfX = (quadrant & 2) ? -sq : sq;
  sine = StoredDouble(x < 0 ? -sineOfX : sineOfX);
  cosine = StoredDouble(((quadrant + 1) & 2) ? -cq : cq);
}

double Tangent(double x) {
  EXPECT_DOUBLE_PRECISION();
  const double a = std::fabs(x);
  if (!IsFinite(x)) return x - x;
  if (a < kTinyAngle) return x;
  DoubleDouble r;
  const int quadrant = ReduceQuarterTurns(a, r);
  // In the odd quarter turns tan x = -1 / tan r.
  DoubleDouble num, den;
  TangentParts(r, num, den);
  const double t = (quadrant & 1) ? -Quotient(den, num) : Quotient(num, den);
  return StoredDouble(x < 0 ? -t : t);
}
