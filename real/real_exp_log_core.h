// The cores that the exponential, the logarithm, the power and the hyperbolic functions share:
// e^x as 2^scale (hi + lo) and log x as hi + lo, both with some 60 bits or more of precision,
// and the one rounding of a scaled sum to a double. Tables and coefficients come from
// tools/real_tables.py (real_exp_log_tables.cpp).
//
// Every operation is a plain double operation whose operands and results stay inside the
// normal double range (until the last rounding), so the x87 build with its 53-bit precision
// control computes the same bits as the SSE2 builds.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "real/double_bits.h"
#include "real/double_double.h"
#include "real/fpu.h"

struct ExpTableEntry {
  double hi;
  double lo;
};

struct LogTableEntry {
  double invc;
  double logcHi;
  double logcLo;
};

extern const double kExpInvLn2N;
extern const double kExpLn2NHi;
extern const double kExpLn2NLo;
extern const double kExpPoly[4];
extern const ExpTableEntry kExpTable[128];
extern const uint64_t kLogOffset;
extern const double kLogLn2Hi;
extern const double kLogLn2Lo;
extern const double kLogPoly[6];
extern const LogTableEntry kLogTable[256];

// The exponential's table has 2^kExpTableBits entries.
constexpr int kExpTableBits = 7;
constexpr int kExpTableSize = 1 << kExpTableBits;

// x + dx = k ln2/128 + r with k the integer nearest guide 128/ln2, so |r| <= ln2/256 and a
// hair more through rounding when guide is x + dx or within 2^-40 of it. |x| < 2^17 ln 2, so
// that k C1 is exact.
struct ExpReduction {
  int k;
  double r;
};

inline ExpReduction ReduceExp(double x, double dx, double guide) {
  const double shifted = guide * kExpInvLn2N + kIntegerShift;
  const double kd = shifted - kIntegerShift;
  const double r = (x - kd * kExpLn2NHi) - kd * kExpLn2NLo + dx;
  return {ShiftedInteger(shifted), r};
}

// 2^scale (hi + lo).
struct ScaledSum {
  double hi;
  double lo;
  int scale;
};

// e^r - 1 = r + r^2 Q(r), Q's even and odd parts apart: e^-r - 1 = -r + r^2 (even - odd).
struct ExpPolynomial {
  double r2;
  double even;
  double odd;
};

inline ExpPolynomial ExpPolynomialOf(double r) {
  double r2 = r * r;
  return {r2, kExpPoly[0] + r2 * kExpPoly[2], r * (kExpPoly[1] + r2 * kExpPoly[3])};
}

// 2^(k/128) (1 + p) with p = e^r - 1: hi is 2^(j/128) (j = k mod 128), in [1, 2); |lo| < 2^-7.
inline ScaledSum ExpOfReduction(int k, double p) {
  unsigned j = static_cast<unsigned>(k) & (kExpTableSize - 1);
  int scale = (k - static_cast<int>(j)) / kExpTableSize;
  const ExpTableEntry& t = kExpTable[j];
  return {t.hi, t.lo + t.hi * p, scale};
}

// e^(x + dx) for |x| < 745 or so, the reduction picked from guide (see ReduceExp).
[[gnu::always_inline]] inline ScaledSum ExpCore(double x, double dx, double guide) {
  ExpReduction red = ReduceExp(x, dx, guide);
  ExpPolynomial q = ExpPolynomialOf(red.r);
  return ExpOfReduction(red.k, red.r + q.r2 * (q.even + q.odd));
}

// e^(x + dx) for |x| < 745 or so and |dx| far below ln2/256.
[[gnu::always_inline]] inline ScaledSum ExpCore(double x, double dx) { return ExpCore(x, dx, x); }

