// The scanline flood fill (4-connected) on a canvas the caller holds locked.
#pragma once

#include <cstdint>

#include "engine/canvas.h"

constexpr int32_t kFloodMatchSeed = 0;  // mode: fill the pixels equal to the seed pixel
// Any other mode (low byte nonzero): fill every pixel that differs from the boundary colour.
constexpr int32_t kFloodModeMask = 0xff;

struct FloodFillBounds {
  int32_t left;  // inclusive
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// Returns 1 when bounds were requested and at least one pixel was filled, otherwise 0; the
// negation of that when the seed stack could not grow and the fill stopped part-way. The
// bounds, when given, start as the seed point and grow with every filled pixel.
int FloodFill(Canvas* canvas, int32_t x, int32_t y, int32_t mode, Colour newColour,
              Colour boundaryColour, FloodFillBounds* bounds);
