// SSE2 row kernels. They compute exactly what the plain kernels compute, except raster
// operations 7 and 13, whose vector forms leave out the (x >> 7) weight correction. Compiled
// for SSE2 function by function, so the 32-bit build still runs its plain paths on a processor
// without it.
#include "engine/row_kernels.h"

#if ENGINE_HAS_SSE2_PATH

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

#include "engine/pixel_math.h"
#include "engine/raster_op.h"

#define SSE2_FUNCTION __attribute__((target("sse2")))

namespace {

constexpr size_t kPixelsPerVector = 4;
constexpr size_t kWideSpan = 32;  // shorter spans use plain 4-byte stores
constexpr uintptr_t kVectorAlignment = 16;

// Runs kernel(vector, index) over every group of four pixels, two groups per step (both loaded
// before either is stored, which measured about a fifth faster); a final group of fewer than
// four goes through a scratch vector so that it gets exactly the same arithmetic.
template <typename Kernel>
SSE2_FUNCTION inline void ForEachVector(Colour* pixels, size_t count, Kernel kernel) {
  size_t i = 0;
  for (; i + 2 * kPixelsPerVector <= count; i += 2 * kPixelsPerVector) {
    __m128i* at = reinterpret_cast<__m128i*>(pixels + i);
    const __m128i first = _mm_loadu_si128(at);
    const __m128i second = _mm_loadu_si128(at + 1);
    _mm_storeu_si128(at, kernel(first, i));
    _mm_storeu_si128(at + 1, kernel(second, i + kPixelsPerVector));
  }
  for (; i + kPixelsPerVector <= count; i += kPixelsPerVector) {
    __m128i* at = reinterpret_cast<__m128i*>(pixels + i);
    _mm_storeu_si128(at, kernel(_mm_loadu_si128(at), i));
  }
  if (i < count) {
    Colour scratch[kPixelsPerVector] = {0, 0, 0, 0};
    const size_t rest = count - i;
    std::memcpy(scratch, pixels + i, rest * sizeof(Colour));
    __m128i* at = reinterpret_cast<__m128i*>(scratch);
    _mm_storeu_si128(at, kernel(_mm_loadu_si128(at), i));
    std::memcpy(pixels + i, scratch, rest * sizeof(Colour));
  }
}

// A colour's four channels in the 16-bit lanes of both pixel halves.
SSE2_FUNCTION inline __m128i Widen(Colour c) {
  return _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int32_t>(c)), _mm_setzero_si128());
}

// floor((p * w + c) / 256) per 16-bit lane, for lanes whose sum stays within 255 x 256.
SSE2_FUNCTION inline __m128i MixLanes(__m128i p, __m128i w, __m128i c) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(p, w), c), 8);
}

// Applies a 16-bit-lane function to the low and high pair of pixels and packs them back.
template <typename Lanes>
SSE2_FUNCTION inline __m128i OnLanes(__m128i v, Lanes lanes) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_packus_epi16(lanes(_mm_unpacklo_epi8(v, zero)), lanes(_mm_unpackhi_epi8(v, zero)));
}

}  // namespace

// Aligned 16-byte stores that go through the cache. Stores that bypass the cache were measured
// at a third of this speed on a 1920 x 1080 canvas, because a back buffer of that size stays in
// the processor's cache between paints.
SSE2_FUNCTION void StorePixelsSse2(Colour* pixels, size_t count, Colour colour) {
  const uintptr_t address = reinterpret_cast<uintptr_t>(pixels);
  if (count < kWideSpan || (address & (sizeof(Colour) - 1)) != 0) {
    StorePixelsPlain(pixels, count, colour);
    return;
  }
  size_t i = 0;
  while (((address + i * sizeof(Colour)) & (kVectorAlignment - 1)) != 0) pixels[i++] = colour;
  const __m128i v = _mm_set1_epi32(static_cast<int32_t>(colour));
  constexpr size_t kPixelsPerBlock = 8 * kPixelsPerVector;  // 128 bytes per step
  for (; i + kPixelsPerBlock <= count; i += kPixelsPerBlock) {
    __m128i* at = reinterpret_cast<__m128i*>(pixels + i);
    for (int k = 0; k < 8; ++k) _mm_store_si128(at + k, v);
  }
  for (; i + kPixelsPerVector <= count; i += kPixelsPerVector) {
    _mm_store_si128(reinterpret_cast<__m128i*>(pixels + i), v);
  }
  for (; i < count; ++i) pixels[i] = colour;
}

