// Row kernels behind the span helpers and the fills. Each has a plain version and, on x86, an
// SSE2 version; the unsuffixed functions choose by CpuLevel. Counts are pixels.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/engine_core.h"

#if defined(__i386__) || defined(__x86_64__)
#define ENGINE_HAS_SSE2_PATH 1
#else
#define ENGINE_HAS_SSE2_PATH 0
#endif

constexpr int32_t kVectorCpuLevel = 2;

inline bool UseVectorPath() { return ENGINE_HAS_SSE2_PATH && CpuLevel >= kVectorCpuLevel; }

// Stores the colour into count pixels.
void StorePixels(Colour* pixels, size_t count, Colour colour);
// PixelOver of one colour onto count pixels.
void BlendPixels(Colour* pixels, size_t count, Colour colour);
// The raster operation on count pixels starting at canvas position (x, y).
void RasterOpPixels(Colour* pixels, size_t count, int32_t x, int32_t y, Colour colour,
                    int32_t operation);
// Pixel i gets ColourLerp(right, left, fractions[i]) (fractions 0..256), stored or, with
// blend, applied with PixelOver.
void LerpPixels(Colour* pixels, const uint16_t* fractions, size_t count, Colour left,
                Colour right, bool blend);

void StorePixelsPlain(Colour* pixels, size_t count, Colour colour);
void BlendPixelsPlain(Colour* pixels, size_t count, Colour colour);
void RasterOpPixelsPlain(Colour* pixels, size_t count, int32_t x, int32_t y, Colour colour,
                         int32_t operation);
void LerpPixelsPlain(Colour* pixels, const uint16_t* fractions, size_t count, Colour left,
                     Colour right, bool blend);

#if ENGINE_HAS_SSE2_PATH
void StorePixelsSse2(Colour* pixels, size_t count, Colour colour);
void BlendPixelsSse2(Colour* pixels, size_t count, Colour colour);
// Returns false for the operations that have no vector form (the colour-space ones), which the
// caller then runs on the plain path.
bool RasterOpPixelsSse2(Colour* pixels, size_t count, int32_t x, int32_t y, Colour colour,
                        int32_t operation);
void LerpPixelsSse2(Colour* pixels, const uint16_t* fractions, size_t count, Colour left,
                    Colour right, bool blend);
#endif
