/*
 * Blends rows of equal width and mixes bilinear rows one pixel at a time in integer arithmetic.
 * BlendRowOver hands the row to the SSE2 kernel when the vector path is in use and to the plain
 * loop otherwise. BilinearWeights prepares for the vector row the same four weights that
 * BilinearRowPlain derives as it goes, so a change to one formula must be made in both.
 */
#include "engine/blit_rows.h"

#include "engine/pixel_math.h"

void BlendRowOverPlain(Colour* destination, const Colour* source, size_t count) {
  for (size_t i = 0; i < count; ++i) destination[i] = OverValue(destination[i], source[i]);
}

void BlendRowOver(Colour* destination, const Colour* source, size_t count) {
#if ENGINE_HAS_SSE2_PATH
  if (UseVectorPath()) {
    BlendRowOverSse2(destination, source, count);
    return;
  }
#endif
  BlendRowOverPlain(destination, source, count);
}

void BilinearRowPlain(Colour* destination, const Colour* upper, const Colour* lower,
                      const BilinearColumns& columns, size_t count, uint32_t fy) {
  for (size_t i = 0; i < count; ++i) {
    const uint32_t fx = columns.fx[i];
    const uint32_t z = (fx * fy) >> kWeightShift;
    // The weights add up to kFullWeight however z was rounded: fx = 128 and fy = 64 give z = 32
    // and the weights 96, 96, 32, 32.
    const uint32_t w00 = kFullWeight - fx - fy + z, w10 = fx - z, w01 = fy - z, w11 = z;
    const Colour p00 = upper[columns.first[i]], p10 = upper[columns.second[i]];
    const Colour p01 = lower[columns.first[i]], p11 = lower[columns.second[i]];
    // Two channels per operation: each 16-bit lane sums to at most 255 x 256.
    const uint32_t rb = ((p00 & kLaneMask) * w00 + (p10 & kLaneMask) * w10 +
                         (p01 & kLaneMask) * w01 + (p11 & kLaneMask) * w11) >> kWeightShift;
    const uint32_t tg = ((p00 >> 8) & kLaneMask) * w00 + ((p10 >> 8) & kLaneMask) * w10 +
                        ((p01 >> 8) & kLaneMask) * w01 + ((p11 >> 8) & kLaneMask) * w11;
    destination[i] = (rb & kLaneMask) | (tg & ~kLaneMask);
  }
}

void BilinearWeights(uint16_t* weights, const uint16_t* fx, size_t count, uint32_t fy) {
  for (size_t i = 0; i < count; ++i, weights += kBilinearWeightLanes) {
    const uint32_t z = (fx[i] * fy) >> kWeightShift;
    const uint32_t w[4] = {kFullWeight - fx[i] - fy + z, fx[i] - z, fy - z, z};
    for (size_t lane = 0; lane < kBilinearWeightLanes; ++lane) weights[lane] = static_cast<uint16_t>(w[lane / 4]);
  }
}