SSE2_FUNCTION void BlendPixelsSse2(Colour* pixels, size_t count, Colour colour) {
  const uint32_t w = TransparencyWeight(TransparencyOf(colour));
  if (w == kFullWeight) return;
  if (w == 0) {
    StorePixelsSse2(pixels, count, colour);
    return;
  }
  const __m128i weight = _mm_set1_epi16(static_cast<int16_t>(w));
  const __m128i share = _mm_mullo_epi16(Widen(colour & kColourBytes),
                                        _mm_set1_epi16(static_cast<int16_t>(kFullWeight - w)));
  ForEachVector(pixels, count, [&](__m128i p, size_t) SSE2_FUNCTION {
    return OnLanes(p, [&](__m128i lanes) SSE2_FUNCTION { return MixLanes(lanes, weight, share); });
  });
}

namespace {

// Raster operations on four pixels. The colour-space operations have no vector form.
struct VectorRasterOp {
  int32_t operation;
  __m128i colour;       // the colour in every pixel
  __m128i colourLanes;  // ... widened to 16-bit lanes
  __m128i inverseLanes;  // 255 - colour, widened
  __m128i transparency;  // the colour's transparency byte in every pixel
  __m128i weight;        // w(colour transparency) in every lane
  __m128i offsets;       // operation 8
  const Colour* checkerRow;  // operation 15: the pattern row, repeated twice
};

SSE2_FUNCTION inline __m128i WithColourTransparency(__m128i v, const VectorRasterOp& op) {
  const __m128i colourBytes = _mm_set1_epi32(static_cast<int32_t>(kColourBytes));
  return _mm_or_si128(_mm_and_si128(v, colourBytes), op.transparency);
}

SSE2_FUNCTION __m128i ApplyVectorRasterOp(__m128i p, size_t index, const VectorRasterOp& op,
                                          int32_t x) {
  switch (op.operation) {
    case kRopOr:
      return _mm_or_si128(p, op.colour);
    case kRopAnd:
      return _mm_and_si128(p, op.colour);
    case kRopXor:
      return _mm_xor_si128(p, op.colour);
    case kRopAddSaturate:
      return _mm_adds_epu8(p, op.colour);
    case kRopSubtractSaturate:
      return _mm_subs_epu8(p, op.colour);
    case kRopAddMinusWhite: {
      const __m128i inverse = _mm_xor_si128(op.colour, _mm_set1_epi32(-1));
      return WithColourTransparency(_mm_subs_epu8(p, inverse), op);
    }
    case kRopMultiply:
      return WithColourTransparency(OnLanes(p, [&](__m128i lanes) SSE2_FUNCTION {
        return _mm_srli_epi16(_mm_mullo_epi16(lanes, op.colourLanes), 8);
      }), op);
    case kRopShiftChannels:
      return _mm_sub_epi8(p, op.offsets);
    case kRopAddSigned:
      return WithColourTransparency(OnLanes(p, [&](__m128i lanes) SSE2_FUNCTION {
        return _mm_sub_epi16(_mm_add_epi16(lanes, op.colourLanes), _mm_set1_epi16(128));
      }), op);
    case kRopScreen: {
      const __m128i ones = _mm_set1_epi32(-1);
      const __m128i product = OnLanes(_mm_xor_si128(p, ones), [&](__m128i lanes) SSE2_FUNCTION {
        return _mm_srli_epi16(_mm_mullo_epi16(lanes, op.inverseLanes), 8);
      });
      return WithColourTransparency(_mm_xor_si128(product, ones), op);
    }
    case kRopCheckerPreview: {
      const Colour* k = op.checkerRow + ((x + index) & (kCheckerSize - 1));
      const __m128i checker = _mm_loadu_si128(reinterpret_cast<const __m128i*>(k));
      const __m128i zero = _mm_setzero_si128();
      const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(static_cast<int16_t>(kFullWeight)), op.weight);
      const __m128i low = MixLanes(_mm_unpacklo_epi8(p, zero), op.weight,
                                   _mm_mullo_epi16(_mm_unpacklo_epi8(checker, zero), rest));
      const __m128i high = MixLanes(_mm_unpackhi_epi8(p, zero), op.weight,
                                    _mm_mullo_epi16(_mm_unpackhi_epi8(checker, zero), rest));
      return _mm_packus_epi16(low, high);
    }
    default:
      return op.colour;
  }
}

}  // namespace

