// Argument reduction of the trigonometric functions: a finite a >= 0 written as
// a = k * pi/2 + r with |r| <= pi/4 (a hair more when a rounds onto the boundary), r returned
// as a DoubleDouble whose relative error stays below 2^-61 for every double a, however close a
// lies to a multiple of pi/2 (below 2^-66 where |r| < 2^-5, and for large a). Small
// arguments go through Cody-Waite, inline: k * pi/2 subtracted in two pieces where r is not
// small, and in four near a multiple of pi/2, the first three short enough that their products
// with k are exact. Large ones through the Payne-Hanek method (trig_reduce.cpp).
#pragma once

#include "real/double_double.h"

namespace quarter_turns {

constexpr double kQuarterPi = 0.5 * kHalfPi.hi;
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// pi/2 = kCw1 + kCw2 + kCw3 + kCw4 + O(2^-154): 33, 33, 29 and 53 significant bits.
constexpr double kCw1 = 0x1.921fb544p+0;
constexpr double kCw2 = 0x1.0b4611a6p-34;
constexpr double kCw3 = 0x1.3198a2ep-69;
constexpr double kCw4 = 0x1.b839a252049c1p-104;

// Below this bound k < 2^19: k times each of the first three pieces is exact, and wherever
// the second or third subtraction is not ordered by magnitude it cancels down to an exact
// result, so the fast form of the error-free sum holds throughout.
constexpr double kCodyWaiteLimit = 0x1p19;

// pi/2 - kCw1 rounded to a double. Its product with k is rounded, which costs below 2^-67; the
// rest of pi/2 beyond it, times k, is below 2^-68.
constexpr double kCwRest = 0x1.0b4611a626331p-34;

// From this bound on, the quick form of r is good to 2^-61 of r.
constexpr double kFarFromAxis = 0x1p-5;

inline int ReduceModerate(double a, DoubleDouble& r) {
  const double shifted = a * kTwoOverPi + kIntegerShift;
  const double kd = shifted - kIntegerShift;
  const int quadrant = ShiftedInteger(shifted) & 3;
  // a and k * kCw1 lie within a factor of two of each other, so the difference is exact.
  const double t = a - kd * kCw1;
  if (t >= kFarFromAxis || t <= -kFarFromAxis) {
    r = FastTwoSum(t, -(kd * kCwRest));
    return quadrant;
  }
  // Near a multiple of pi/2 the further pieces are taken off exactly, as sums with their
  // rounding errors.
  const DoubleDouble d1 = FastTwoSum(t, -(kd * kCw2));
  const DoubleDouble d2 = FastTwoSum(d1.hi, -(kd * kCw3));
  const double low = (d1.lo + d2.lo) - kd * kCw4;
  r = FastTwoSum(d2.hi, low);
  return quadrant;
}

}  // namespace quarter_turns

// The reduction of an a at or above 2^19.
int ReduceLargeQuarterTurns(double a, DoubleDouble& r);

// Returns k mod 4, the quarter turn that r is measured from.
inline int ReduceQuarterTurns(double a, DoubleDouble& r) {
  if (a <= quarter_turns::kQuarterPi) {
    r.hi = a;
    r.lo = 0.0;
    return 0;
  }
  if (a < quarter_turns::kCodyWaiteLimit) return quarter_turns::ReduceModerate(a, r);
  return ReduceLargeQuarterTurns(a, r);
}
