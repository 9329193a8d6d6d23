/*
 * Combines a colour with canvas pixels by a numbered operation. For a single pixel, one switch
 * picks the formula: bitwise on the packed value, arithmetic byte by byte, or an exchange of
 * components in HSL or YCbCr. A span does not go through that switch here but is handed whole to
 * the row kernels, together with its canvas position.
 */
#include "engine/raster_op.h"

#include <algorithm>

#include "engine/pixel_math.h"
#include "engine/row_kernels.h"

namespace {

constexpr uint32_t kLumaBits = 0x00ff0000u;       // Y of a packed YCbCr colour
constexpr uint32_t kChromaBits = 0x0000ffffu;     // Cr and Cb
constexpr uint32_t kLightnessBits = 0x0000ff00u;  // L of a packed HSL colour

// Applies f to the blue, green and red bytes of p and c; the transparency byte is given.
template <typename F>
Colour PerColourChannel(Colour p, Colour c, Colour transparency, F f) {
  Colour out = transparency & kTransparencyByte;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t v = f((p >> shift) & 0xffu, (c >> shift) & 0xffu);
    // The mask makes a negative result wrap within its own byte: 0x10 - 0x40 gives 0xd0 and leaves
    // the neighbouring channels alone.
    out |= (v & 0xffu) << shift;
  }
  return out;
}

// Unlike PerColourChannel, this also runs f on the transparency byte.
template <typename F>
Colour PerByte(Colour p, Colour c, F f) {
  Colour out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= (f((p >> shift) & 0xffu, (c >> shift) & 0xffu) & 0xffu) << shift;
  }
  return out;
}

Colour RasterOpValue(Colour p, Colour c, int32_t operation, int32_t x, int32_t y) {
  switch (operation) {
    case kRopOr:
      return p | c;
    case kRopAnd:
      return p & c;
    case kRopXor:
      return p ^ c;
    case kRopAddSaturate:
      return PerByte(p, c, [](uint32_t a, uint32_t b) { return std::min(255u, a + b); });
    case kRopSubtractSaturate:
      return PerByte(p, c, [](uint32_t a, uint32_t b) { return a > b ? a - b : 0u; });
    case kRopAddMinusWhite:
      return PerColourChannel(p, c, c, [](uint32_t a, uint32_t b) {
        return a + b > 255u ? a + b - 255u : 0u;
      });
    case kRopMultiply:
      // Adding a >> 7 stretches 0..255 to 0..256, so a channel of 255 returns b exactly after the
      // shift by 8.
      return PerColourChannel(p, c, c, [](uint32_t a, uint32_t b) { return ((a + (a >> 7)) * b) >> 8; });
    case kRopShiftChannels: {
      // The fixed amounts stand in for the second colour. The given colour is ignored and the
      // pixel keeps its transparency.
      const Colour offsets = (kRopShiftRed << 16) | (kRopShiftGreen << 8) | kRopShiftBlue;
      return PerColourChannel(p, offsets, p, [](uint32_t a, uint32_t b) { return a - b; });
    }
    case kRopAddSigned:
      return PerColourChannel(p, c, c, [](uint32_t a, uint32_t b) {
        // Here 128 is the neutral value: 200 with 100 gives 172, and 200 with 228 is clamped to
        // 255.
        const int32_t v = static_cast<int32_t>(a + b) - 128;
        return static_cast<uint32_t>(std::min(255, std::max(0, v)));
      });
    case kRopHueSaturation: {
      // Lightness comes from the pixel; hue, saturation and the top byte come from the colour.
      const Colour mixed = (ColourRgbToHsl(c) & ~kLightnessBits) | (ColourRgbToHsl(p) & kLightnessBits);
      return ColourHslToRgb(mixed);
    }
    case kRopChroma:
      return ColourYCbCrToRgb((ColourRgbToYCbCr(c) & ~kLumaBits) | (ColourRgbToYCbCr(p) & kLumaBits));
    case kRopLuma:
      return ColourYCbCrToRgb((ColourRgbToYCbCr(c) & ~kChromaBits) | (ColourRgbToYCbCr(p) & kChromaBits));
    case kRopScreen:
      return PerColourChannel(p, c, c, [](uint32_t a, uint32_t b) {
        const uint32_t inverse = 255u - a;
        // Multiplies the inverses with the same stretch as kRopMultiply, so a black pixel channel
        // yields b and a white one stays 255.
        return 255u - (((inverse + (inverse >> 7)) * (255u - b)) >> 8);
      });
    case kRopCheckerPreview: {
      // The masks wrap the position into the pattern, which needs kCheckerSize to be a power of
      // two. Of the given colour only the transparency counts, as the mixing weight.
      const Colour k = CheckerPattern[(y & (kCheckerSize - 1)) * kCheckerSize + (x & (kCheckerSize - 1))];
      return MixPacked(p, k, TransparencyWeight(TransparencyOf(c)));
    }
    default:
      return c;
  }
}

}  // namespace

void RasterOpPixel(Colour* pixel, Colour colour, int32_t operation, int32_t x, int32_t y) {
  *pixel = RasterOpValue(*pixel, colour, operation, x, y);
}

void RasterOpSpan(Colour* row, int32_t x1, int32_t x2, int32_t y, Colour colour,
                  int32_t operation) {
  if (x2 < x1) return;
  // Widening before the subtraction keeps the count from overflowing. Passing x1 and y keeps the
  // checker aligned to the canvas, not to the start of the span.
  RasterOpPixels(row + x1, static_cast<size_t>(static_cast<int64_t>(x2) - x1 + 1), x1, y, colour,
                 operation);
}
