// Exact sums and products of doubles: a result and its rounding error, which together make a
// number with twice a double's precision. Round to nearest with the 53-bit mantissa, as every
// build computes (see fpu.h), and no contraction into fused multiply-adds.
#pragma once

#include <cstdint>

#include "real/double_bits.h"

struct DoubleDouble {
  double hi;
  double lo;
};

// pi/2 to twice a double's precision; pi/4 and pi are its exact halves and doubles.
constexpr DoubleDouble kHalfPi = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// a + b exactly, when a is zero or no smaller in magnitude (exponent) than b.
inline DoubleDouble FastTwoSum(double a, double b) {
  double s = a + b;
  return {s, b - (s - a)};
}

// a + b exactly, whatever their magnitudes.
inline DoubleDouble TwoSum(double a, double b) {
  double s = a + b;
  double bv = s - a;
  double av = s - bv;
  return {s, (a - av) + (b - bv)};
}

// The halves of a: 26 and 27 bits whose sum is a. |a| below 2^995, so nothing overflows.
inline DoubleDouble Split(double a) {
  double c = 134217729.0 * a;  // 2^27 + 1
  double hi = c - (c - a);
  return {hi, a - hi};
}

// The halves of a by its bits: the top 26 significant bits, and the rest (27 bits). Faster
// than Split where a comes late; its products with Split's halves are exact too.
inline DoubleDouble SplitByMask(double a) {
  const double hi = DoubleOf(BitsOf(a) & ~((1ull << 27) - 1));
  return {hi, a - hi};
}

// a * b exactly (Dekker) from the product and the halves of a and b, for products and
// operands far inside the double range.
inline DoubleDouble ProductOfHalves(double product, const DoubleDouble& a, const DoubleDouble& b) {
  double error = ((a.hi * b.hi - product) + a.hi * b.lo + a.lo * b.hi) + a.lo * b.lo;
  return {product, error};
}

inline DoubleDouble TwoProduct(double a, double b) {
  return ProductOfHalves(a * b, Split(a), Split(b));
}

// (n.hi + n.lo) / (d.hi + d.lo) for a normalised divisor, rounded essentially once: a first
// quotient cut to 26 bits, whose products with the halves of d.hi are exact, corrected by its
// remainder scaled by the reciprocal. The remainder, near 2^-25 of n, is formed exactly but
// for roundings below 2^-78 of n.
inline double Quotient(const DoubleDouble& n, const DoubleDouble& d) {
  const double reciprocal = 1.0 / d.hi;
  const double q = SplitByMask(n.hi * reciprocal).hi;
  const DoubleDouble dHalves = Split(d.hi);
  const double remainder = (((n.hi - q * dHalves.hi) - q * dHalves.lo) + n.lo) - q * d.lo;
  return q + remainder * reciprocal;
}
