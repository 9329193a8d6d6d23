#include "real/real_exp_log.h"

#include <cmath>
#include <limits>

#include "real/real_exp_log_core.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

// Beyond these, e^x is above 2^1025 or below 2^-1077: infinity or zero for sure.
constexpr double kExpOverflowBound = 710.0;
constexpr double kExpUnderflowBound = -746.0;

// |y log x| beyond this is an overflow or an underflow of the power for sure; below the
// other, e^(y log x) rounds to 1.
constexpr double kPowerLogBound = 800.0;
constexpr double kPowerLogNegligible = 0x1p-60;

constexpr uint64_t kSignBit = 0x8000000000000000ull;
constexpr uint64_t kExponentMask = 0x7ff0000000000000ull;
constexpr uint64_t kSmallestNormalBits = 0x0010000000000000ull;

// What kind of number y is as an exponent of a negative base.
enum class Integrality { NotInteger, Even, Odd };

Integrality ClassifyExponent(double y) {
  uint64_t iy = BitsOf(y) & ~kSignBit;
  int exponent = static_cast<int>(iy >> 52) - 1023;
  if (exponent < 0) return Integrality::NotInteger;  // 0 < |y| < 1
  if (exponent > 52) return Integrality::Even;      // every bit is above the binary point
  int fractionBits = 52 - exponent;
  uint64_t mantissa = iy & ((1ull << 52) - 1);
  if (fractionBits > 0 && (mantissa & ((1ull << fractionBits) - 1)) != 0) {
    return Integrality::NotInteger;
  }
  uint64_t units = (mantissa | (1ull << 52)) >> fractionBits;
  return (units & 1) ? Integrality::Odd : Integrality::Even;
}

// pow for x or y zero, infinite or NaN (x != 1, y != 0).
double PowerOfSpecial(double x, double y, bool odd) {
  if (x != x || y != y) return x + y;
  double ax = x < 0 ? -x : x;
  if (y == kInfinity || y == -kInfinity) {
    if (ax == 1.0) return 1.0;                        // pow(-1, +-inf)
    return (ax < 1.0) == (y < 0) ? kInfinity : 0.0;
  }
  // x is zero or infinite: |x|^y is 0 or infinity, negative for a negative x and odd y.
  bool large = (ax == 0.0) == (y < 0);
  double magnitude = large ? kInfinity : 0.0;
  return (odd && (BitsOf(x) & kSignBit)) ? -magnitude : magnitude;
}

}  // namespace

double Exponential(double x) {
  EXPECT_DOUBLE_PRECISION();
  if (x != x) return x + x;
  if (x > kExpOverflowBound) return kInfinity;
  if (x < kExpUnderflowBound) return 0.0;
  return RoundScaled(ExpCore(x, 0.0));
}

double Logarithm(double x) {
  EXPECT_DOUBLE_PRECISION();
  uint64_t ix = BitsOf(x);
  if (ix - 1 >= kExponentMask - 1) {  // x <= 0, infinite or NaN (and +0, -0)
    if (x != x) return x + x;
    if (x == 0.0) return -kInfinity;
    if (x < 0.0) return kNan;
    return x;  // +infinity
  }
  return LogCore<false>(x).hi;
}

double Power(double x, double y) {
  EXPECT_DOUBLE_PRECISION();
  uint64_t ix = BitsOf(x);
  uint64_t ay = BitsOf(y) & ~kSignBit;
  double sign = 1.0;
  // The common case first: x positive and normal, y finite and not zero.
  bool ordinaryX = ix - kSmallestNormalBits < kExponentMask - kSmallestNormalBits;
  bool ordinaryY = ay - 1 < kExponentMask - 1;
  if (!ordinaryX || !ordinaryY) {
    if (y == 0.0 || x == 1.0) return 1.0;
    Integrality kind = ClassifyExponent(y);
    uint64_t ax = ix & ~kSignBit;
    if (ax == 0 || ax >= kExponentMask || ay >= kExponentMask) {
      return PowerOfSpecial(x, y, kind == Integrality::Odd);
    }
    if (x < 0) {
      if (kind == Integrality::NotInteger) return kNan;
      if (kind == Integrality::Odd) sign = -1.0;
      x = -x;
    }
  }
  DoubleDouble logX = LogCore<true>(x, y);
  double estimate = y * logX.hi;
  double magnitude = std::fabs(estimate);
  if (!(magnitude < kPowerLogBound)) return estimate > 0 ? sign * kInfinity : sign * 0.0;
  if (magnitude < kPowerLogNegligible) return sign;
  // y log x = big + rest: big is the exact product of y's upper half and the top 26 bits of
  // logX.hi; rest, the other products, near 2^-26 of the whole, is rounded below 2^-78 of it.
  // The exponential's reduction is picked from big + rest, within 2^-52 of the sum.
  const DoubleDouble yHalves = Split(y);
  const DoubleDouble head = SplitByMask(logX.hi);
  const double big = yHalves.hi * head.hi;
  const double rest = yHalves.lo * head.hi + y * (head.lo + logX.lo);
  return sign * RoundScaled(ExpCore(big, rest, big + rest));
}
