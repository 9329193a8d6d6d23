// Row kernels of the copies: the same-width blend of mode 0 and the bilinear scaler, each with
// a plain and (on x86) an SSE2 version that compute identical pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/engine_core.h"
#include "engine/row_kernels.h"

constexpr uint32_t kWeightShift = 8;  // weights are in 1/256

// PixelOver of source pixel i onto destination pixel i.
void BlendRowOver(Colour* destination, const Colour* source, size_t count);
void BlendRowOverPlain(Colour* destination, const Colour* source, size_t count);

// One bilinear row: pixel i mixes columns first[i] and second[i] of the rows `upper` and
// `lower` with the horizontal fraction fx[i] and the row's fraction fy.
struct BilinearColumns {
  const int32_t* first;
  const int32_t* second;
  const uint16_t* fx;
};
void BilinearRowPlain(Colour* destination, const Colour* upper, const Colour* lower,
                      const BilinearColumns& columns, size_t count, uint32_t fy);

// The vector path works from the four weights of every column for one vertical fraction, laid
// out as 16 lanes per column: w00 four times, w10, w01, w11.
constexpr size_t kBilinearWeightLanes = 16;
void BilinearWeights(uint16_t* weights, const uint16_t* fx, size_t count, uint32_t fy);

#if ENGINE_HAS_SSE2_PATH
void BlendRowOverSse2(Colour* destination, const Colour* source, size_t count);
// Every column reads first[i] and first[i] + 1, which must both lie in the rows; the weights
// are those of the vertical fraction fy.
void BilinearRowSse2(Colour* destination, const Colour* upper, const Colour* lower,
                     const int32_t* first, const uint16_t* weights, size_t count, uint32_t fy);
#endif
