// The plain forms of the box average and the bicubic cubic, in integer fixed point.
#include "engine/resample.h"

namespace {

constexpr uint64_t kReciprocalLimit = 256;  // smaller counts divide by a 16.16 reciprocal
constexpr uint32_t kReciprocalOne = 65536;
constexpr int32_t kByteMax = 255;

}  // namespace

Colour BoxAveragePlain(const uint64_t sums[4], uint64_t n) {
  Colour out = 0;
  for (int i = 0; i < 4; ++i) {
    // The reciprocal may give one less than the exact quotient.
    const uint64_t v = n >= kReciprocalLimit ? sums[i] / n : (sums[i] * (kReciprocalOne / n)) >> 16;
    out |= static_cast<Colour>(v) << (8 * i);
  }
  return out;
}

int32_t CubicPlain(int32_t p0, int32_t p1, int32_t p2, int32_t p3, uint32_t f) {
  const int32_t a0 = p3 - p2 - p0 + p1;
  const int32_t a1 = 2 * p0 - 2 * p1 + p2 - p3;
  const int32_t a2 = p2 - p0;
  const int32_t t1 = static_cast<int32_t>(f);
  const int32_t t2 = (t1 * t1) >> 8;
  const int32_t t3 = (t1 * t2) >> 8;
  const int32_t v = p1 * 256 + a2 * t1 + a1 * t2 + a0 * t3 + 128;
  if (v < 0) return 0;
  if (v > 65535) return kByteMax;
  return v >> 8;
}

Colour BicubicPixelPlain(const Colour (&n)[4][4], uint32_t fx, uint32_t fy) {
  Colour out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    int32_t across[4];
    for (int r = 0; r < 4; ++r) {
      across[r] = CubicPlain(static_cast<int32_t>((n[r][0] >> shift) & 0xff), static_cast<int32_t>((n[r][1] >> shift) & 0xff),
                             static_cast<int32_t>((n[r][2] >> shift) & 0xff), static_cast<int32_t>((n[r][3] >> shift) & 0xff), fx);
    }
    out |= static_cast<Colour>(CubicPlain(across[0], across[1], across[2], across[3], fy)) << shift;
  }
  return out;
}
