// A double's bits and back, and 2^e built from its bits: an exact scale factor for any normal
// exponent.
#pragma once

#include <cstdint>
#include <cstring>

inline uint64_t BitsOf(double v) {
  uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

inline double DoubleOf(uint64_t bits) {
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

// 2^e for -1022 <= e <= 1023.
inline double PowerOfTwo(int e) { return DoubleOf(static_cast<uint64_t>(e + 1023) << 52); }
