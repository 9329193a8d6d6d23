// Arc sine, arc cosine and arc tangents. The arc tangents are written as B + sign * atan (n/d)
// with 0 < n <= d and B one of 0, pi/2 and pi; atan (n/d) comes from a table of atan (j/64)
// and a short polynomial for the rest, atan (n/d) = atan (c) + atan ((n - c d) / (d + c n)).
// The arc sine and cosine use a table of short polynomials for asin on [-0.66, 0.66] and the
// half-angle form beyond. The large parts are added exactly and everything else is summed
// apart, so the result is rounded essentially once.
#include <cmath>
#include <cstdint>

#include "real/asin_table.h"
#include "real/atan_table.h"
#include "real/double_bits.h"
#include "real/double_double.h"
#include "real/fpu.h"
#include "real/real_trig.h"

namespace {

constexpr DoubleDouble kZero = {0.0, 0.0};
constexpr DoubleDouble kPiDd = {2.0 * kHalfPi.hi, 2.0 * kHalfPi.lo};
constexpr double kQuarterPi = 0.5 * kHalfPi.hi;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;

// Up to this, asin x = x (1 + s (x^2)) directly (x^2 <= 7/16, the table's reach); beyond,
// the half-angle form, which needs the table up to (1 - 0.66) / 2 only.
constexpr double kArcSineDirect = 0.66;

// Below this, atan x and asin x round to x, and a ratio's arc tangent is the ratio.
constexpr double kTinyRatio = 0x1p-27;
// A quotient of two magnitudes further apart than this is below 2^-60 and only rounds B.
constexpr int kFarApart = 60;

// The arc tangent's table: atan (j / kAtanPoints) for j = 0 ... kAtanPoints, high and low
// parts (real/atan_table.h). Quotients below the point kFirstReducedPoint take the direct
// polynomial instead, so that the reduction below always meets the conditions it needs.
constexpr int kFirstReducedPoint = 4;

// atan q = q + q^3 (kD[0] + kD[1] z + ... + kD[7] z^7), z = q^2, for q below 3.5/64: the
// series' terms 1/(2k + 1), cut where the rest is below 2^-75 of q. After the table's
// reduction, |t| <= 1/128, the first three serve: the terms left out are below 2^-66 and the
// coefficients' roundings count even less.
constexpr double kD[8] = {-0x1.5555555555555p-2, 0x1.999999999999ap-3, -0x1.2492492492492p-3,
                          0x1.c71c71c71c71cp-4,  -0x1.745d1745d1746p-4, 0x1.3b13b13b13b14p-4,
                          -0x1.1111111111111p-4, 0x1.e1e1e1e1e1e1ep-5};

// asin y = y (1 + s (z)), z = y^2 <= 7/16: the series s as one short polynomial per 1/64 of z,
// row j around j/64 in d = z - j/64 (real/asin_table.h). Each row's error is below 2^-57,
// absolute, where s is at most 0.093; row 0 has no constant and its error is relative to s.
// s (z) = asin (y) / y - 1 for y = sqrt (z), 0 <= z <= 7/16, from the row of the nearest j/64.
double ArcSineSeries(double z) {
  const double shifted = z * kArcSineSteps + kIntegerShift;
  const double* c = kArcSineRows[ShiftedInteger(shifted)];
  const double d = z - (shifted - kIntegerShift) * (1.0 / kArcSineSteps);
  const double d2 = d * d;
  return ((c[0] + d * c[1]) + d2 * (c[2] + d * c[3])) +
         (d2 * d2) * ((c[4] + d * c[5]) + d2 * (c[6] + d * c[7]));
}

// About 1 / sqrt (w) for 0 <= w <= 1/4, to within 3.5 %, from w's bits alone; finite for w = 0.
double ReciprocalRootGuess(double w) {
  return DoubleOf(0x5fe6eb50c7b537a9ull - (BitsOf(w) >> 1));
}

// base + sign * 2 asin (sqrt (w)), w = (1 - a) / 2 for 0.66 < a <= 1: the half-angle form of
// asin a = pi/2 - 2 asin sqrt (w), (1 - a) / 2 being exact. With s the rounded square root,
// 2 asin sqrt (w) = 2 s (1 + series) + (w - s^2) / s (1 + series), and the last term, below
// an ulp of s, needs only a few bits: w - s^2 is formed exactly from s's halves (but for the
// square of the lower half, far below it) and divided by a guess at sqrt (w) from w's bits.
// Taking the halves' squares off w directly saves forming s * s and its error apart
// (ProductOfHalves), which costs this path some 6 %.
// The series and the guess run on w beside the square root.
double HalfAngle(double a, const DoubleDouble& base, double sign) {
  const double w = (1.0 - a) * 0.5;
  const double series = ArcSineSeries(w);
  const double guess = ReciprocalRootGuess(w);
  const double s = __builtin_sqrt(w);
  const DoubleDouble h = SplitByMask(s);
  const double rest = (((w - h.hi * h.hi) - (h.hi + h.hi) * h.lo) - h.lo * h.lo) * guess;
  // base is zero or above 2 s, so their sum is exact as two doubles.
  const double twice = sign * (s + s);
  const DoubleDouble sum = FastTwoSum(base.hi, twice);
  return sum.hi + ((sum.lo + (base.lo + twice * series)) + (sign * rest) * (1.0 + series));
}

// base + sign * atan (n / d) for 0 < n <= d, both between 2^-500 and 2^500: with q near
// n / d and c = j / kAtanPoints the nearest point of the table, atan q = atan c + atan t,
// t = (n - c d) / (d + c n), |t| <= 1/128. Numerator and denominator are formed exactly as
// pairs of doubles, and the quotient's own rounding, at most 2^-60 where atan c is smallest,
// is all that t loses; below the first point q itself is used, with its exact remainder.
inline double AngleOfQuotient(double n, double d, const DoubleDouble& base, double sign) {
  const double q = n / d;
  const double shifted = q * kAtanPoints + kIntegerShift;
  int j = ShiftedInteger(shifted);
  double tHi, tLo, tail;
  if (j < kFirstReducedPoint) {
    j = 0;
    const DoubleDouble p = TwoProduct(q, d);
    tHi = q;
    tLo = ((n - p.hi) - p.lo) / d;
    const double z = q * q;
    const double z2 = z * z, z4 = z2 * z2;
    const double low = (kD[0] + z * kD[1]) + z2 * (kD[2] + z * kD[3]);
    const double high = (kD[4] + z * kD[5]) + z2 * (kD[6] + z * kD[7]);
    tail = q * z * (low + z4 * high);
  } else {
    // c has at most 7 significant bits, so its products with the halves of n and d are exact,
    // and n lies within a factor of two of c times d's upper half, so their difference is too.
    const double c = (shifted - kIntegerShift) * (1.0 / kAtanPoints);
    const DoubleDouble dHalves = SplitByMask(d), nHalves = SplitByMask(n);
    const DoubleDouble num = TwoSum(n - c * dHalves.hi, -(c * dHalves.lo));
    const DoubleDouble upper = FastTwoSum(d, c * nHalves.hi);
    const DoubleDouble den = FastTwoSum(upper.hi, upper.lo + c * nHalves.lo);
    const double reciprocal = 1.0 / den.hi;
    tHi = num.hi / den.hi;
    tLo = (num.lo - tHi * den.lo) * reciprocal;
    const double z = tHi * tHi;
    tail = tHi * z * (kD[0] + z * (kD[1] + z * kD[2]));
  }
  const DoubleDouble& a = kAtanTable[j];
  const DoubleDouble s1 = TwoSum(base.hi, sign * a.hi);
  const DoubleDouble s2 = TwoSum(s1.hi, sign * tHi);
  return s2.hi + ((s1.lo + s2.lo) + (base.lo + sign * ((a.lo + tLo) + tail)));
}

// The unbiased exponent of a finite v > 0, subnormals included.
int ExponentOf(double v) {
  const uint64_t bits = BitsOf(v);
  const int biased = static_cast<int>(bits >> 52);
  if (biased != 0) return biased - 1023;
  return ExponentOf(v * 0x1p54) - 54;
}

// v * 2^e, exact whenever the result is normal; e may lie beyond a normal power of two.
double Scaled(double v, int e) {
  while (e > 1023) {
    v *= 0x1p1023;
    e -= 1023;
  }
  while (e < -1022) {
    v *= 0x1p-1022;
    e += 1022;
  }
  return v * PowerOfTwo(e);
}

// n / d for 0 < n, d finite with n / d below 2^-60, rounded once even where it is subnormal:
// the quotient of the two mantissas, then one scaling into place.
double TinyQuotient(double n, double d, int en, int ed) {
  const double q = Scaled(n, -en) / Scaled(d, -ed);
  const int e = en - ed;
  if (e < -1076) return 0.0;
  if (e < -1022) return StoredDouble(q * 0x1p-60) * PowerOfTwo(e + 60);
  return q * PowerOfTwo(e);
}

// The angle of (x, y) for finite nonzero magnitudes ay = |y|, ax = |x|, before y's sign.
double AngleOfPoint(double ay, double ax, bool xNegative) {
  // Below the diagonal the angle is atan (ay/ax) or pi minus it; above, pi/2 -+ atan (ax/ay).
  const bool steep = ay > ax;
  const double n = steep ? ax : ay;
  const double d = steep ? ay : ax;
  const DoubleDouble base = steep ? kHalfPi : (xNegative ? kPiDd : kZero);
  const double sign = steep == xNegative ? 1.0 : -1.0;
  if (n > d * 0x1p-60 && n > 0x1p-500 && d < 0x1p500) return AngleOfQuotient(n, d, base, sign);
  const int en = ExponentOf(n), ed = ExponentOf(d);
  if (ed - en > kFarApart) {
    if (base.hi == 0.0) return TinyQuotient(n, d, en, ed);
    return base.hi + (base.lo + sign * (n / d));
  }
  // Both scaled by the same power of two, d into [1, 2): the ratio is unchanged and its
  // remainder stays in the normal range.
  return AngleOfQuotient(Scaled(n, -ed), Scaled(d, -ed), base, sign);
}

double WithSignOf(double v, double x) { return x < 0 ? -v : v; }

// The NaN of an arc sine or cosine outside [-1, 1], computed as the C library computes it.
double OutsideDomain() {
  volatile double zero = 0.0;
  return zero / zero;
}

}  // namespace

