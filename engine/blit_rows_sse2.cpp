// SSE2 forms of the copy row kernels, compiled for SSE2 function by function so that the 32-bit
// build keeps running its plain paths on processors without it.
#include "engine/blit_rows.h"

#if ENGINE_HAS_SSE2_PATH

#include <emmintrin.h>

#include "engine/pixel_math.h"

#define SSE2_FUNCTION __attribute__((target("sse2")))

namespace {

constexpr size_t kPixelsPerVector = 4;

// Each pixel's transparency weight w(t) = t + (t >> 7) in the four 16-bit lanes of that pixel.
SSE2_FUNCTION inline __m128i WeightLanes(__m128i lanes) {
  const __m128i t = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, _MM_SHUFFLE(3, 3, 3, 3)),
                                        _MM_SHUFFLE(3, 3, 3, 3));
  return _mm_add_epi16(t, _mm_srli_epi16(t, 7));
}

// floor((p * w + s * (256 - w)) / 256) per lane; s has its transparency lane cleared.
SSE2_FUNCTION inline __m128i OverLanes(__m128i p, __m128i s, __m128i w, __m128i full) {
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(p, w), _mm_mullo_epi16(s, _mm_sub_epi16(full, w)));
  return _mm_srli_epi16(sum, 8);
}

}  // namespace

SSE2_FUNCTION void BlendRowOverSse2(Colour* destination, const Colour* source, size_t count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(static_cast<int16_t>(kFullWeight));
  const __m128i transparencyBytes = _mm_set1_epi32(static_cast<int32_t>(kTransparencyByte));
  const __m128i colourBytes = _mm_set1_epi32(static_cast<int32_t>(kColourBytes));
  size_t i = 0;
  for (; i + kPixelsPerVector <= count; i += kPixelsPerVector) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
    const __m128i t = _mm_and_si128(s, transparencyBytes);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(t, zero)) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(destination + i), s);  // all opaque
      continue;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(t, transparencyBytes)) == 0xffff) continue;  // all clear
    __m128i* at = reinterpret_cast<__m128i*>(destination + i);
    const __m128i p = _mm_loadu_si128(at);
    const __m128i sc = _mm_and_si128(s, colourBytes);
    const __m128i low = OverLanes(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(sc, zero),
                                  WeightLanes(_mm_unpacklo_epi8(s, zero)), full);
    const __m128i high = OverLanes(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(sc, zero),
                                   WeightLanes(_mm_unpackhi_epi8(s, zero)), full);
    _mm_storeu_si128(at, _mm_packus_epi16(low, high));
  }
  for (; i < count; ++i) destination[i] = OverValue(destination[i], source[i]);
}

SSE2_FUNCTION void BilinearRowSse2(Colour* destination, const Colour* upper, const Colour* lower,
                                   const BilinearColumns& columns, size_t count, uint32_t fy) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i full = _mm_set1_epi16(static_cast<int16_t>(kFullWeight));
  const __m128i fyLanes = _mm_set1_epi16(static_cast<int16_t>(fy));
  // One pixel's 2 x 2 neighbourhood as 16-bit lanes times its weights, the two columns in the
  // low and high halves; the caller adds the halves.
  auto weighted = [&](size_t i) SSE2_FUNCTION {
    const int32_t a = columns.first[i], b = columns.second[i];
    const __m128i top = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int32_t>(upper[a])),
                           _mm_cvtsi32_si128(static_cast<int32_t>(upper[b]))), zero);
    const __m128i bottom = _mm_unpacklo_epi8(
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int32_t>(lower[a])),
                           _mm_cvtsi32_si128(static_cast<int32_t>(lower[b]))), zero);
    const __m128i fx = _mm_set1_epi16(static_cast<int16_t>(columns.fx[i]));
    const __m128i z = _mm_srli_epi16(_mm_mullo_epi16(fx, fyLanes), 8);
    const __m128i w00 = _mm_add_epi16(_mm_sub_epi16(_mm_sub_epi16(full, fx), fyLanes), z);
    const __m128i w10 = _mm_sub_epi16(fx, z);
    const __m128i w01 = _mm_sub_epi16(fyLanes, z);
    const __m128i upperWeights = _mm_unpacklo_epi64(w00, w10);
    const __m128i lowerWeights = _mm_unpacklo_epi64(w01, z);
    return _mm_add_epi16(_mm_mullo_epi16(top, upperWeights), _mm_mullo_epi16(bottom, lowerWeights));
  };
  size_t i = 0;
  for (; i + 2 <= count; i += 2) {
    const __m128i a = weighted(i), b = weighted(i + 1);
    const __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(destination + i),
                     _mm_packus_epi16(_mm_srli_epi16(sum, 8), zero));
  }
  if (i < count) {
    const __m128i a = weighted(i);
    const __m128i sum = _mm_add_epi16(a, _mm_unpackhi_epi64(a, a));
    destination[i] = static_cast<Colour>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_srli_epi16(sum, 8), zero)));
  }
}

#endif