SSE2_FUNCTION bool RasterOpPixelsSse2(Colour* pixels, size_t count, int32_t x, int32_t y,
                                      Colour colour, int32_t operation) {
  switch (operation) {
    case kRopHueSaturation:
    case kRopChroma:
    case kRopLuma:
      return false;
    case kRopOr:
    case kRopAnd:
    case kRopXor:
    case kRopAddSaturate:
    case kRopSubtractSaturate:
    case kRopAddMinusWhite:
    case kRopMultiply:
    case kRopShiftChannels:
    case kRopAddSigned:
    case kRopScreen:
    case kRopCheckerPreview:
      break;
    default:
      StorePixelsSse2(pixels, count, colour);
      return true;
  }
  Colour checkerRow[2 * kCheckerSize];
  for (int32_t i = 0; i < 2 * kCheckerSize; ++i) {
    checkerRow[i] = CheckerPattern[(y & (kCheckerSize - 1)) * kCheckerSize + (i & (kCheckerSize - 1))];
  }
  VectorRasterOp op;
  op.operation = operation;
  op.colour = _mm_set1_epi32(static_cast<int32_t>(colour));
  op.colourLanes = Widen(colour);
  op.inverseLanes = Widen(~colour);
  op.transparency = _mm_set1_epi32(static_cast<int32_t>(colour & kTransparencyByte));
  op.weight = _mm_set1_epi16(static_cast<int16_t>(TransparencyWeight(TransparencyOf(colour))));
  op.offsets = _mm_set1_epi32(static_cast<int32_t>((kRopShiftRed << 16) | (kRopShiftGreen << 8) | kRopShiftBlue));
  op.checkerRow = checkerRow;
  ForEachVector(pixels, count, [&](__m128i p, size_t index) SSE2_FUNCTION {
    return ApplyVectorRasterOp(p, index, op, x);
  });
  return true;
}

SSE2_FUNCTION void LerpPixelsSse2(Colour* pixels, const uint16_t* fractions, size_t count,
                                  Colour left, Colour right, bool blend) {
  const __m128i leftLanes = Widen(left);
  const __m128i rightLanes = Widen(right);
  const __m128i full = _mm_set1_epi16(static_cast<int16_t>(kFullWeight));
  // Clears the transparency lane of each pixel half.
  const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  // One interpolated pixel pair in 16-bit lanes, blended with the pixels when asked.
  auto pair = [&](__m128i pixelLanes, __m128i f) SSE2_FUNCTION {
    const __m128i c = MixLanes(rightLanes, f, _mm_mullo_epi16(leftLanes, _mm_sub_epi16(full, f)));
    if (!blend) return c;
    __m128i t = _mm_shufflehi_epi16(_mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m128i w = _mm_add_epi16(t, _mm_srli_epi16(t, 7));
    return MixLanes(pixelLanes, w, _mm_mullo_epi16(_mm_and_si128(c, colourLanes), _mm_sub_epi16(full, w)));
  };
  ForEachVector(pixels, count, [&](__m128i p, size_t index) SSE2_FUNCTION {
    uint16_t four[kPixelsPerVector] = {0, 0, 0, 0};
    std::memcpy(four, fractions + index, std::min(kPixelsPerVector, count - index) * sizeof(uint16_t));
    const __m128i f = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(four));
    const __m128i doubled = _mm_unpacklo_epi16(f, f);
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = pair(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi32(doubled, doubled));
    const __m128i high = pair(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi32(doubled, doubled));
    return _mm_packus_epi16(low, high);
  });
}

#endif
