// SSE2 forms of the copy row kernels, compiled for SSE2 function by function so that the 32-bit
// build keeps running its plain paths on processors without it.
#include "engine/blit_rows.h"

#if ENGINE_HAS_SSE2_PATH

#include <emmintrin.h>

#include "engine/pixel_math.h"

#define SSE2_FUNCTION __attribute__((target("sse2")))

namespace {

constexpr size_t kPixelsPerVector = 4;

// PixelOver of four source pixels onto four destination pixels, two channels per 32-bit lane
// (blue and red, then green and transparency) as the plain path does. Each 16-bit lane
// computes floor((p * w + s * (256 - w)) / 256) as (s * 256 + (p - s) * w) / 256, whose value
// lies in 0..65280, so the lanes may wrap in between. Exact also for opaque and fully
// transparent sources (weights 0 and 256), so the shortcuts of the caller only save work.
SSE2_FUNCTION inline __m128i OverFour(__m128i p, __m128i s) {
  const __m128i lanes = _mm_set1_epi32(static_cast<int32_t>(kLaneMask));
  const __m128i lowByte = _mm_set1_epi32(0xff);        // the source's green; transparency as 0
  const __m128i highBytes = _mm_set1_epi16(static_cast<int16_t>(0xff00));
  const __m128i greenByte = _mm_set1_epi32(0xff00);
  const __m128i sg = _mm_srli_epi16(s, 8);  // green and transparency in the 16-bit lanes
  const __m128i t = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sg, _MM_SHUFFLE(3, 3, 1, 1)), _MM_SHUFFLE(3, 3, 1, 1));
  const __m128i w = _mm_add_epi16(t, _mm_srli_epi16(t, 7));
  const __m128i rb = _mm_add_epi16(_mm_slli_epi16(s, 8),
                                   _mm_mullo_epi16(_mm_sub_epi16(_mm_and_si128(p, lanes), _mm_and_si128(s, lanes)), w));
  const __m128i tg = _mm_add_epi16(_mm_and_si128(s, greenByte),
                                   _mm_mullo_epi16(_mm_sub_epi16(_mm_srli_epi16(p, 8), _mm_and_si128(sg, lowByte)), w));
  return _mm_or_si128(_mm_srli_epi16(rb, 8), _mm_and_si128(tg, highBytes));
}

}  // namespace

SSE2_FUNCTION void BlendRowOverSse2(Colour* destination, const Colour* source, size_t count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i transparencyBytes = _mm_set1_epi32(static_cast<int32_t>(kTransparencyByte));
  constexpr size_t kStep = 2 * kPixelsPerVector;
  size_t i = 0;
  for (; i + kStep <= count; i += kStep) {
    const __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i + kPixelsPerVector));
    __m128i* d0 = reinterpret_cast<__m128i*>(destination + i);
    __m128i* d1 = reinterpret_cast<__m128i*>(destination + i + kPixelsPerVector);
    // Eight opaque source pixels are stored, eight fully transparent ones skipped.
    const __m128i any = _mm_and_si128(_mm_or_si128(s0, s1), transparencyBytes);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) == 0xffff) {
      _mm_storeu_si128(d0, s0);
      _mm_storeu_si128(d1, s1);
      continue;
    }
    const __m128i all = _mm_and_si128(_mm_and_si128(s0, s1), transparencyBytes);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(all, transparencyBytes)) == 0xffff) continue;
    _mm_storeu_si128(d0, OverFour(_mm_loadu_si128(d0), s0));
    _mm_storeu_si128(d1, OverFour(_mm_loadu_si128(d1), s1));
  }
  for (; i < count; ++i) destination[i] = OverValue(destination[i], source[i]);
}

namespace {

// The bilinear row; kUpperOnly for rows whose vertical fraction is 0, where the lower row's
// weights are all 0 and it need not be read.
template <bool kUpperOnly>
SSE2_FUNCTION inline void BilinearRowVector(Colour* destination, const Colour* upper, const Colour* lower,
                                            const int32_t* first, const uint16_t* weights, size_t count) {
  const __m128i zero = _mm_setzero_si128();
  // One pixel's two columns of a row in 16-bit lanes (the columns in the low and high halves),
  // and both rows times the pixel's weights; the caller adds the column halves.
  auto load = [&](const Colour* row, size_t i) SSE2_FUNCTION {
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + first[i])), zero);
  };
  auto weighted = [&](__m128i top, __m128i bottom, size_t i) SSE2_FUNCTION {
    const __m128i* w = reinterpret_cast<const __m128i*>(weights + i * kBilinearWeightLanes);
    const __m128i upperPart = _mm_mullo_epi16(top, _mm_loadu_si128(w));
    if (kUpperOnly) return upperPart;
    return _mm_add_epi16(upperPart, _mm_mullo_epi16(bottom, _mm_loadu_si128(w + 1)));
  };
  auto loadLower = [&](size_t i) SSE2_FUNCTION { return kUpperOnly ? zero : load(lower, i); };
  size_t i = 0;
  for (; i + 2 <= count; i += 2) {
    const __m128i top = load(upper, i), bottom = loadLower(i);
    const __m128i a = weighted(top, bottom, i);
    // Enlargements give neighbours the same columns: read them once.
    const __m128i b = first[i + 1] == first[i] ? weighted(top, bottom, i + 1)
                                               : weighted(load(upper, i + 1), loadLower(i + 1), i + 1);
    const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(destination + i), _mm_packus_epi16(_mm_srli_epi16(sum, 8), zero));
  }
  if (i < count) {
    const __m128i a = weighted(load(upper, i), loadLower(i), i);
    const __m128i sum = _mm_add_epi16(a, _mm_unpackhi_epi64(a, a));
    destination[i] = static_cast<Colour>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_srli_epi16(sum, 8), zero)));
  }
}

}  // namespace

SSE2_FUNCTION void BilinearRowSse2(Colour* destination, const Colour* upper, const Colour* lower,
                                   const int32_t* first, const uint16_t* weights, size_t count,
                                   uint32_t fy) {
  if (fy == 0) {
    BilinearRowVector<true>(destination, upper, lower, first, weights, count);
  } else {
    BilinearRowVector<false>(destination, upper, lower, first, weights, count);
  }
}

#endif
