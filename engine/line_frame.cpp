// Rectangle frames: rings of one-pixel lines whose four edges share no pixel, so that blended
// frames blend every pixel once.
#include <algorithm>
#include <climits>

#include "engine/fill.h"
#include "engine/limits.h"
#include "engine/line.h"

namespace {

enum class FrameStyle { kStore, kBlend, kGradient };

// `colour` serves the stored and blended styles, the four corners only the gradient. A flat
// gradient frame is the exception: it puts the mean of its corners into `colour`.
struct FramePaint {
  FrameStyle style;
  Colour colour;
  Colour topLeft, topRight, bottomLeft, bottomRight;
};

// Clamps to the 32-bit range instead of wrapping, so a pixel sum too large for an int ends at
// INT32_MAX.
int32_t Saturate32(int64_t v) {
  return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

// Per channel, floor of the sum of the four corner colours / 4.
Colour MeanColour(const FramePaint& paint) {
  Colour out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    // One channel at a time, so the sum is at most 4 x 255 = 1020 and cannot carry into a
    // neighbour. Corner bytes 10, 20, 30 and 41 add up to 101 and give 25.
    const uint32_t sum = ((paint.topLeft >> shift) & 0xff) + ((paint.topRight >> shift) & 0xff) +
                         ((paint.bottomLeft >> shift) & 0xff) + ((paint.bottomRight >> shift) & 0xff);
    out |= (sum / 4) << shift;
  }
  return out;
}

// `from` and `to` matter only to the gradient style; the other two take the single `colour` of the
// paint.
int Edge(Canvas* canvas, int64_t ax, int64_t ay, int64_t bx, int64_t by, Colour from, Colour to,
         const FramePaint& paint, uint32_t flags) {
  const int32_t x1 = Saturate32(ax), y1 = Saturate32(ay), x2 = Saturate32(bx), y2 = Saturate32(by);
  switch (paint.style) {
    case FrameStyle::kStore:
      return DrawLine(canvas, x1, y1, x2, y2, paint.colour, flags);
    case FrameStyle::kBlend:
      return DrawLineBlend(canvas, x1, y1, x2, y2, paint.colour, flags);
    case FrameStyle::kGradient:
      return DrawLineGradientBlend(canvas, x1, y1, x2, y2, from, to, flags);
  }
  return 0;
}

int FillWhole(Canvas* canvas, int32_t l, int32_t t, int32_t r, int32_t b, const FramePaint& paint,
              uint32_t flags) {
  switch (paint.style) {
    case FrameStyle::kStore:
      return FillRect(canvas, l, t, r, b, paint.colour, flags);
    case FrameStyle::kBlend:
      return FillRectBlend(canvas, l, t, r, b, paint.colour, flags);
    case FrameStyle::kGradient:
      return FillRectGradientBlend(canvas, l, t, r, b, paint.topLeft, paint.topRight,
                                   paint.bottomLeft, paint.bottomRight, flags);
  }
  return 0;
}

int DrawFrameWith(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                  int32_t thickness, const FramePaint& paint, uint32_t flags) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_OK;
  // Without width or height there are no four edges to share out, so one line is drawn whatever
  // the thickness. A gradient has no distinct corners left here and is blended in their mean
  // colour.
  if (x1 == x2 || y1 == y2) {
    FramePaint line = paint;
    if (paint.style == FrameStyle::kGradient) {
      line.style = FrameStyle::kBlend;
      line.colour = MeanColour(paint);
    }
    return Edge(canvas, x1, y1, x2, y2, 0, 0, line, flags) | 1;
  }
  const int64_t l = std::min(x1, x2), r = std::max(x1, x2);
  const int64_t t = std::min(y1, y2), b = std::max(y1, y2);
  // The number of rings that fit: columns 0 to 9 give (9 + 1) / 2 = 5, which cover all ten, while
  // 0 to 10 also give 5 and leave the middle column open. A greater thickness fills the rectangle,
  // so no ring can turn inside out.
  const int64_t half = (std::min(r - l, b - t) + 1) / 2;
  if (std::max<int64_t>(half, 1) < thickness) {
    FillWhole(canvas, static_cast<int32_t>(l), static_cast<int32_t>(t), static_cast<int32_t>(r),
              static_cast<int32_t>(b), paint, flags);
    return 1;
  }
  EngineRect lim;
  if (!CanvasHasPixels(canvas) || !DrawingLimits(canvas, flags, state, &lim)) return 1;
  // Rings whose rectangle still encloses the limits have every edge outside them, and once a
  // ring's rectangle misses the limits so do all inner rings: neither can draw a pixel.
  const int64_t outside = std::min(std::min(lim.left - l, r - lim.right), std::min(lim.top - t, b - lim.bottom));
  int64_t sum = 0;
  // With a frame from 0 to 1000 and limits from 100 to 899 both ways, `outside` is 100: rings 0 to
  // 99 are skipped and ring 100 is the first to touch the limits. A thickness of 0 or less draws
  // no ring.
  for (int64_t i = std::max<int64_t>(outside, 0); i < thickness; ++i) {
    if (l + i > lim.right || r - i < lim.left || t + i > lim.bottom || b - i < lim.top) break;
    // Each edge leaves out the corner at one end, which its neighbour draws. For columns 0 to 3
    // and rows 0 to 2 they hold 3 + 2 + 3 + 2 = 10 pixels, the whole outline; one pixel more would
    // blend a corner twice.
    sum += Edge(canvas, l + i + 1, t + i, r - i, t + i, paint.topLeft, paint.topRight, paint, flags);
    sum += Edge(canvas, r - i, t + i + 1, r - i, b - i, paint.topRight, paint.bottomRight, paint, flags);
    sum += Edge(canvas, l + i, b - i, r - i - 1, b - i, paint.bottomLeft, paint.bottomRight, paint, flags);
    sum += Edge(canvas, l + i, t + i, l + i, b - i - 1, paint.topLeft, paint.bottomLeft, paint, flags);
  }
  return Saturate32(sum) | 1;
}

}  // namespace

int DrawFrame(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness,
              Colour colour, uint32_t flags) {
  return DrawFrameWith(canvas, x1, y1, x2, y2, thickness,
                       FramePaint{FrameStyle::kStore, colour, 0, 0, 0, 0}, flags);
}

int DrawFrameBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                   int32_t thickness, Colour colour, uint32_t flags) {
  // A top byte of 0 is fully opaque, where blending would yield the colour itself, so it is simply
  // stored.
  if ((colour >> 24) == 0) return DrawFrame(canvas, x1, y1, x2, y2, thickness, colour, flags);
  return DrawFrameWith(canvas, x1, y1, x2, y2, thickness,
                       FramePaint{FrameStyle::kBlend, colour, 0, 0, 0, 0}, flags);
}

int DrawFrameGradient(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      int32_t thickness, Colour topLeft, Colour topRight, Colour bottomLeft,
                      Colour bottomRight, uint32_t flags) {
  return DrawFrameWith(canvas, x1, y1, x2, y2, thickness,
                       FramePaint{FrameStyle::kGradient, 0, topLeft, topRight, bottomLeft, bottomRight},
                       flags);
}
