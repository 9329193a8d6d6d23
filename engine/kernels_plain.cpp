// The plain row kernels (any processor) and the choice between them and the SSE2 ones.
#include "engine/pixel_math.h"
#include "engine/raster_op.h"
#include "engine/row_kernels.h"

void StorePixelsPlain(Colour* pixels, size_t count, Colour colour) {
  for (size_t i = 0; i < count; ++i) pixels[i] = colour;
}

void BlendPixelsPlain(Colour* pixels, size_t count, Colour colour) {
  const uint32_t w = TransparencyWeight(TransparencyOf(colour));
  // Both shortcuts match the arithmetic below: weight 256 keeps every pixel, weight 0 stores the
  // colour itself.
  if (w == kFullWeight) return;
  if (w == 0) {
    StorePixelsPlain(pixels, count, colour);
    return;
  }
  // The colour's share of each lane is the same for every pixel.
  const uint32_t v = kFullWeight - w;
  // With its transparency byte cleared, the colour adds nothing to the top lane, so a pixel's own
  // transparency is just scaled by w / 256.
  const Colour c = colour & kColourBytes;
  const uint32_t rbColour = (c & kLaneMask) * v;
  const uint32_t tgColour = ((c >> 8) & kLaneMask) * v;
  for (size_t i = 0; i < count; ++i) {
    const Colour p = pixels[i];
    // Two channels share one multiplication. A lane's sum is at most 255 * 256 = 65280, so nothing
    // carries into its neighbour. A channel of 200 under 100 at w = 128 gives (25600 + 12800) >> 8
    // = 150.
    const uint32_t rb = (((p & kLaneMask) * w + rbColour) >> 8) & kLaneMask;
    // These lanes were shifted down before the multiplication, so the product already stands in
    // its final byte.
    const uint32_t tg = (((p >> 8) & kLaneMask) * w + tgColour) & ~kLaneMask;
    pixels[i] = rb | tg;
  }
}

void RasterOpPixelsPlain(Colour* pixels, size_t count, int32_t x, int32_t y, Colour colour,
                         int32_t operation) {
  for (size_t i = 0; i < count; ++i) {
    RasterOpPixel(&pixels[i], colour, operation, static_cast<int32_t>(x + static_cast<int64_t>(i)), y);
  }
}

void LerpPixelsPlain(Colour* pixels, const uint16_t* fractions, size_t count, Colour left,
                     Colour right, bool blend) {
  for (size_t i = 0; i < count; ++i) {
    // The fraction is the right colour's share of 256: at 64, channels 0 and 200 give 50.
    const Colour c = LerpValue(right, left, fractions[i]);
    pixels[i] = blend ? OverValue(pixels[i], c) : c;
  }
}

void StorePixels(Colour* pixels, size_t count, Colour colour) {
#if ENGINE_HAS_SSE2_PATH
  if (UseVectorPath()) return StorePixelsSse2(pixels, count, colour);
#endif
  StorePixelsPlain(pixels, count, colour);
}

void BlendPixels(Colour* pixels, size_t count, Colour colour) {
#if ENGINE_HAS_SSE2_PATH
  if (UseVectorPath()) return BlendPixelsSse2(pixels, count, colour);
#endif
  BlendPixelsPlain(pixels, count, colour);
}

void RasterOpPixels(Colour* pixels, size_t count, int32_t x, int32_t y, Colour colour,
                    int32_t operation) {
#if ENGINE_HAS_SSE2_PATH
  // The vector form refuses the hue, chroma and luma operations before touching a pixel, so the
  // plain loop starts on an unchanged span.
  if (UseVectorPath() && RasterOpPixelsSse2(pixels, count, x, y, colour, operation)) return;
#endif
  RasterOpPixelsPlain(pixels, count, x, y, colour, operation);
}

void LerpPixels(Colour* pixels, const uint16_t* fractions, size_t count, Colour left,
                Colour right, bool blend) {
#if ENGINE_HAS_SSE2_PATH
  if (UseVectorPath()) return LerpPixelsSse2(pixels, fractions, count, left, right, blend);
#endif
  LerpPixelsPlain(pixels, fractions, count, left, right, blend);
}
