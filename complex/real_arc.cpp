// Arc sine, arc cosine and arc tangents. The arc tangents are written as B + sign * atan (n/d)
// with 0 < n <= d and B one of 0, pi/2 and pi; atan (n/d) comes from a table of atan (j/64)
// and a short polynomial for the rest, atan (n/d) = atan (c) + atan ((n - c d) / (d + c n)).
// The arc sine and cosine use a table of short polynomials for asin on [-1/2, 1/2] and the
// half-angle form beyond. The large parts are added exactly and everything else is summed
// apart, so the result is rounded essentially once.
#include <cmath>
#include <cstdint>

#include "complex/double_bits.h"
#include "complex/double_double.h"
#include "complex/fpu.h"
#include "complex/real_trig.h"

namespace {

constexpr DoubleDouble kZero = {0.0, 0.0};
constexpr DoubleDouble kPiDd = {2.0 * kHalfPi.hi, 2.0 * kHalfPi.lo};
constexpr double kQuarterPi = 0.5 * kHalfPi.hi;
constexpr double kThreeQuarterPi = 0x1.2d97c7f3321d2p+1;

// Below this, atan x and asin x round to x, and a ratio's arc tangent is the ratio.
constexpr double kTinyRatio = 0x1p-27;
// A quotient of two magnitudes further apart than this is below 2^-60 and only rounds B.
constexpr int kFarApart = 60;

// The arc tangent's table: atan (j / kAtanPoints) for j = 0 ... kAtanPoints, high and low
// parts (tools/atan_table.py). Quotients below the point kFirstReducedPoint take the direct
// polynomial instead, so that the reduction below always meets the conditions it needs.
constexpr int kAtanPoints = 64;
constexpr int kFirstReducedPoint = 4;
constexpr DoubleDouble kAtanTable[kAtanPoints + 1] = {
    {0.0, 0.0},
    {0x1.fff555bbb729bp-7, -0x1.220c39d4dff50p-61},
    {0x1.ffd55bba97625p-6, -0x1.5ec431444912cp-60},
    {0x1.7fb818430da2ap-5, -0x1.86ef8f794f105p-63},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.3f59f0e7c559dp-4, 0x1.ac4ce285df847p-58},
    {0x1.7ee182602f10fp-4, -0x1.cfb654c0c3d98p-58},
    {0x1.be39ebe6f07c3p-4, 0x1.f7b8f29a05987p-58},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.1e1fafb043727p-3, -0x1.b485914dacf8cp-59},
    {0x1.3d6eee8c6626cp-3, 0x1.61a3b0ce9281bp-57},
    {0x1.5c9811e3ec26ap-3, -0x1.054ab2c010f3dp-58},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.9a6a8e96c8626p-3, 0x1.cf601e7b4348ep-59},
    {0x1.b90d7529260a2p-3, 0x1.17b10d2e0e5abp-61},
    {0x1.d77d5df205736p-3, 0x1.c648d1534597ep-57},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.09dc597d86362p-2, 0x1.62e47390cb865p-56},
    {0x1.18bf5a30bf178p-2, 0x1.30ca4748b1bf9p-57},
    {0x1.278372057ef46p-2, -0x1.077cdd36dfc81p-56},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.44aa436c2af0ap-2, -0x1.5d5e43c55b3bap-56},
    {0x1.530ad9951cd4ap-2, -0x1.2566480884082p-57},
    {0x1.614840309cfe2p-2, -0x1.a725715711f00p-56},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.7d5604b63b3f7p-2, 0x1.69c885c2b249ap-56},
    {0x1.8b24d394a1b25p-2, 0x1.b6d0ba3748fa8p-56},
    {0x1.98cd5454d6b18p-2, 0x1.9e6c988fd0a77p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.b3a911da65c6cp-2, 0x1.ae187b1ca5040p-56},
    {0x1.c0db4c94ec9f0p-2, -0x1.cc1ce70934c34p-56},
    {0x1.cde53432c1351p-2, -0x1.a2cfa4418f1adp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.e77eb7f175a34p-2, 0x1.0e53dc1bf3435p-56},
    {0x1.f40dd0b541418p-2, -0x1.a3992dc382a23p-57},
    {0x1.0039c73c1a40cp-1, -0x1.b32c949c9d593p-55},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.0c6145b5b43dap-1, 0x1.974fa13b5404fp-58},
    {0x1.1255d9bfbd2a9p-1, -0x1.2bdaee1c0ee35p-58},
    {0x1.1835a88be7c13p-1, 0x1.c621cec00c301p-55},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.23b71e2cc9e6ap-1, 0x1.c421c9f38224ep-57},
    {0x1.2958e59308e31p-1, -0x1.09e73b0c6c087p-56},
    {0x1.2ee628406cbcap-1, 0x1.c5d5e9ff0cf8dp-55},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.39c391cd4171ap-1, -0x1.2304331d8bf46p-55},
    {0x1.3f13fb89e96f4p-1, 0x1.ecf8b492644f0p-56},
    {0x1.445065b795b56p-1, -0x1.f76d0163f79c8p-56},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.4e8de5bb6ec04p-1, 0x1.4a33dbeb3796cp-55},
    {0x1.538f57b89061fp-1, -0x1.1bb74abda520cp-55},
    {0x1.587d81f732fbbp-1, -0x1.5e5c9d8c5a950p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.6220d115d7b8ep-1, -0x1.2b785350ee8c1p-57},
    {0x1.66d663923e087p-1, -0x1.6ea6febe8bbbap-56},
    {0x1.6b798920b3d99p-1, -0x1.a80386188c50ep-55},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.748978fba8e0fp-1, 0x1.7b2a6165884a1p-59},
    {0x1.78f6bbd5d315ep-1, 0x1.406a089803740p-55},
    {0x1.7d528289fa093p-1, 0x1.560821e2f3aa9p-55},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.85d69576cc2c5p-1, 0x1.6b66e7fc8b8c3p-57},
    {0x1.89ff5ff57f1f8p-1, -0x1.55b9a5e177a1bp-55},
    {0x1.8e17aa99cc05ep-1, -0x1.ec182ab042f61p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
};