// The scaled sum as one double, hi + lo rounded once: to infinity above the double range, in
// the subnormal range with the subnormal spacing.
inline double RoundScaled(const ScaledSum& s) {
  if (s.scale > -1022 && s.scale < 1023) return StoredDouble((s.hi + s.lo) * PowerOfTwo(s.scale));
  if (s.scale > 1024) return std::numeric_limits<double>::infinity();
  if (s.scale >= 1023) {
    // The second product (or, on x87, the store) overflows to infinity when it must.
    return StoredDouble((s.hi + s.lo) * PowerOfTwo(s.scale - 64) * 0x1p64);
  }
  double sum = s.hi + s.lo;
  if (s.scale == -1022 && sum >= 1.0) return StoredDouble(sum * 0x1p-1022);
  if (s.scale < -1022 - 60) return 0.0;
  // u = (hi + lo) 2^(scale + 1022) < 1 is rounded to a multiple of 2^-52 by adding it to 1;
  // then u 2^-1022 is the subnormal result, exactly.
  double f = PowerOfTwo(s.scale + 1022);
  double uh = s.hi * f;
  double ul = s.lo * f;
  DoubleDouble t = FastTwoSum(1.0, uh);
  double v = t.hi + (t.lo + ul);
  return StoredDouble((v - 1.0) * 0x1p-1022);
}

// The logarithm's table has 2^kLogTableBits entries.
constexpr int kLogTableBits = 8;
constexpr int kLogSplitBits = 9;

// log x as hi + lo for a positive finite x (subnormals included). Plain: hi is log x rounded
// to double, within a hair of half an ulp. Precise, for the power x^y: hi + lo is within about
// 2^-68 |log x| of log x, with |lo| below 2^-17 |hi| (not rounded to one double: the power
// multiplies the parts on). That takes the rounding error of r^2, which is added only where
// it can matter, for |y| r^2 above 2^-8; elsewhere it moves y log x by 2^-62 at most.
template <bool precise>
[[gnu::always_inline]] inline DoubleDouble LogCore(double x, double y = 0.0) {
  uint64_t ix = BitsOf(x);
  int e = 0;
  if (ix < 0x0010000000000000ull) {  // subnormal: scale into the normal range
    ix = BitsOf(x * 0x1p52);
    e = -52;
  }
  // x = 2^e z with z in [offset, 2 offset); the bits of z above the offset pick the interval.
  uint64_t tmp = ix - kLogOffset;
  unsigned i = static_cast<unsigned>(tmp >> (52 - kLogTableBits)) & ((1u << kLogTableBits) - 1);
  e += static_cast<int>(static_cast<int64_t>(tmp) >> 52);
  uint64_t iz = ix - (tmp & (0xfffull << 52));

  // r = z invc - 1 is a double: z's top 44 bits times invc's 9 are exact, so are z's low 9 bits
  // times invc, the difference with 1 and the sum.
  const LogTableEntry& t = kLogTable[i];
  double zhi = DoubleOf(iz & ~((1ull << kLogSplitBits) - 1));
  double zlo = DoubleOf(iz) - zhi;
  double r = (zhi * t.invc - 1.0) + zlo * t.invc;

  // log x = e ln2 + logc + log1p(r); e ln2hi + logchi is exact (both on the grid of 2^-42).
  double ed = e;
  double kh = ed * kLogLn2Hi + t.logcHi;
  double kl = ed * kLogLn2Lo + t.logcLo;
  DoubleDouble s = FastTwoSum(kh, r);
  double r2 = r * r;
  double poly = (kLogPoly[0] + r * kLogPoly[1]) + r2 * ((kLogPoly[2] + r * kLogPoly[3]) +
                                                        r2 * (kLogPoly[4] + r * kLogPoly[5]));
  double tail = r2 * r * poly + kl;
  if (!precise) return FastTwoSum(s.hi, (s.lo - 0.5 * r2) + tail);
  double r2lo = 0.0;
  if (std::fabs(y) * r2 > 0x1p-8) r2lo = TwoProduct(r, r).lo;
  DoubleDouble u = FastTwoSum(s.hi, -0.5 * r2);
  return {u.hi, ((s.lo + u.lo) - 0.5 * r2lo) + tail};
}