double ArcTangent(double x) {
  EXPECT_DOUBLE_PRECISION();
  const double a = std::fabs(x);
  if (!(a >= kTinyRatio)) return x != x ? x + x : x;
  double angle;
  if (a <= 1.0) {
    angle = AngleOfQuotient(a, 1.0, kZero, 1.0);
  } else if (a <= 0x1p60) {
    angle = AngleOfQuotient(1.0, a, kHalfPi, -1.0);  // pi/2 - atan (1/a)
  } else {
    angle = kHalfPi.hi + (kHalfPi.lo - 1.0 / a);
  }
  return StoredDouble(WithSignOf(angle, x));
}

double ArcTangent2(double y, double x) {
  EXPECT_DOUBLE_PRECISION();
  if (x != x || y != y) return x + y;
  const double ay = std::fabs(y), ax = std::fabs(x);
  const bool xNegative = std::signbit(x);
  double angle;
  if (ay == 0.0) {
    angle = xNegative ? kPiDd.hi : 0.0;
  } else if (ax == 0.0) {
    angle = kHalfPi.hi;
  } else if (std::isinf(ay)) {
    angle = std::isinf(ax) ? (xNegative ? kThreeQuarterPi : kQuarterPi) : kHalfPi.hi;
  } else if (std::isinf(ax)) {
    angle = xNegative ? kPiDd.hi : 0.0;
  } else {
    angle = AngleOfPoint(ay, ax, xNegative);
  }
  return StoredDouble(std::signbit(y) ? -angle : angle);
}

