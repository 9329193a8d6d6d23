// A double's bits and back, 2^e built from its bits (an exact scale factor for any normal
// exponent), and the rounding of a double to an integer by adding a shift.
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

// Adding this to a v below 2^51 in magnitude rounds v to the nearest integer n (ties to even):
// the sum minus the shift is n exactly, and the sum's low bits hold n in two's complement.
constexpr double kIntegerShift = 0x1.8p52;

// n from v + kIntegerShift, for |n| below 2^31.
inline int ShiftedInteger(double shifted) {
  return static_cast<int32_t>(static_cast<uint32_t>(BitsOf(shifted)));
}
