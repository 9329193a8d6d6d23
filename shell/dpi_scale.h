// Lengths at a window's DPI. Every length of the layout is written for 96 DPI (100 %); at
// another DPI it is that value times dpi / 96, rounded to the nearest pixel with halves away
// from zero (as MulDiv rounds): 96 DPI gives every value unchanged, 120 DPI turns 2 into 3 and
// -2 into -3, 144 DPI turns 5 into 8. Font heights (negative for a character height, positive
// for a cell height) and rectangles follow the same rule, one number at a time, so that a
// rectangle's scaled edges meet the scaled edges of its neighbours.
#pragma once

#include <cstdint>

constexpr int32_t kDesignDpi = 96;

// A DPI this code accepts: 24 to 1920 (25 % to 2000 %). Anything else, 0 included, counts as
// the design DPI.
int32_t UsableDpi(int32_t dpi);

// value (a 96-DPI length, any sign) at dpi, rounded as above. Exact for the whole int32_t
// range of value: the product is formed in 64 bits and a result beyond int32_t saturates.
int32_t ScaleForDpi(int32_t value, int32_t dpi);

// A font height for a LOGFONT at dpi; the same rule as a length (kept apart so that a font's
// size is seen to scale).
int32_t ScaleFontHeightForDpi(int32_t height, int32_t dpi);

struct DpiRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

// Each edge of rect scaled on its own.
DpiRect ScaleRectForDpi(const DpiRect& rect, int32_t dpi);
