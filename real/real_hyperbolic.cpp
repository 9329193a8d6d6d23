#include <cmath>
#include <limits>

#include "real/real_exp_log.h"
#include "real/real_exp_log_core.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Below this, sinh x and tanh x round to x (x^2/6 and x^2/3 are below 2^-57).
constexpr double kTinyArgument = 0x1p-28;
// Above this, e^-x is below 2^-63 e^x: sinh x and cosh x are e^x / 2 to the last bit, and
// tanh x rounds to 1 (from 19.1 on).
constexpr double kOneSidedArgument = 22.0;
// Above this, cosh x and sinh x overflow for sure (the threshold is 710.4758600739439).
constexpr double kHyperbolicOverflowBound = 711.0;
// Below these, sinh and tanh come from their odd Taylor polynomials, which converge fast
// there; above, from e^x, whose relative error the cancellation then magnifies at most 4.1
// times (sinh) or 17 times (tanh).
constexpr double kSinhSeriesBound = 0.25;
constexpr double kTanhSeriesBound = 0x1p-5;

// x^(2n+1) / (2n+1)! for n = 1 to 6: sinh x = x + x^3 (c0 + x^2 (c1 + ...)), relative error
// of the cut below 2^-68 for |x| < 0.25.
constexpr double kSinhSeries[6] = {
    1.0 / 6, 1.0 / 120, 1.0 / 5040, 1.0 / 362880, 1.0 / 39916800, 1.0 / 6227020800,
};
// tanh x = x + x^3 (c0 + x^2 (c1 + ...)), relative error of the cut below 2^-68 for |x| < 2^-5.
constexpr double kTanhSeries[5] = {
    -1.0 / 3, 2.0 / 15, -17.0 / 315, 62.0 / 2835, -1382.0 / 155925,
};

// x + x^3 P(x^2) for the coefficients c of P.
template <int n>
double OddSeries(double x, const double (&c)[n]) {
  double x2 = x * x;
  double p = c[n - 1];
  for (int k = n - 2; k >= 0; --k) p = c[k] + x2 * p;
  return x + x * x2 * p;
}

// 2^scale (hi + lo) as hi + lo, for scales that keep both parts normal.
DoubleDouble Unscaled(const ScaledSum& s) {
  double f = PowerOfTwo(s.scale);
  return {s.hi * f, s.lo * f};
}

// e^a and e^-a for 0 <= a <= kOneSidedArgument, from one reduction and one polynomial.
void ExpBothSigns(double a, DoubleDouble& plus, DoubleDouble& minus) {
  ExpReduction red = ReduceExp(a, 0.0, a);
  ExpPolynomial q = ExpPolynomialOf(red.r);
  plus = Unscaled(ExpOfReduction(red.k, red.r + q.r2 * (q.even + q.odd)));
  minus = Unscaled(ExpOfReduction(-red.k, -red.r + q.r2 * (q.even - q.odd)));
}

// e^a / 2 for a above kOneSidedArgument, overflowing to infinity where it must.
double HalfExp(double a) {
  if (a > kHyperbolicOverflowBound) return kInfinity;
  ScaledSum s = ExpCore(a, 0.0);
  s.scale -= 1;
  return RoundScaled(s);
}

double SinhOfMagnitude(double a) {
  if (a < kSinhSeriesBound) return OddSeries(a, kSinhSeries);
  if (a > kOneSidedArgument) return HalfExp(a);
  DoubleDouble plus, minus;
  ExpBothSigns(a, plus, minus);
  DoubleDouble d = FastTwoSum(plus.hi, -minus.hi);
  return 0.5 * (d.hi + ((d.lo + plus.lo) - minus.lo));
}

double TanhOfMagnitude(double a) {
  if (a < kTanhSeriesBound) return OddSeries(a, kTanhSeries);
  if (a > kOneSidedArgument) return 1.0;
  // tanh a = (E - 1) / (E + 1) with E = e^2a as a double-double.
  DoubleDouble scaled = Unscaled(ExpCore(2 * a, 0.0));
  DoubleDouble e = FastTwoSum(scaled.hi, scaled.lo);  // |e.lo| <= ulp(e.hi) / 2
  DoubleDouble n = FastTwoSum(e.hi, -1.0);
  DoubleDouble d = FastTwoSum(e.hi, 1.0);
  return Quotient(DoubleDouble{n.hi, n.lo + e.lo}, DoubleDouble{d.hi, d.lo + e.lo});
}

// An odd function from its values on magnitudes of at least kTinyArgument: x itself below
// (signed zeros and subnormals kept), NaN as it came.
double Odd(double (*ofMagnitude)(double), double x) {
  EXPECT_DOUBLE_PRECISION();
  if (x != x) return x + x;
  double a = std::fabs(x);
  if (a < kTinyArgument) return x;
  double v = StoredDouble(ofMagnitude(a));
  return x < 0 ? -v : v;
}

}  // namespace

double HyperbolicSine(double x) { return Odd(SinhOfMagnitude, x); }

double HyperbolicCosine(double x) {
  EXPECT_DOUBLE_PRECISION();
  if (x != x) return x * x;
  double a = std::fabs(x);
  if (a > kOneSidedArgument) return HalfExp(a);
  DoubleDouble plus, minus;
  ExpBothSigns(a, plus, minus);
  DoubleDouble s = FastTwoSum(plus.hi, minus.hi);
  return StoredDouble(0.5 * (s.hi + ((s.lo + plus.lo) + minus.lo)));
}

double HyperbolicTangent(double x) { return Odd(TanhOfMagnitude, x); }
