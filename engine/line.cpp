// One-pixel lines. Sloped lines are walked only over the steps whose pixels lie inside the
// drawing limits (both coordinates move monotonically along the walk), so a line between
// far-apart points costs no more than its visible part.
#include "engine/line.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "engine/colour.h"
#include "engine/limits.h"
#include "engine/line_math.h"
#include "engine/pixel_math.h"
#include "engine/raster_op.h"

namespace {

constexpr uint32_t kPointFraction = 128;  // the gradient fraction of a one-pixel line

enum class PenKind { kStore, kBlend, kGradient, kGradientBlend, kRasterOp };

// What a line does to each of its pixels.
struct LinePen {
  PenKind kind;
  Colour colour;  // the gradient's start colour
  Colour end;
  int32_t operation;
  int64_t length;  // gradients: steps from the start pixel to the end pixel
};

void PenPixel(const LinePen& pen, Canvas* canvas, int32_t x, int32_t y, int64_t step) {
  Colour* p = CanvasRow(canvas, y) + x;
  switch (pen.kind) {
    case PenKind::kStore:
      *p = pen.colour;
      return;
    case PenKind::kBlend:
      *p = OverValue(*p, pen.colour);
      return;
    case PenKind::kRasterOp:
      RasterOpSpan(CanvasRow(canvas, y), x, x, y, pen.colour, pen.operation);
      return;
    case PenKind::kGradient:
    case PenKind::kGradientBlend: {
      const uint32_t f = pen.length == 0 ? kPointFraction : static_cast<uint32_t>(256 * step / pen.length);
      const Colour c = LerpValue(pen.end, pen.colour, f);
      *p = pen.kind == PenKind::kGradient ? c : OverValue(*p, c);
      return;
    }
  }
}

int SaturatedResult(int64_t v) {
  return static_cast<int>(std::max<int64_t>(INT_MIN, std::min<int64_t>(INT_MAX, v)));
}

int64_t Sign(int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// A run along one axis: the fixed coordinate `at`, the ends a and b along the run (in the
// given order, so gradients keep their direction). Clamps to the limits and returns the number
// of pixels in the clamped run, or 0 when the run's line lies outside the limits.
int DrawRun(Canvas* canvas, const EngineRect& lim, bool horizontal, int32_t at, int32_t a,
            int32_t b, const LinePen& pen) {
  const int32_t fixedLow = horizontal ? lim.top : lim.left;
  const int32_t fixedHigh = horizontal ? lim.bottom : lim.right;
  if (at < fixedLow || at > fixedHigh) return 0;
  const int64_t lo = std::max<int64_t>(std::min(a, b), horizontal ? lim.left : lim.top);
  const int64_t hi = std::min<int64_t>(std::max(a, b), horizontal ? lim.right : lim.bottom);
  const int64_t count = hi - lo + 1;
  if (count <= 0) return SaturatedResult(count);
  if (horizontal && pen.kind != PenKind::kGradient && pen.kind != PenKind::kGradientBlend) {
    Colour* row = CanvasRow(canvas, at);
    const int32_t l = static_cast<int32_t>(lo), h = static_cast<int32_t>(hi);
    if (pen.kind == PenKind::kStore) {
      FillSpan(row, l, h, pen.colour);
    } else if (pen.kind == PenKind::kBlend) {
      BlendSpan(row, l, h, pen.colour);
    } else {
      RasterOpSpan(row, l, h, at, pen.colour, pen.operation);
    }
    return SaturatedResult(count);
  }
  for (int64_t v = lo; v <= hi; ++v) {
    const int32_t c = static_cast<int32_t>(v);
    const int64_t step = std::llabs(v - a);
    if (horizontal) {
      PenPixel(pen, canvas, c, at, step);
    } else {
      PenPixel(pen, canvas, at, c, step);
    }
  }
  return SaturatedResult(count);
}

// The smallest k in [lo, hi] for which the monotone predicate holds (false before, true
// after), or hi + 1 when it never does.
template <typename Pred>
int64_t FirstTrue(int64_t lo, int64_t hi, Pred pred) {
  int64_t a = lo, b = hi + 1;
  while (a < b) {
    const int64_t mid = a + (b - a) / 2;
    if (pred(mid)) {
      b = mid;
    } else {
      a = mid + 1;
    }
  }
  return a;
}

// Narrows [*lo, *hi] to the steps k whose coordinate at(k), monotone in k, lies in [min, max].
template <typename At>
void NarrowSteps(int64_t* lo, int64_t* hi, int64_t direction, int64_t min, int64_t max, At at) {
  if (*lo > *hi) return;
  int64_t first, past;
  if (direction >= 0) {
    first = FirstTrue(*lo, *hi, [&](int64_t k) { return at(k) >= min; });
    past = FirstTrue(*lo, *hi, [&](int64_t k) { return at(k) > max; });
  } else {
    first = FirstTrue(*lo, *hi, [&](int64_t k) { return at(k) <= max; });
    past = FirstTrue(*lo, *hi, [&](int64_t k) { return at(k) < min; });
  }
  *lo = first;
  *hi = past - 1;
}

// Points, horizontal and vertical lines; false when the line is sloped.
bool DrawStraight(Canvas* canvas, const EngineRect& lim, int32_t x1, int32_t y1, int32_t x2,
                  int32_t y2, const LinePen& pen, int* result) {
  if (x1 == x2 && y1 == y2) {
    if (x1 >= lim.left && x1 <= lim.right && y1 >= lim.top && y1 <= lim.bottom) {
      PenPixel(pen, canvas, x1, y1, 0);
    }
    *result = 1;
    return true;
  }
  if (y1 == y2) {
    *result = DrawRun(canvas, lim, true, y1, x1, x2, pen);
    return true;
  }
  if (x1 == x2) {
    *result = DrawRun(canvas, lim, false, x1, y1, y2, pen);
    return true;
  }
  return false;
}

// The stepped walk of DrawLine and its variants: the major axis moves one pixel per step, the
// minor one by trunc(k * o / |m|), where m and o are the spans counted inclusively.
int DrawSloped(Canvas* canvas, const EngineRect& lim, int32_t x1, int32_t y1, int32_t x2,
               int32_t y2, LinePen pen) {
  const int64_t dx = static_cast<int64_t>(x2) - x1, dy = static_cast<int64_t>(y2) - y1;
  const int64_t m = dx > 0 ? dx + 1 : dx - 1;
  const int64_t o = dy > 0 ? dy + 1 : dy - 1;
  const bool xMajor = std::llabs(o) < std::llabs(m);
  const int64_t major = xMajor ? m : o, minor = xMajor ? o : m;
  const int64_t majorStart = xMajor ? x1 : y1, minorStart = xMajor ? y1 : x1;
  const int64_t steps = std::llabs(xMajor ? dx : dy);
  const int64_t majorSign = Sign(major);
  const int64_t divisor = std::llabs(major);
  pen.length = steps;
  auto majorAt = [&](int64_t k) { return majorStart + k * majorSign; };
  auto minorAt = [&](int64_t k) { return minorStart + MulDivTrunc(k, minor, divisor); };
  int64_t lo = 0, hi = steps;
  NarrowSteps(&lo, &hi, majorSign, xMajor ? lim.left : lim.top, xMajor ? lim.right : lim.bottom, majorAt);
  NarrowSteps(&lo, &hi, Sign(minor), xMajor ? lim.top : lim.left, xMajor ? lim.bottom : lim.right, minorAt);
  for (int64_t k = lo; k <= hi; ++k) {
    const int32_t a = static_cast<int32_t>(majorAt(k)), b = static_cast<int32_t>(minorAt(k));
    if (xMajor) {
      PenPixel(pen, canvas, a, b, k);
    } else {
      PenPixel(pen, canvas, b, a, k);
    }
  }
  return SaturatedResult(divisor);
}

// Sets the status and fetches the drawing limits; false when the canvas has no pixels.
bool BeginLine(Canvas* canvas, uint32_t flags, EngineRect* lim) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_OK;
  if (!CanvasHasPixels(canvas)) return false;
  DrawingLimits(canvas, flags, state, lim);
  return true;
}

int DrawLineWith(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, const LinePen& pen,
                 uint32_t flags) {
  EngineRect lim;
  if (!BeginLine(canvas, flags, &lim)) return 0;
  const int32_t w = canvas->width, h = canvas->height;
  if ((x1 < 0 && x2 < 0) || (x1 >= w && x2 >= w) || (y1 < 0 && y2 < 0) || (y1 >= h && y2 >= h)) {
    return 0;
  }
  int result = 0;
  if (DrawStraight(canvas, lim, x1, y1, x2, y2, pen, &result)) return result;
  return DrawSloped(canvas, lim, x1, y1, x2, y2, pen);
}

LinePen GradientPen(PenKind kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour start,
                    Colour end) {
  // Straight runs step along their own axis; sloped lines set the length from their major axis.
  const int64_t length = y1 == y2 ? std::llabs(static_cast<int64_t>(x2) - x1)
                                  : std::llabs(static_cast<int64_t>(y2) - y1);
  return LinePen{kind, start, end, 0, length};
}

}  // namespace

