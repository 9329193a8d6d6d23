// 2^e built from its bits: an exact scale factor for any normal exponent.
#pragma once

#include <cstdint>
#include <cstring>

// For -1022 <= e <= 1023.
inline double PowerOfTwo(int e) {
  const uint64_t bits = static_cast<uint64_t>(e + 1023) << 52;
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
