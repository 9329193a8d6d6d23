// The triangle fill: per row the span between the smallest and largest edge position.
#include <algorithm>

#include "engine/colour.h"
#include "engine/limits.h"
#include "engine/line_math.h"
#include "engine/pixel_math.h"
#include "engine/polygon.h"

namespace {

// Starting values for the minimum and maximum over the corners' rows, replaced by the first corner
// that lies between them.
constexpr int64_t kNoRowLow = 999999;
constexpr int64_t kNoRowHigh = -999999;

struct Corner {
  int64_t x;
  int64_t y;
};

// The span of row i: false when no edge reaches the row.
bool RowSpan(const Corner (&c)[3], int64_t i, int64_t* lo, int64_t* hi) {
  // Starting inverted leaves low above high when no edge reaches the row, which is what the return
  // value tests.
  int64_t low = INT64_MAX, high = INT64_MIN;
  for (int j = 0; j < 3; ++j) {
    const Corner& a = c[j];
    const Corner& b = c[(j + 1) % 3];
    // A level edge would divide by zero below, so it gives both its ends, and only to its own row.
    if (a.y == b.y) {
      if (a.y != i) continue;
      low = std::min(low, std::min(a.x, b.x));
      high = std::max(high, std::max(a.x, b.x));
      continue;
    }
    if (i < std::min(a.y, b.y) || i > std::max(a.y, b.y)) continue;
    // The added half turns truncation into rounding for positions from 0 up: the edge (0, 0) to
    // (5, 2) meets row 1 at 2.5, which becomes 3.
    const double x = static_cast<double>(a.x) +
                     static_cast<double>(i - a.y) * static_cast<double>(b.x - a.x) /
                         static_cast<double>(b.y - a.y) +
                     0.5;
    const int64_t xi = TruncClamped(x);
    low = std::min(low, xi);
    high = std::max(high, xi);
  }
  *lo = low;
  *hi = high;
  return low <= high;
}

// Shared body of both fills. Returns 0 when the early tests reject the canvas or the corners, and
// 1 from then on, even if the drawing limits leave no pixel to change.
int FillTriangleWith(Canvas* canvas, const Corner (&c)[3], Colour colour, uint32_t flags, bool blend) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_OK;
  if (!CanvasHasPixels(canvas)) return 0;
  int64_t top = kNoRowLow, bottom = kNoRowHigh;
  bool allLeft = true, allRight = true;
  for (const Corner& p : c) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    allLeft = allLeft && p.x < 0;
    allRight = allRight && p.x > canvas->width - 1;
  }
  if (top >= canvas->height - 1 || bottom < 0 || allLeft || allRight) return 0;
  EngineRect lim;
  if (!DrawingLimits(canvas, flags, state, &lim)) return 1;
  const bool exclusive = (flags & EXCLUSIVE_END) != 0;
  // An exclusive end gives up the bottom row, so corners on rows 2 to 10 fill rows 2 to 9 at most.
  const int64_t last = std::min<int64_t>(exclusive ? bottom - 1 : bottom, lim.bottom);
  for (int64_t i = std::max<int64_t>(top, lim.top); i <= last; ++i) {
    int64_t lo, hi;
    if (!RowSpan(c, i, &lo, &hi)) continue;
    // The right column is given up before clipping. With a right limit of 10, a span from 3 to 20
    // therefore still fills column 10.
    if (exclusive) --hi;
    if (hi < lim.left || lo > lim.right) continue;
    lo = std::max<int64_t>(lo, lim.left);
    hi = std::min<int64_t>(hi, lim.right);
    // The row and both ends now lie within the drawing limits, so narrowing them to 32 bits loses
    // nothing.
    Colour* row = CanvasRow(canvas, static_cast<int32_t>(i));
    if (blend) {
      BlendSpan(row, static_cast<int32_t>(lo), static_cast<int32_t>(hi), colour);
    } else {
      FillSpan(row, static_cast<int32_t>(lo), static_cast<int32_t>(hi), colour);
    }
  }
  return 1;
}

}  // namespace

int FillTriangle(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                 int32_t y3, Colour colour, uint32_t flags) {
  const Corner c[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  return FillTriangleWith(canvas, c, colour, flags, false);
}

int FillTriangleBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                      int32_t y3, Colour colour, uint32_t flags) {
  // Transparency 0 takes the storing path, so only other colours go through the blend.
  if (TransparencyOf(colour) == 0) return FillTriangle(canvas, x1, y1, x2, y2, x3, y3, colour, flags);
  const Corner c[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
  return FillTriangleWith(canvas, c, colour, flags, true);
}