int DrawLine(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
             uint32_t flags) {
  return DrawLineWith(canvas, x1, y1, x2, y2, LinePen{PenKind::kStore, colour, 0, 0, 0}, flags);
}

int DrawLineBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
                  uint32_t flags) {
  if (TransparencyOf(colour) == 0) return DrawLine(canvas, x1, y1, x2, y2, colour, flags);
  return DrawLineWith(canvas, x1, y1, x2, y2, LinePen{PenKind::kBlend, colour, 0, 0, 0}, flags);
}

int DrawLineGradient(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour start,
                     Colour end, uint32_t flags) {
  if (start == end) return DrawLine(canvas, x1, y1, x2, y2, start, flags);
  return DrawLineWith(canvas, x1, y1, x2, y2,
                      GradientPen(PenKind::kGradient, x1, y1, x2, y2, start, end), flags);
}

int DrawLineGradientBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                          Colour start, Colour end, uint32_t flags) {
  if (TransparencyOf(start) == 0 && TransparencyOf(end) == 0) {
    return DrawLineGradient(canvas, x1, y1, x2, y2, start, end, flags);
  }
  return DrawLineWith(canvas, x1, y1, x2, y2,
                      GradientPen(PenKind::kGradientBlend, x1, y1, x2, y2, start, end), flags);
}

