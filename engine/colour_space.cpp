// Integer HSL and YCbCr conversions of packed colours (used by raster operations 10 to 12).
// HSL works on a 0..24000 scale internally (4000 per sixth of a turn); YCbCr is the full-range
// form of the JPEG file interchange format in 16.16 fixed point.
#include <algorithm>

#include "engine/pixel_math.h"
#include "engine/raster_op.h"

namespace {

constexpr int32_t kHslScale = 24000;
constexpr int32_t kHslHalf = 12000;
constexpr int32_t kHslSixth = 4000;
constexpr int32_t kHslThird = 8000;
constexpr int32_t kHslTwoThirds = 16000;

int32_t Red(Colour c) { return static_cast<int32_t>((c >> 16) & 0xff); }
int32_t Green(Colour c) { return static_cast<int32_t>((c >> 8) & 0xff); }
int32_t Blue(Colour c) { return static_cast<int32_t>(c & 0xff); }

// high, middle and low must already lie in 0..255: they are not masked here, so any other value
// would spill into the neighbouring bytes.
Colour Pack(Colour top, int32_t high, int32_t middle, int32_t low) {
  return (top & kTransparencyByte) | (static_cast<Colour>(high) << 16) |
         (static_cast<Colour>(middle) << 8) | static_cast<Colour>(low);
}

int32_t ScaleToByte(int32_t v) { return (v * 255 + kHslHalf) / kHslScale; }

// Gives one channel's level at hue h: a ramp from m1 to m2 over the first sixth, flat at m2 until
// half a turn, back down by two thirds, then m1. A single wrap is enough because the caller shifts
// h by at most a third of a turn.
int32_t HueChannel(int32_t h, int32_t m1, int32_t m2) {
  if (h < 0) {
    h += kHslScale;
  } else if (h > kHslScale) {
    h -= kHslScale;
  }
  if (h < kHslSixth) return m1 + ((m2 - m1) * h + kHslSixth / 2) / kHslSixth;
  if (h <= kHslHalf - 1) return m2;
  if (h < kHslTwoThirds) return m1 + ((m2 - m1) * (kHslTwoThirds - h) + kHslSixth / 2) / kHslSixth;
  return m1;
}

int32_t ClampByte(int32_t v) { return std::min(255, std::max(0, v)); }

}  // namespace

Colour ColourRgbToHsl(Colour rgb) {
  const int32_t r = Red(rgb), g = Green(rgb), b = Blue(rgb);
  const int32_t max = std::max(r, std::max(g, b));
  const int32_t min = std::min(r, std::min(g, b));
  int32_t s = max + min;
  const int32_t l = (s * 1600 + 17) / 34;
  // Greys keep this hue, which packs as byte 170, together with saturation 0.
  int32_t h = kHslTwoThirds;
  int32_t sat = 0;
  if (max != min) {
    // From here s is the saturation divisor: the sum for dark colours, its distance from 510 for
    // light ones. It cannot be zero because max and min differ.
    if (l > kHslHalf) s = 510 - max - min;
    const int32_t d = max - min;
    const int32_t rb = ((max - b) * kHslSixth + d / 2) / d;
    const int32_t rg = ((max - g) * kHslSixth + d / 2) / d;
    const int32_t rr = ((max - r) * kHslSixth + d / 2) / d;
    if (r == max) {
      // Yellow (255, 255, 0) ties and takes this red branch, giving 4000; magenta gives -4000,
      // which the wrap below turns into 20000.
      h = rb - rg;
    } else if (g == max) {
      h = rr - rb + kHslThird;
    } else {
      h = rg - rr + kHslTwoThirds;
    }
    sat = (d * kHslScale + s / 2) / s;
    if (h < 0) {
      h += kHslScale;
    } else if (h > kHslScale) {
      h -= kHslScale;
    }
  }
  return Pack(rgb, ScaleToByte(h), (l * 17 + 800) / 1600, ScaleToByte(sat));
}

Colour ColourHslToRgb(Colour hsl) {
  const int32_t s = (Blue(hsl) * kHslScale + 127) / 255;
  const int32_t l = (Green(hsl) * kHslScale + 127) / 255;
  const int32_t h = (Red(hsl) * kHslScale + 127) / 255;
  if (s == 0) {
    const int32_t grey = (l * 17 + 800) / 1600;
    return Pack(hsl, grey, grey, grey);
  }
  // m2 and m1 are the highest and lowest channel levels, placed evenly around l. Byte rounding
  // shows here: pure red is stored with lightness 128, so l is 12047, m1 is 94 and red comes back
  // as (255, 1, 1).
  const int32_t m2 = l > kHslHalf ? s + l - (l * s + kHslHalf) / kHslScale
                                  : (l * (s + kHslScale) + kHslHalf) / kHslScale;
  const int32_t m1 = 2 * l - m2;
  return Pack(hsl, ScaleToByte(HueChannel(h + kHslThird, m1, m2)),
              ScaleToByte(HueChannel(h, m1, m2)), ScaleToByte(HueChannel(h - kHslThird, m1, m2)));
}

Colour ColourRgbToYCbCr(Colour rgb) {
  const int32_t r = Red(rgb), g = Green(rgb), b = Blue(rgb);
  const int32_t y = (19595 * r + 38470 * g + 7471 * b + 32768) >> 16;
  // The three weights cancel out, so greys give exactly 128, and the extremes reach 0 and 255
  // without needing a clamp.
  const int32_t cr = ((32768 * r - 27439 * g - 5329 * b) >> 16) + 128;
  const int32_t cb = ((32768 * b - 11059 * r - 21709 * g) >> 16) + 128;
  return Pack(rgb, y, cr, cb);
}

Colour ColourYCbCrToRgb(Colour ycc) {
  const int32_t y = Red(ycc), cr = Green(ycc) - 128, cb = Blue(ycc) - 128;
  const int32_t r = (65536 * y + 91881 * cr + 32768) >> 16;
  const int32_t g = (65536 * y - 46802 * cr - 22553 * cb + 32768) >> 16;
  const int32_t b = (65536 * y + 116130 * cb + 32768) >> 16;
  // Not every byte triple comes from a real colour: y = 255 with cr = 127 gives r = 433, which
  // must be clamped before packing.
  return Pack(ycc, ClampByte(r), ClampByte(g), ClampByte(b));
}
