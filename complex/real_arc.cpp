// Arc sine, arc cosine and arc tangents. The arc tangents are written as B + sign * atan (v)
// with v a DoubleDouble in [0, 1] and B one of 0, pi/2 and pi; atan (v) comes from a table of
// atan (j/16) and a short polynomial for the rest, atan (v) = atan (c) + atan ((v - c) /
// (1 + v c)). The arc sine and cosine use one polynomial for asin on [-1/2, 1/2] and the
// half-angle form beyond. The large parts are added exactly and everything else is summed
// apart, so the result is rounded essentially once.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "complex/double_double.h"
#include "complex/fpu.h"
#include "complex/power_of_two.h"
#include "complex/real_trig.h"

namespace {

constexpr DoubleDouble kZero = {0.0, 0.0};
constexpr DoubleDouble kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DoubleDouble kPiDd = {0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;

// Below this, atan x and asin x round to x, and a ratio's arc tangent is the ratio.
constexpr double kTinyRatio = 0x1p-27;
// A quotient of two magnitudes further apart than this is below 2^-60 and only rounds B.
constexpr int kFarApart = 60;

// atan (j/16) for j = 0 ... 16, high and low parts.
constexpr DoubleDouble kAtanTable[17] = {
    {0.0, 0.0},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// atan t = t + t^3 (kA1 + kA2 z + ... + kA5 z^4), z = t^2, |t| <= 1/30: relative error below
// 2^-65.
constexpr double kA1 = -0x1.5555555555555p-2;
constexpr double kA2 = 0x1.999999999982fp-3;
constexpr double kA3 = -0x1.2492492200019p-3;
constexpr double kA4 = 0x1.c71c3d85a55d5p-4;
constexpr double kA5 = -0x1.73844fdef6760p-4;

// asin y = y + y^3 (kP0 + kP1 z + ... + kP13 z^13), z = y^2 <= 1/4: Chebyshev fit, error below
// 2^-58 of the result.
constexpr double kP[14] = {
    0x1.5555555555555p-3, 0x1.3333333333388p-4,  0x1.6db6db6dac1e0p-5, 0x1.f1c71c7a52ba3p-6,
    0x1.6e8ba123e494cp-6, 0x1.1c4efce23019fp-6,  0x1.c990ad3d8fdcap-7, 0x1.7b027ee1dd585p-7,
    0x1.3b49de7121487p-7, 0x1.31622469ce5adp-7,  0x1.8f193743418ffp-9, 0x1.406192d124629p-6,
    -0x1.3b416bb7d9257p-6, 0x1.e529c6fce9bb4p-6};

double Magnitude(double x) { return x < 0 ? -x : x; }

// asin (y.hi + y.lo) - y.hi for |y| <= 1/2, by Estrin's scheme on z = y.hi^2.
double ArcSineTail(const DoubleDouble& y) {
  const double z = y.hi * y.hi;
  const double z2 = z * z, z4 = z2 * z2, z8 = z4 * z4;
  const double p01 = kP[0] + z * kP[1], p23 = kP[2] + z * kP[3], p45 = kP[4] + z * kP[5];
  const double p67 = kP[6] + z * kP[7], p89 = kP[8] + z * kP[9], p1011 = kP[10] + z * kP[11];
  const double p1213 = kP[12] + z * kP[13];
  const double low = (p01 + z2 * p23) + z4 * (p45 + z2 * p67);
  const double high = (p89 + z2 * p1011) + z4 * p1213;
  return y.hi * z * (low + z8 * high) + y.lo * (1.0 + 0.5 * z);
}

// sqrt (w) as a DoubleDouble for a normal w > 0, or zero.
DoubleDouble SquareRoot(double w) {
  if (w == 0.0) return kZero;
  DoubleDouble y;
  y.hi = __builtin_sqrt(w);
  const DoubleDouble square = TwoProduct(y.hi, y.hi);
  y.lo = ((w - square.hi) - square.lo) / (2.0 * y.hi);
  return y;
}

// base + sign * 2 asin (y), y = sqrt ((1 - a) / 2) for 1/2 < a <= 1: the half-angle form of
// asin a = pi/2 - 2 asin y, (1 - a) / 2 being exact.
double HalfAngle(double a, const DoubleDouble& base, double sign) {
  const DoubleDouble y = SquareRoot((1.0 - a) * 0.5);
  const double tail = ArcSineTail(y);
  const DoubleDouble sum = TwoSum(base.hi, sign * 2.0 * y.hi);
  return sum.hi + (sum.lo + (base.lo + sign * 2.0 * tail));
}

double WithSignOf(double v, double x) { return x < 0 ? -v : v; }

// base + sign * atan (v), v = v.hi + v.lo in [0, 1], v.hi zero or at least 2^-60.
double AngleOfRatio(const DoubleDouble& v, const DoubleDouble& base, double sign) {
  const int j = static_cast<int>(v.hi * 16.0 + 0.5);
  DoubleDouble t = v;
  if (j > 0) {
    // t = (v - c) / (1 + v c): v - c is exact (they lie within a factor of two), the
    // denominator is kept as a DoubleDouble and the quotient corrected by its remainder.
    const double c = j * 0.0625;
    const double n = v.hi - c;
    const DoubleDouble p = TwoProduct(v.hi, c);
    const DoubleDouble d0 = TwoSum(1.0, p.hi);
    const double dHi = d0.hi;
    const double dLo = d0.lo + (p.lo + v.lo * c);
    const double reciprocal = 1.0 / dHi;
    t.hi = n * reciprocal;
    const DoubleDouble m = TwoProduct(t.hi, dHi);
    t.lo = (((n - m.hi) - m.lo) + v.lo - t.hi * dLo) * reciprocal;
  }
  const double z = t.hi * t.hi;
  const double tail = t.hi * z * (kA1 + z * (kA2 + z * (kA3 + z * (kA4 + z * kA5)))) + t.lo;
  const DoubleDouble s1 = TwoSum(base.hi, sign * kAtanTable[j].hi);
  const DoubleDouble s2 = TwoSum(s1.hi, sign * t.hi);
  return s2.hi + ((s1.lo + s2.lo) + (base.lo + sign * (kAtanTable[j].lo + tail)));
}

// n / d as a DoubleDouble, for 0 <= n <= d with n / d zero or at least 2^-60 and both within
// the range where products of them stay normal: an approximate quotient and its exact
// remainder, both scaled by one reciprocal (hi need not be the rounded quotient).
DoubleDouble RatioOf(const DoubleDouble& n, const DoubleDouble& d) {
  const double reciprocal = 1.0 / d.hi;
  DoubleDouble q;
  q.hi = n.hi * reciprocal;
  const DoubleDouble p = TwoProduct(q.hi, d.hi);
  q.lo = (((n.hi - p.hi) - p.lo) + n.lo - q.hi * d.lo) * reciprocal;
  return q;
}

// The unbiased exponent of a finite v > 0, subnormals included.
int ExponentOf(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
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
  if (n > d * 0x1p-60 && n > 0x1p-500 && d < 0x1p500) {
    return AngleOfRatio(RatioOf(DoubleDouble{n, 0.0}, DoubleDouble{d, 0.0}), base, sign);
  }
  const int en = ExponentOf(n), ed = ExponentOf(d);
  if (ed - en > kFarApart) {
    if (base.hi == 0.0) return TinyQuotient(n, d, en, ed);
    return base.hi + (base.lo + sign * (n / d));
  }
  // Both scaled by the same power of two, d into [1, 2): the ratio is unchanged and its
  // remainder stays in the normal range.
  const DoubleDouble v = RatioOf(DoubleDouble{Scaled(n, -ed), 0.0}, DoubleDouble{Scaled(d, -ed), 0.0});
  return AngleOfRatio(v, base, sign);
}

// The NaN of an arc sine or cosine outside [-1, 1], computed as the C library computes it.
double OutsideDomain() {
  volatile double zero = 0.0;
  return zero / zero;
}

}  // namespace

double ArcTangent(double x) {
  const double a = Magnitude(x);
  if (x != x) return x + x;
  if (a < kTinyRatio) return x;
  double angle;
  if (a <= 1.0) {
    angle = AngleOfRatio(DoubleDouble{a, 0.0}, kZero, 1.0);
  } else if (a <= 0x1p60) {
    // atan a = pi/2 - atan (1/a), 1/a as a DoubleDouble.
    DoubleDouble v;
    v.hi = 1.0 / a;
    const DoubleDouble p = TwoProduct(v.hi, a);
    v.lo = ((1.0 - p.hi) - p.lo) * v.hi;
    angle = AngleOfRatio(v, kHalfPi, -1.0);
  } else {
    angle = kHalfPi.hi + (kHalfPi.lo - 1.0 / a);
  }
  return StoredDouble(WithSignOf(angle, x));
}

double ArcTangent2(double y, double x) {
  if (x != x || y != y) return x + y;
  const double ay = Magnitude(y), ax = Magnitude(x);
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
  const double a = Magnitude(x);
  if (x != x) return x + x;
  if (!(a <= 1.0)) return OutsideDomain();
  if (a < kTinyRatio) return x;
  double angle;
  if (a <= 0.5) {
    angle = a + ArcSineTail(DoubleDouble{a, 0.0});
  } else {
    angle = HalfAngle(a, kHalfPi, -1.0);  // pi/2 - 2 asin y
  }
  return StoredDouble(WithSignOf(angle, x));
}

double ArcCosine(double x) {
  const double a = Magnitude(x);
  if (x != x) return x + x;
  if (!(a <= 1.0)) return OutsideDomain();
  double angle;
  if (a <= 0.5) {
    // acos x = pi/2 - asin x.
    const double tail = a < kTinyRatio ? 0.0 : ArcSineTail(DoubleDouble{x, 0.0});
    const DoubleDouble sum = TwoSum(kHalfPi.hi, -x);
    angle = sum.hi + (sum.lo + (kHalfPi.lo - tail));
  } else if (x > 0) {
    angle = HalfAngle(a, kZero, 1.0);  // acos a = 2 asin y
  } else {
    angle = HalfAngle(a, kPiDd, -1.0);  // acos (-a) = pi - 2 asin y
  }
  return StoredDouble(angle);
}
