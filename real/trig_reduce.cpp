// The reduction of large arguments by the Payne-Hanek method: the bits of 2/pi that matter
// for a, multiplied by a's mantissa in integer arithmetic, give the quarter turns and the
// fraction of a turn with all the bits the cancellation needs.
#include "real/trig_reduce.h"

#include <cstdint>

#include "real/double_bits.h"

namespace {

// 2/pi = sum of kTwoOverPiWords[i] * 2^(-32 (i + 1)): 1280 bits, enough for the largest double.
constexpr uint32_t kTwoOverPiWords[40] = {
    0xA2F9836E, 0x4E441529, 0xFC2757D1, 0xF534DDC0, 0xDB629599, 0x3C439041, 0xFE5163AB,
    0xDEBBC561, 0xB7246E3A, 0x424DD2E0, 0x06492EEA, 0x09D1921C, 0xFE1DEB1C, 0xB129A73E,
    0xE88235F5, 0x2EBB4484, 0xE99C7026, 0xB45F7E41, 0x3991D639, 0x835339F4, 0x9C845F8B,
    0xBDF9283B, 0x1FF897FF, 0xDE05980F, 0xEF2F118B, 0x5A0A6D1F, 0x6D367ECF, 0x27CB09B7,
    0x4F463F66, 0x9E5FEA2D, 0x7527BAC7, 0xEBE5F17B, 0x3D0739F7, 0x8A5292EA, 0x6BFB5FB1,
    0x1F8D5D08, 0x56033046, 0xFC7B6BAB, 0xF0CFBC20, 0x9AF4361D};

// Words of 2/pi multiplied with the mantissa: 7 words of 32 bits, enough that the bits dropped
// below them change the fraction by less than 2^-138.
constexpr int kProductWords = 7;
constexpr int kProductLimbs = kProductWords + 2;

// An unsigned integer of kProductLimbs 32-bit limbs, least significant first.
struct WideProduct {
  uint32_t limbs[kProductLimbs];
};

void AddAt(WideProduct& p, int limb, uint64_t value) {
  uint64_t carry = value;
  for (int i = limb; carry != 0 && i < kProductLimbs; ++i) {
    const uint64_t sum = static_cast<uint64_t>(p.limbs[i]) + (carry & 0xFFFFFFFFu);
    p.limbs[i] = static_cast<uint32_t>(sum);
    carry = (carry >> 32) + (sum >> 32);
  }
}

uint64_t Limb(const WideProduct& p, int i) {
  return i >= 0 && i < kProductLimbs ? p.limbs[i] : 0;
}

// The 64 bits of p from bit position pos upward; positions outside p read as zero.
uint64_t BitsFrom(const WideProduct& p, int pos) {
  const int index = pos >= 0 ? pos / 32 : -((31 - pos) / 32);
  const int shift = pos - 32 * index;
  const uint64_t low = Limb(p, index) | (Limb(p, index + 1) << 32);
  if (shift == 0) return low;
  return (low >> shift) | (Limb(p, index + 2) << (64 - shift));
}

int LeadingZeros(uint64_t v) {
  int n = 0;
  while (!(v & (1ull << 63))) {
    v <<= 1;
    ++n;
  }
  return n;
}

}  // namespace

int ReduceLargeQuarterTurns(double a, DoubleDouble& r) {
  const uint64_t bits = BitsOf(a);
  // a = m * 2^e with the integer mantissa m of 53 bits.
  const int e = static_cast<int>((bits >> 52) & 0x7FF) - 1075;
  const uint64_t m = (bits & ((1ull << 52) - 1)) | (1ull << 52);
  // Word i weighs 2^(e - 32 (i + 1)) against m: from the first word kept on, every product has
  // bits below 2^2, while those of the words before are multiples of four whole quarter turns.
  const int first = e >= 34 ? (e - 34) / 32 + 1 : 0;
  WideProduct p = {};
  const uint64_t mLow = m & 0xFFFFFFFFu;
  const uint64_t mHigh = m >> 32;
  for (int k = 0; k < kProductWords; ++k) {
    const uint64_t w = kTwoOverPiWords[first + kProductWords - 1 - k];
    AddAt(p, k, mLow * w);
    AddAt(p, k + 1, mHigh * w);
  }
  // The binary point of a * 2/pi lies above bit point of p; point >= 191.
  const int point = 32 * (first + kProductWords) - e;
  int quadrant = static_cast<int>(BitsFrom(p, point) & 3);
  uint64_t f0 = BitsFrom(p, point - 64), f1 = BitsFrom(p, point - 128), f2 = BitsFrom(p, point - 192);
  // A fraction of a half turn or more is measured back from the next quarter turn.
  const bool negative = (f0 >> 63) != 0;
  if (negative) {
    ++quadrant;
    f0 = ~f0;
    f1 = ~f1;
    f2 = ~f2 + 1;
    if (f2 == 0 && ++f1 == 0) ++f0;
  }
  // Normalise the 192-bit fraction f0:f1:f2 so that its leading one is bit 63 of f0.
  int shift = 0;
  while (f0 == 0 && shift < 128) {
    f0 = f1;
    f1 = f2;
    f2 = 0;
    shift += 64;
  }
  if (f0 == 0) {
    r.hi = r.lo = 0.0;
    return quadrant & 3;
  }
  const int lz = LeadingZeros(f0);
  if (lz > 0) {
    f0 = (f0 << lz) | (f1 >> (64 - lz));
    f1 = (f1 << lz) | (f2 >> (64 - lz));
  }
  shift += lz;
  // 53 + 53 bits of the fraction, each part converted exactly (it fits a double's mantissa).
  const uint64_t high53 = f0 >> 11;
  const uint64_t low53 = ((f0 & 0x7FFu) << 42) | (f1 >> 22);
  const double fh = static_cast<double>(static_cast<int64_t>(high53)) * PowerOfTwo(-53 - shift);
  const double fl = static_cast<double>(static_cast<int64_t>(low53)) * PowerOfTwo(-106 - shift);
  // r = fraction * pi/2.
  const DoubleDouble head = TwoProduct(fh, kHalfPi.hi);
  r = FastTwoSum(head.hi, head.lo + (fh * kHalfPi.lo + fl * kHalfPi.hi));
  if (negative) {
    r.hi = -r.hi;
    r.lo = -r.lo;
  }
  return quadrant & 3;
}
