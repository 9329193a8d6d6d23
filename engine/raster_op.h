// The numbered raster operations that combine a colour with a pixel, and the colour-space
// conversions that some of them use.
#pragma once

#include <cstdint>

#include "engine/engine_core.h"

enum RasterOpNumber : int32_t {
  ROP_STORE = 0,  // also 14 and every number without a meaning
  ROP_OR = 1,
  ROP_AND = 2,
  ROP_XOR = 3,
  ROP_ADD_SATURATE = 4,
  ROP_SUBTRACT_SATURATE = 5,
  ROP_ADD_MINUS_WHITE = 6,
  ROP_MULTIPLY = 7,
  ROP_SHIFT_CHANNELS = 8,
  ROP_ADD_SIGNED = 9,
  ROP_HUE_SATURATION = 10,
  ROP_CHROMA = 11,
  ROP_LUMA = 12,
  ROP_SCREEN = 13,
  ROP_CHECKER_PREVIEW = 15,
};

// The fixed amounts that operation 8 subtracts (modulo 256) from each channel.
constexpr uint32_t ROP_SHIFT_RED = 0x40;
constexpr uint32_t ROP_SHIFT_GREEN = 0x20;
constexpr uint32_t ROP_SHIFT_BLUE = 0x10;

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