// atan t = t + t^3 (kA1 + kA2 z + kA3 z^2), z = t^2, for the reduced |t| <= 1/128: the terms
// left out are below 2^-66 and the coefficients' roundings count even less.
constexpr double kA1 = -0x1.5555555555555p-2;  // -1/3
constexpr double kA2 = 0x1.999999999999ap-3;   // 1/5
constexpr double kA3 = -0x1.2492492492492p-3;  // -1/7

// atan q = q + q^3 (kD[0] + kD[1] z + ... + kD[7] z^7), z = q^2, for q below 3.5/64: the
// series' terms 1/(2k + 1), cut where the rest is below 2^-75 of q.
constexpr double kD[8] = {-0x1.5555555555555p-2, 0x1.999999999999ap-3, -0x1.2492492492492p-3,
                          0x1.c71c71c71c71cp-4,  -0x1.745d1745d1746p-4, 0x1.3b13b13b13b14p-4,
                          -0x1.1111111111111p-4, 0x1.e1e1e1e1e1e1ep-5};

// asin y = y (1 + s (z)), z = y^2 <= 1/4: the series s as one short polynomial per 1/64 of z,
// row j around j/64 in d = z - j/64 (tools/asin_table.py). Each row's error is below 2^-57.5,
// absolute, where s is at most 0.048; row 0 has no constant and its error is relative to s.
constexpr int kArcSineSteps = 64;
constexpr double kArcSineRows[kArcSineSteps / 4 + 1][7] = {
    {0.0, 0x1.5555555555555p-3, 0x1.333333333374dp-4, 0x1.6db6db6ab9cb4p-5,
     0x1.f1c7292ee91c6p-6, 0x1.6e7f600472ab8p-6, 0x1.21bc5f0bbae0bp-6},
    {0x1.57c18253c3c18p-9, 0x1.5a3385d5c7bb2p-3, 0x1.3bf51056f664dp-4, 0x1.7dba76aaa22a8p-5,
     0x1.07be4afdc11a5p-5, 0x1.8a70ee5d3e12bp-6, 0x1.36b3ca44030f9p-6},
    {0x1.5a397cf0f1bc2p-8, 0x1.5f3581be7b09ap-3, 0x1.4519ddf1ae54ap-4, 0x1.8eb4b6e6f9499p-5,
     0x1.17bc853b79d79p-5, 0x1.a8eb5374fe51ep-6, 0x1.53ff7661387b7p-6},
    {0x1.058e3ef82ba62p-7, 0x1.645ce0ab901ccp-3, 0x1.4ea79c34fc7c2p-4, 0x1.a0b8ac0085100p-5,
     0x1.28f9bab66efc6p-5, 0x1.ca4b9f5b946adp-6, 0x1.7497bf4dbbd39p-6},
    {0x1.5f4e705c3e68fp-7, 0x1.69ab5325bc36cp-3, 0x1.58a4c3097aad3p-4, 0x1.b3db35fcf723fp-5,
     0x1.3b94820fc9be4p-5, 0x1.eee618e0151ffp-6, 0x1.98ebd43702fbep-6},
    {0x1.ba67506064f4ep-7, 0x1.6f22a497b2ed5p-3, 0x1.63184d8a79dd9p-4, 0x1.c83339c0ed7eap-5,
     0x1.4faef32883ea2p-5, 0x1.0b8d1c0910460p-5, 0x1.c17bb8a68c29ep-6},
    {0x1.0b71a997fefb2p-6, 0x1.74c4bd7412fb5p-3, 0x1.6e09c6d2b72e6p-4, 0x1.ddd9dccee5c76p-5,
     0x1.656f1f5909ca0p-5, 0x1.21aa2df18a814p-5, 0x1.eedb28cc38ad6p-6},
    {0x1.3a66b5792f321p-6, 0x1.7a93a59172026p-3, 0x1.7981584731c34p-4, 0x1.f4eac919f175ap-5,
     0x1.7cff9c3010963p-5, 0x1.3a07e5d5e16f6p-5, 0x1.10da865977e7bp-5},
    {0x1.6a1887fac5ab8p-6, 0x1.809186c2e57fbp-3, 0x1.8587d99442dfep-4, 0x1.06c23d16e5382p-4,
     0x1.969023f6ce724p-5, 0x1.54ec89b06e469p-5, 0x1.2d67cc8e49ffdp-5},
    {0x1.9a8d24c3b232bp-6, 0x1.86c0afb447a96p-3, 0x1.9226e29948ddap-4, 0x1.13e44a935d38dp-4,
     0x1.b2564fdc11fa0p-5, 0x1.72a8663b4cbbdp-5, 0x1.4d88a20966910p-5},
    {0x1.cbcadbc79802dp-6, 0x1.8d2397127aee1p-3, 0x1.9f68df88da564p-4, 0x1.21ee269bf1a8ep-4,
     0x1.d08e706ed7a60p-5, 0x1.939774b7ea80dp-5, 0x1.71c35e3a58b3dp-5},
    {0x1.fdd84e7dd8760p-6, 0x1.93bcdf091ccd1p-3, 0x1.ad59278edc481p-4, 0x1.30f46b682d98dp-4,
     0x1.f17c8a049b8d8p-5, 0x1.b8234f854c7f7p-5, 0x1.9ab50fbd2357bp-5},
    {0x1.185e3ac71c983p-5, 0x1.9a8f592078655p-3, 0x1.bc04165b57b11p-4, 0x1.410df5e92d010p-4,
     0x1.0ab6bde96496ep-4, 0x1.e0c586176ba57p-5, 0x1.c915db032db52p-5},
    {0x1.323f537ff7e7fp-5, 0x1.a19e0a8823bb7p-3, 0x1.cb772900f9c92p-4, 0x1.525431e3a4d69p-4,
     0x1.1e5c2cf9a9bfcp-4, 0x1.07053262d5447p-4, 0x1.fdbe4b50105ddp-5},
    {0x1.4c934e7cc3e46p-5, 0x1.a8ec30dc938d0p-3, 0x1.dbc11ea9506a4p-4, 0x1.64e371c664828p-4,
     0x1.33e0022a4aac1p-4, 0x1.204a24e67e744p-4, 0x1.1cd6e854805afp-4},
    {0x1.675e3e9101764p-5, 0x1.b07d4778263f7p-3, 0x1.ecf21db7be184p-4, 0x1.78db5453e1361p-4,
     0x1.4b7a83658c6c6p-4, 0x1.3c8fd38b11b42p-4, 0x1.3f095a87bfa89p-4},
    {0x1.82a4705ae6cb1p-5, 0x1.b8550d62bfb64p-3, 0x1.ff1bde0f9ae67p-4, 0x1.8e5f3a9bee181p-4,
     0x1.656bc284f70a7p-4, 0x1.5c1d5eeb08622p-4, 0x1.5bd823d33b0b8p-4},
};

