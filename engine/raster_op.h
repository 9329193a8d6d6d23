// The numbered raster operations that combine a colour with a pixel, and the colour-space
// conversions that some of them use.
#pragma once

#include <cstdint>

#include "engine/engine_core.h"

enum RasterOpNumber : int32_t {
  kRopStore = 0,  // also 14 and every number without a meaning
  kRopOr = 1,
  kRopAnd = 2,
  kRopXor = 3,
  kRopAddSaturate = 4,
  kRopSubtractSaturate = 5,
  kRopAddMinusWhite = 6,
  kRopMultiply = 7,
  kRopShiftChannels = 8,
  kRopAddSigned = 9,
  kRopHueSaturation = 10,
  kRopChroma = 11,
  kRopLuma = 12,
  kRopScreen = 13,
  kRopCheckerPreview = 15,
};

// The fixed amounts that operation 8 subtracts (modulo 256) from each channel.
constexpr uint32_t kRopShiftRed = 0x40;
constexpr uint32_t kRopShiftGreen = 0x20;
constexpr uint32_t kRopShiftBlue = 0x10;

// One pixel at canvas position (x, y) by the plain path. The position matters only to the
// checker preview (operation 15).
void RasterOpPixel(Colour* pixel, Colour colour, int32_t operation, int32_t x, int32_t y);
// Pixels x1 to x2 of row y, by the vector path when CpuLevel >= 2 (operations 7 and 13 round
// differently there); nothing happens when x2 < x1.
void RasterOpSpan(Colour* row, int32_t x1, int32_t x2, int32_t y, Colour colour,
                  int32_t operation);

// Packed HSL: hue in bits 16-23, lightness 8-15, saturation 0-7, top byte passed through.
Colour ColourRgbToHsl(Colour rgb);
Colour ColourHslToRgb(Colour hsl);
// Packed full-range YCbCr: Y in bits 16-23, Cr 8-15, Cb 0-7, top byte passed through.
Colour ColourRgbToYCbCr(Colour rgb);
Colour ColourYCbCrToRgb(Colour ycc);