double ArcSine(double x) {
  EXPECT_DOUBLE_PRECISION();
  const double a = std::fabs(x);
  if (!(a <= 1.0)) return x != x ? x + x : OutsideDomain();
  if (a < kTinyRatio) return x;
  double angle;
  if (a <= kArcSineDirect) {
    angle = a + a * ArcSineSeries(a * a);
  } else {
    angle = HalfAngle(a, kHalfPi, -1.0);  // pi/2 - 2 asin y
  }
  return StoredDouble(WithSignOf(angle, x));
}

double ArcCosine(double x) {
  EXPECT_DOUBLE_PRECISION();
  const double a = std::fabs(x);
  if (!(a <= 1.0)) return x != x ? x + x : OutsideDomain();
  double angle;
  if (a <= kArcSineDirect) {
    // acos x = pi/2 - asin x; |x| is below pi/2, so the first sum is exact.
    const double tail = x * ArcSineSeries(x * x);
    const DoubleDouble sum = FastTwoSum(kHalfPi.hi, -x);
    angle = sum.hi + (sum.lo + (kHalfPi.lo - tail));
  } else if (x > 0) {
    angle = HalfAngle(a, kZero, 1.0);  // acos a = 2 asin y
  } else {
    angle = HalfAngle(a, kPiDd, -1.0);  // acos (-a) = pi - 2 asin y
  }
  return StoredDouble(angle);
}
