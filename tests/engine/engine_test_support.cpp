/*
 * Fills, copies and hashes canvases for the engine tests, and computes colours one channel at a
 * time as the expected results for the packed and vector code. HashPixels works on the copy from
 * CopyPixels, which drops the padding between rows, so the stride does not affect a hash. The
 * reference blends hand a channel formula to PerChannel, which assembles the Colour.
 */
#include "tests/engine/engine_test_support.h"

#include <algorithm>

#include "tests/support/fnv1a.h"

void FillRandomPixels(Canvas* canvas, TestRandom* random) {
  for (int32_t y = 0; y < canvas->height; ++y) {
    for (int32_t x = 0; x < canvas->width; ++x) {
      canvas->pixels[static_cast<size_t>(y) * canvas->stride + x] = random->AnyColour();
    }
  }
}

// The result is packed by width: pixel (x, y) is at y x width + x, whatever the stride.
std::vector<Colour> CopyPixels(const Canvas* canvas) {
  std::vector<Colour> out;
  for (int32_t y = 0; y < canvas->height; ++y) {
    const Colour* row = canvas->pixels + static_cast<size_t>(y) * canvas->stride;
    out.insert(out.end(), row, row + canvas->width);
  }
  return out;
}

// FNV-1a over the pixel bytes, row by row.
uint64_t HashPixels(const Canvas* canvas) {
  Fnv1a hash;
  for (Colour c : CopyPixels(canvas)) hash.AddBits(c, 4);
  return hash.value;
}

namespace reference {

namespace {

// Channel 0 is the low byte and channel 3 the transparency. Results are masked, not clamped, so -1
// becomes 255; formulas that must saturate do so themselves.
template <typename F>
Colour PerChannel(F f) {
  Colour out = 0;
  for (int i = 0; i < 4; ++i) out |= static_cast<Colour>(f(i) & 0xff) << (8 * i);
  return out;
}

}  // namespace

Colour Over(Colour p, Colour c) {
  const int w = Weight(Channel(c, 3));
  if (w == 0) return c;
  if (w == 256) return p;
  return PerChannel([&](int i) {
    if (i == 3) return Channel(p, 3) * w / 256;
    return (Channel(c, i) * (256 - w) + Channel(p, i) * w) / 256;
  });
}

Colour Behind(Colour p, Colour c) {
  const int w = 256 - Weight(Channel(p, 3));
  if (w == 256) return p;
  if (w == 0) return c;
  return PerChannel([&](int i) {
    if (i == 3) return Channel(c, 3) - (Channel(c, 3) * w + 255) / 256;  // C_T - ceil(C_T w / 256)
    return Channel(c, i) + FloorDiv256((Channel(p, i) - Channel(c, i)) * w);
  });
}

Colour Average(Colour p, Colour c) {
  const int w = (Weight(Channel(p, 3)) + Weight(Channel(c, 3))) / 2;
  if (w == 0) return c;
  // Two clear inputs need this return: the formula would give them transparency 0 instead of the
  // pixel's 255.
  if (w == 256) return p;
  return PerChannel([&](int i) {
    const int pc = i == 3 ? 0 : Channel(p, i);
    return Channel(c, i) + FloorDiv256((pc - Channel(c, i)) * w);
  });
}

Colour Lerp(Colour a, Colour b, int f) {
  return PerChannel([&](int i) { return Channel(b, i) + FloorDiv256((Channel(a, i) - Channel(b, i)) * f); });
}

Colour RasterOp(Colour p, Colour c, int operation, int x, int y, bool vector) {
  const int ct = Channel(c, 3);
  auto colourOnly = [&](auto f) {
    return PerChannel([&](int i) { return i == 3 ? ct : f(Channel(p, i), Channel(c, i)); });
  };
  switch (operation) {
    case 1: return p | c;
    case 2: return p & c;
    case 3: return p ^ c;
    case 4: return PerChannel([&](int i) { return std::min(255, Channel(p, i) + Channel(c, i)); });
    case 5: return PerChannel([&](int i) { return std::max(0, Channel(p, i) - Channel(c, i)); });
    case 6: return colourOnly([](int a, int b) { return std::max(0, a + b - 255); });
    // The plain form turns 255 into 256, so 255 x 255 stays 255; the vector form gives 255 x 255 /
    // 256 = 254.
    case 7:
      return colourOnly([&](int a, int b) { return vector ? a * b / 256 : (a + (a >> 7)) * b / 256; });
    case 8: {
      const int offsets[3] = {kRopShiftBlue, kRopShiftGreen, kRopShiftRed};
      return PerChannel([&](int i) { return i == 3 ? Channel(p, 3) : (Channel(p, i) - offsets[i]) & 0xff; });
    }
    case 9: return colourOnly([](int a, int b) { return std::min(255, std::max(0, a + b - 128)); });
    case 13:
      // Operation 7's product on inverted channels: for a = b = 0 the plain form gives 255 - 255 =
      // 0 and the vector form 255 - 254 = 1.
      return colourOnly([&](int a, int b) {
        const int inverse = 255 - a;
        return vector ? 255 - inverse * (255 - b) / 256 : 255 - (inverse + (inverse >> 7)) * (255 - b) / 256;
      });
    case 15: {
      // x and y must not be negative, or % would give a negative index. The pattern replaces more
      // of the pixel as c grows more opaque: transparency 0 gives k and 255 gives p.
      const Colour k = CheckerPattern[(y % 16) * 16 + (x % 16)];
      const int w = Weight(ct);
      return PerChannel([&](int i) { return Channel(k, i) + FloorDiv256((Channel(p, i) - Channel(k, i)) * w); });
    }
    default: return c;
  }
}

}  // namespace reference