int DrawLineOp(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
               int32_t operation, uint32_t flags) {
  EngineRect lim;
  if (!BeginLine(canvas, flags, &lim)) return 0;
  const LinePen pen{PenKind::kRasterOp, colour, 0, operation, 0};
  int result = 0;
  if (DrawStraight(canvas, lim, x1, y1, x2, y2, pen, &result)) return result;
  // Walked by length: M + 1 positions, each pixel processed once per visit.
  const int64_t dx = static_cast<int64_t>(x2) - x1, dy = static_cast<int64_t>(y2) - y1;
  const int64_t length = std::max<int64_t>(
      1, static_cast<int64_t>(HypotFloor(static_cast<uint64_t>(std::llabs(dx)),
                                         static_cast<uint64_t>(std::llabs(dy)))));
  auto xAt = [&](int64_t k) { return x1 + MulDivTrunc(k, dx, length); };
  auto yAt = [&](int64_t k) { return y1 + MulDivTrunc(k, dy, length); };
  int64_t lo = 0, hi = length;
  NarrowSteps(&lo, &hi, Sign(dx), lim.left, lim.right, xAt);
  NarrowSteps(&lo, &hi, Sign(dy), lim.top, lim.bottom, yAt);
  int64_t previousX = INT64_MIN, previousY = INT64_MIN;
  for (int64_t k = lo; k <= hi; ++k) {
    const int64_t x = xAt(k), y = yAt(k);
    if (x == previousX && y == previousY) continue;
    previousX = x;
    previousY = y;
    PenPixel(pen, canvas, static_cast<int32_t>(x), static_cast<int32_t>(y), k);
  }
  return SaturatedResult(length + 2);
}
