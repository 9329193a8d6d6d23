/*
 * Does the arithmetic on packed four-byte colours: interpolation, red-blue exchange, single-pixel
 * blends and row spans. The pixel functions read the old value, combine it through a value helper
 * and write it back, while the span functions turn inclusive column bounds into a start and a
 * count for the row kernels. Nothing is remembered between calls.
 */
#include "engine/colour.h"

#include "engine/pixel_math.h"
#include "engine/row_kernels.h"

namespace {

constexpr int32_t kByteMask = 0xff;

// ColourLerp outside 0..256: each channel on its own, wrapped to its byte.
Colour LerpByChannel(Colour a, Colour b, int32_t f) {
  Colour out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int64_t ac = (a >> shift) & kByteMask;
    const int64_t bc = (b >> shift) & kByteMask;
    // The 64-bit product cannot overflow, whatever f is. Channels 10 and 12 with f = 300 give
    // -600, a step of -3 and the result 9.
    int64_t diff = (ac - bc) * f;
    // Floor division by 256 also for negative products.
    const int64_t step = diff >= 0 ? diff / 256 : -((-diff + 255) / 256);
    out |= static_cast<Colour>((bc + step) & kByteMask) << shift;
  }
  return out;
}

}  // namespace

Colour ColourLerp(Colour a, Colour b, int32_t f) {
  if (f >= 0 && f <= static_cast<int32_t>(kFullWeight)) return LerpValue(a, b, static_cast<uint32_t>(f));
  return LerpByChannel(a, b, f);
}

Colour ColourSwapRB(Colour c) {
  return (c & 0xff00ff00u) | ((c >> 16) & 0xffu) | ((c & 0xffu) << 16);
}

void PixelOver(Colour* pixel, Colour colour) { *pixel = OverValue(*pixel, colour); }

void PixelBehind(Colour* pixel, Colour colour) { *pixel = BehindValue(*pixel, colour); }

void PixelAverage(Colour* pixel, Colour colour) { *pixel = AverageValue(*pixel, colour); }

void FillSpan(Colour* row, int32_t x1, int32_t x2, Colour colour) {
  if (x2 < x1) return;
  StorePixels(row + x1, static_cast<size_t>(static_cast<int64_t>(x2) - x1 + 1), colour);
}

void BlendSpan(Colour* row, int32_t x1, int32_t x2, Colour colour) {
  if (x2 < x1) return;
  BlendPixels(row + x1, static_cast<size_t>(static_cast<int64_t>(x2) - x1 + 1), colour);
}
