// Exact integer helpers for coordinate arithmetic whose products can need more than 64 bits
// (lines between far-apart points, polygon edges in sub-pixel units), and the float-to-integer
// conversions of the geometry code, clamped so that no coordinate can overflow.
#pragma once

#include <cstdint>

// floor(a * b / c) for c > 0; the product may use up to 128 bits, the quotient must fit 64.
uint64_t MulDivFloorWide(uint64_t a, uint64_t b, uint64_t c);

// trunc(a * b / c), rounding toward zero, for c != 0 and a quotient within 63 bits.
inline int64_t MulDivTrunc(int64_t a, int64_t b, int64_t c) {
  const bool negative = (a < 0) != (b < 0) ? c > 0 : c < 0;
  const uint64_t ua = a < 0 ? 0 - static_cast<uint64_t>(a) : static_cast<uint64_t>(a);
  const uint64_t ub = b < 0 ? 0 - static_cast<uint64_t>(b) : static_cast<uint64_t>(b);
  const uint64_t uc = c < 0 ? 0 - static_cast<uint64_t>(c) : static_cast<uint64_t>(c);
  constexpr uint64_t kHalfWord = 0xffffffffu;
  const uint64_t q = (ua <= kHalfWord && ub <= kHalfWord) ? ua * ub / uc : MulDivFloorWide(ua, ub, uc);
  return negative ? -static_cast<int64_t>(q) : static_cast<int64_t>(q);
}

// floor(sqrt(dx * dx + dy * dy)) exactly, for magnitudes below 2^32.
uint64_t HypotFloor(uint64_t dx, uint64_t dy);

// Geometry values are far inside this bound; anything beyond (or not a number) is clamped to
// it, which keeps every later sum within 64 bits.
constexpr int64_t kCoordinateBound = int64_t{1} << 52;

inline int64_t TruncClamped(double v) {
  if (!(v > -static_cast<double>(kCoordinateBound))) return -kCoordinateBound;  // also NaN
  if (v > static_cast<double>(kCoordinateBound)) return kCoordinateBound;
  return static_cast<int64_t>(v);
}

inline int64_t Clamp64(int64_t v, int64_t lo, int64_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
