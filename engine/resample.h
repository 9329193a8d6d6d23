// The filters of BlitResample, per destination row over the visible columns, and the small
// pixel formulas they are built from (plain and vector forms where they differ).
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/blit_setup.h"

enum class ResampleFilter { kPairAverage, kBox, kBilinear, kBicubic };

ResampleFilter ChooseResampleFilter(int64_t sourceWidth, int64_t width, int64_t sourceHeight,
                                    int64_t height, uint32_t flags);

// Each runs the filter over every visible row and column of a begun job.
void ResamplePairAverage(const BlitJob& job);
void ResampleBox(const BlitJob& job);
void ResampleBilinear(const BlitJob& job);
void ResampleBicubic(const BlitJob& job);

// Box average of channel sums over n >= 2 pixels (sums[0] blue ... sums[3] transparency).
Colour BoxAveragePlain(const uint64_t sums[4], uint64_t n);
Colour BoxAverageVector(const uint64_t sums[4], uint64_t n);

// The cubic of parameter -1 through p0..p3 (positions -1, 0, 1, 2) at fraction f / 256, as a
// clamped byte, in the plain path's fixed point.
int32_t CubicPlain(int32_t p0, int32_t p1, int32_t p2, int32_t p3, uint32_t f);

// Bicubic pixel from a 4 x 4 neighbourhood (n[row][column], top to bottom). The vector form
// evaluates the cubic in single precision and rounds to the nearest integer after each pass.
Colour BicubicPixelPlain(const Colour (&n)[4][4], uint32_t fx, uint32_t fy);
Colour BicubicPixelVector(const Colour (&n)[4][4], uint32_t fx, uint32_t fy);