// s (z) = asin (y) / y - 1 for y = sqrt (z), 0 <= z <= 1/4, from the row of the nearest j/64.
double ArcSineSeries(double z) {
  const double shifted = z * kArcSineSteps + kIntegerShift;
  const double* c = kArcSineRows[ShiftedInteger(shifted)];
  const double d = z - (shifted - kIntegerShift) * (1.0 / kArcSineSteps);
  const double d2 = d * d;
  return ((c[0] + d * c[1]) + d2 * (c[2] + d * c[3])) +
         (d2 * d2) * ((c[4] + d * c[5]) + d2 * c[6]);
}

// About 1 / sqrt (w) for 0 <= w <= 1/4, to within 3.5 %, from w's bits alone; finite for w = 0.
double ReciprocalRootGuess(double w) {
  return DoubleOf(0x5fe6eb50c7b537a9ull - (BitsOf(w) >> 1));
}

// base + sign * 2 asin (sqrt (w)), w = (1 - a) / 2 for 1/2 < a <= 1: the half-angle form of
// asin a = pi/2 - 2 asin sqrt (w), (1 - a) / 2 being exact. With s the rounded square root,
// 2 asin sqrt (w) = 2 s (1 + series) + (w - s^2) / s (1 + series), and the last term, below
// an ulp of s, needs only a few bits: w - s^2 is formed exactly from s's halves (but for the
// square of the lower half, far below it) and divided by a guess at sqrt (w) from w's bits.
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
    tail = tHi * z * (kA1 + z * (kA2 + z * kA3));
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
  const double a = std::fabs(x);
  if (!(a <= 1.0)) return x != x ? x + x : OutsideDomain();
  if (a < kTinyRatio) return x;
  double angle;
  if (a <= 0.5) {
    angle = a + a * ArcSineSeries(a * a);
  } else {
    angle = HalfAngle(a, kHalfPi, -1.0);  // pi/2 - 2 asin y
  }
  return StoredDouble(WithSignOf(angle, x));
}

double ArcCosine(double x) {
  const double a = std::fabs(x);
  if (!(a <= 1.0)) return x != x ? x + x : OutsideDomain();
  double angle;
  if (a <= 0.5) {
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
