/*
 * Forms 128-bit products as pairs of 64-bit halves, then either divides one or takes the root of a
 * sum of two. The division uses the compiler's 128-bit type where there is one and the pairs
 * otherwise; the root needs the pairs on every platform.
 */
#include "engine/line_math.h"

#include <cmath>

namespace {

struct Wide {
  uint64_t hi;
  uint64_t lo;
};

constexpr uint64_t kLowHalf = 0xffffffffu;

Wide Multiply(uint64_t a, uint64_t b) {
  const uint64_t ll = (a & kLowHalf) * (b & kLowHalf);
  const uint64_t lh = (a & kLowHalf) * (b >> 32);
  const uint64_t hl = (a >> 32) * (b & kLowHalf);
  const uint64_t hh = (a >> 32) * (b >> 32);
  // Three terms below 2^32 each, so the middle column cannot overflow; its upper half carries into
  // `hi`.
  const uint64_t mid = (ll >> 32) + (lh & kLowHalf) + (hl & kLowHalf);
  return Wide{hh + (lh >> 32) + (hl >> 32) + (mid >> 32), (ll & kLowHalf) | (mid << 32)};
}

Wide Add(Wide a, Wide b) {
  const uint64_t lo = a.lo + b.lo;
  return Wide{a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
}

bool LessOrEqual(Wide a, Wide b) { return a.hi != b.hi ? a.hi < b.hi : a.lo <= b.lo; }

}  // namespace

uint64_t MulDivFloorWide(uint64_t a, uint64_t b, uint64_t c) {
#if defined(__SIZEOF_INT128__)
  return static_cast<uint64_t>(static_cast<unsigned __int128>(a) * b / c);
#else
  const Wide product = Multiply(a, b);
  // Restoring division, one bit at a time; only the low 64 quotient bits are kept.
  uint64_t remainder = 0;
  uint64_t quotient = 0;
  for (int bit = 127; bit >= 0; --bit) {
    // A bit lost by the shift means the true remainder is above 64 bits and so above c; the
    // subtraction then wraps back to the right value.
    const bool carry = (remainder >> 63) != 0;
    const uint64_t next = bit >= 64 ? (product.hi >> (bit - 64)) & 1 : (product.lo >> bit) & 1;
    remainder = (remainder << 1) | next;
    quotient <<= 1;
    if (carry || remainder >= c) {
      remainder -= c;
      quotient |= 1;
    }
  }
  return quotient;
#endif
}

uint64_t HypotFloor(uint64_t dx, uint64_t dy) {
  const Wide sum = Add(Multiply(dx, dx), Multiply(dy, dy));
  const double estimate = std::sqrt(static_cast<double>(dx) * static_cast<double>(dx) +
                                    static_cast<double>(dy) * static_cast<double>(dy));
  // Rounding can put the estimate off either way, so exact comparisons step it down, then up.
  uint64_t s = static_cast<uint64_t>(estimate);
  while (s > 0 && !LessOrEqual(Multiply(s, s), sum)) --s;
  while (LessOrEqual(Multiply(s + 1, s + 1), sum)) ++s;
  return s;
}
