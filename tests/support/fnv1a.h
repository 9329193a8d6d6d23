// FNV-1a, 64 bits: the hash in which the tests record results that every build must
// reproduce (the bits of doubles, the bytes of texts and pixels), byte by byte, lowest byte
// of a value first, so that it is the same on every build.
#pragma once

#include <cstdint>
#include <cstring>

constexpr uint64_t kFnvOffsetBasis = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

struct Fnv1a {
  uint64_t value = kFnvOffsetBasis;

  void AddByte(uint8_t byte) { value = (value ^ byte) * kFnvPrime; }

  // The low `bytes` bytes of bits, lowest first.
  void AddBits(uint64_t bits, int bytes) {
    for (int k = 0; k < bytes; ++k) AddByte(static_cast<uint8_t>(bits >> (8 * k)));
  }

  void Add(double v) {
    uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    AddBits(bits, 8);
  }

  // The text's bytes and its terminator.
  void AddText(const char* text) {
    for (const char* p = text;; ++p) {
      AddByte(static_cast<uint8_t>(*p));
      if (!*p) break;
    }
  }
};
