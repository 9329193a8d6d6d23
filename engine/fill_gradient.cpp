// Four-corner gradient fills. Each row interpolates its left and right colours from the corner
// colours, then every pixel from those two; the row's fractions are computed once into a small
// buffer and handed to the row kernel in pieces.
#include <algorithm>

#include "engine/colour.h"
#include "engine/fill.h"
#include "engine/limits.h"
#include "engine/pixel_math.h"
#include "engine/row_kernels.h"

namespace {

constexpr int32_t kMiddleFraction = 128;  // used when the rectangle is one pixel across
constexpr int32_t kFixedOne = 65536;      // 16.16 fixed point
constexpr size_t kFractionChunk = 256;

struct Corners {
  Colour first;   // at (x1, y1)
  Colour second;  // at (x2, y1)
  Colour third;   // at (x1, y2)
  Colour fourth;  // at (x2, y2)
};

// The stored fill steps its fraction in 16.16 fixed point, so the last pixel may fall one or
// two short of 256; the blended fill divides per pixel and reaches 256 exactly.
enum class Stepping { FixedPoint, Divided };

// Writes the fractions of columns x to x + count - 1 (x1, x2 as given by the caller).
void RowFractions(Stepping stepping, int64_t x1, int64_t x2, int64_t x, size_t count,
                  uint16_t* out) {
  if (x1 == x2) {
    std::fill(out, out + count, static_cast<uint16_t>(kMiddleFraction));
    return;
  }
  const int64_t span = x2 - x1;
  if (stepping == Stepping::FixedPoint) {
    const int64_t step = kFixedOne / span;
    for (size_t i = 0; i < count; ++i) {
      out[i] = static_cast<uint16_t>(((x + static_cast<int64_t>(i) - x1) * step) >> 8);
    }
    return;
  }
  // trunc((x - x1) * 256 / span), stepped without a division per pixel. Offset and span have
  // the same sign, so the quotient is the floor of |offset| * 256 / |span|; with reversed
  // corners |offset| shrinks as x grows.
  const int64_t d = span < 0 ? -span : span;
  const int64_t direction = span < 0 ? -1 : 1;
  const int64_t offset = (x - x1) * direction;
  int64_t q = offset * 256 / d;
  int64_t rem = offset * 256 % d;
  const int64_t stepQ = 256 / d, stepR = 256 % d;
  for (size_t i = 0; i < count; ++i) {
    out[i] = static_cast<uint16_t>(q);
    if (direction > 0) {
      q += stepQ;
      rem += stepR;
      if (rem >= d) {
        ++q;
        rem -= d;
      }
    } else {
      q -= stepQ;
      rem -= stepR;
      if (rem < 0) {
        --q;
        rem += d;
      }
    }
  }
}

int FillGradient(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const Corners& c,
                 uint32_t flags, Stepping stepping, bool blend) {
  EngineRect r;
  if (!BeginRectFill(canvas, x1, y1, x2, y2, flags, &r)) return 0;
  uint16_t fractions[kFractionChunk];
  for (int32_t y = r.top; y <= r.bottom; ++y) {
    int32_t a = kMiddleFraction;
    if (y1 != y2) {
      a = static_cast<int32_t>((static_cast<int64_t>(y) - y1) * 256 / (static_cast<int64_t>(y2) - y1));
    }
    const Colour left = ColourLerp(c.third, c.first, a);
    const Colour right = ColourLerp(c.fourth, c.second, a);
    Colour* row = CanvasRow(canvas, y);
    if (left == right) {
      // A flat row: every fraction gives the same colour.
      if (blend) {
        BlendSpan(row, r.left, r.right, left);
      } else {
        FillSpan(row, r.left, r.right, left);
      }
      continue;
    }
    for (int64_t x = r.left; x <= r.right; x += kFractionChunk) {
      const size_t count = static_cast<size_t>(std::min<int64_t>(kFractionChunk, r.right - x + 1));
      RowFractions(stepping, x1, x2, x, count, fractions);
      LerpPixels(row + x, fractions, count, left, right, blend);
    }
  }
  return 1;
}

}  // namespace

int FillRectGradient(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     Colour colour1, Colour colour2, Colour colour3, Colour colour4,
                     uint32_t flags) {
  if (colour1 == colour2 && colour1 == colour3 && colour1 == colour4) {
    return FillRect(canvas, x1, y1, x2, y2, colour1, flags);
  }
  return FillGradient(canvas, x1, y1, x2, y2, {colour1, colour2, colour3, colour4}, flags,
                      Stepping::FixedPoint, false);
}

int FillRectGradientBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                          Colour colour1, Colour colour2, Colour colour3, Colour colour4,
                          uint32_t flags) {
  if (TransparencyOf(colour1 | colour2 | colour3 | colour4) == 0) {
    return FillRectGradient(canvas, x1, y1, x2, y2, colour1, colour2, colour3, colour4, flags);
  }
  return FillGradient(canvas, x1, y1, x2, y2, {colour1, colour2, colour3, colour4}, flags,
                      Stepping::Divided, true);
}
