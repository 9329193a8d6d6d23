// Colour values, the single-pixel blends and the row helpers that every fill is built on.
#pragma once

#include <cstdint>

#include "engine/engine_core.h"

// Per channel (all four bytes): b + floor((a - b) * f / 256); f = 0 gives b, 256 gives a.
Colour ColourLerp(Colour a, Colour b, int32_t f);
// Exchanges red and blue, turning a system colour reference into a Colour and back.
Colour ColourSwapRB(Colour c);

// The colour's transparency weights the pixel: the normal way of painting a colour.
void PixelOver(Colour* pixel, Colour colour);
// Paints the colour underneath the pixel: the pixel's opacity weights it.
void PixelBehind(Colour* pixel, Colour colour);
// Weights the pixel by the mean of both transparencies (one copy mode uses it).
void PixelAverage(Colour* pixel, Colour colour);

// Row helpers on pixels x1 to x2 of a row; nothing happens when x2 < x1.
void FillSpan(Colour* row, int32_t x1, int32_t x2, Colour colour);
void BlendSpan(Colour* row, int32_t x1, int32_t x2, Colour colour);
