// The vector forms of the box average and the bicubic filter: single-precision arithmetic on
// the four channels at once. Compiled for SSE2 function by function.
#include "engine/resample.h"
#include "engine/row_kernels.h"

#if ENGINE_HAS_SSE2_PATH

#include <emmintrin.h>

#define SSE2_FUNCTION __attribute__((target("sse2")))

namespace {

constexpr float kFractionScale = 1.0f / 256.0f;

SSE2_FUNCTION inline Colour PackChannels(__m128i channels) {
  const __m128i words = _mm_packs_epi32(channels, channels);
  return static_cast<Colour>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
}

// The four channels of a pixel as floats.
SSE2_FUNCTION inline __m128 Channels(Colour p) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i bytes = _mm_cvtsi32_si128(static_cast<int32_t>(p));
  return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
}

// a0 t^3 + a1 t^2 + a2 t + p1, rounded to the nearest integer and clamped to 0..255.
SSE2_FUNCTION inline __m128 Cubic(__m128 p0, __m128 p1, __m128 p2, __m128 p3, uint32_t f) {
  const float t = static_cast<float>(f) * kFractionScale;
  const __m128 t1 = _mm_set1_ps(t), t2 = _mm_set1_ps(t * t), t3 = _mm_set1_ps(t * t * t);
  const __m128 a0 = _mm_add_ps(_mm_sub_ps(_mm_sub_ps(p3, p2), p0), p1);
  const __m128 a1 = _mm_sub_ps(_mm_add_ps(_mm_sub_ps(_mm_add_ps(p0, p0), _mm_add_ps(p1, p1)), p2), p3);
  const __m128 a2 = _mm_sub_ps(p2, p0);
  const __m128 v = _mm_add_ps(_mm_add_ps(_mm_add_ps(_mm_mul_ps(a0, t3), _mm_mul_ps(a1, t2)), _mm_mul_ps(a2, t1)), p1);
  const __m128 rounded = _mm_cvtepi32_ps(_mm_cvtps_epi32(v));
  return _mm_min_ps(_mm_max_ps(rounded, _mm_setzero_ps()), _mm_set1_ps(255.0f));
}

}  // namespace

SSE2_FUNCTION Colour BoxAverageVector(const uint64_t sums[4], uint64_t n) {
  const __m128 s = _mm_set_ps(static_cast<float>(sums[3]), static_cast<float>(sums[2]),
                              static_cast<float>(sums[1]), static_cast<float>(sums[0]));
  return PackChannels(_mm_cvttps_epi32(_mm_div_ps(s, _mm_set1_ps(static_cast<float>(n)))));
}

SSE2_FUNCTION Colour BicubicPixelVector(const Colour (&n)[4][4], uint32_t fx, uint32_t fy) {
  __m128 across[4];
  for (int r = 0; r < 4; ++r) {
    across[r] = Cubic(Channels(n[r][0]), Channels(n[r][1]), Channels(n[r][2]), Channels(n[r][3]), fx);
  }
  return PackChannels(_mm_cvtps_epi32(Cubic(across[0], across[1], across[2], across[3], fy)));
}

#else

Colour BoxAverageVector(const uint64_t sums[4], uint64_t n) { return BoxAveragePlain(sums, n); }
Colour BicubicPixelVector(const Colour (&n)[4][4], uint32_t fx, uint32_t fy) {
  return BicubicPixelPlain(n, fx, fy);
}

#endif
