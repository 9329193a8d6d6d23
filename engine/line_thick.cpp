// The anti-aliased thick line: per sub-scanline one covered interval, the union of the band
// between the two edges and the two end discs; a pixel row is blended once per group of eight
// sub-scanlines.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/float_control.h"
#include "engine/limits.h"
#include "engine/line.h"
#include "engine/line_math.h"
#include "engine/pixel_math.h"
#include "engine/polygon_coverage.h"
#include "real/real_trig.h"

namespace {

constexpr double kQuarterTurn = 1.5707964;  // the single-precision value of pi / 2
constexpr int32_t kGroupLines = kSubPixels;

// With y1 <= y2 the angle of the line lies between 0 and pi, so `edgeX` is not negative apart from
// rounding: subtracting the offset gives the left edge of the band, adding it the right one.
struct ThickLine {
  int64_t x1, y1, x2, y2;  // sub-pixel centres of the ends, y1 <= y2
  double dx, dy;           // single-precision values
  double radius;
  double edgeX, edgeY;     // perpendicular offset of the band's edges (Q, U)
};

// The covered interval [*e, *f] of sub-scanline b.
void CoveredInterval(const ThickLine& t, int64_t b, int64_t* e, int64_t* f) {
  int64_t low = kNoExtentLow, high = kNoExtentHigh;
  const double bd = static_cast<double>(b);
  // The crossing of the centre line seeds the interval. A horizontal line has no single crossing
  // and would divide by zero, so it is left to the discs.
  if (t.dy != 0 && t.y1 <= b && b <= t.y2) {
    const int64_t xc = TruncClamped(static_cast<double>(t.x1) + (bd - static_cast<double>(t.y1)) * t.dx / t.dy);
    low = std::min(xc, kNoExtentLow);
    high = xc < kNoExtentHigh + 1 ? kNoExtentHigh : xc;
  }
  const int64_t ends[2][2] = {{t.x1, t.y1}, {t.x2, t.y2}};
  for (const auto& end : ends) {
    const double g = bd - (static_cast<double>(end[1]) + 0.5);
    if (std::fabs(g) <= t.radius) {
      // Half the chord of the disc at height g. With radius 12, g = 2.5 and the centre at x = 100,
      // h is about 11.74 and the chord runs from 88 to 111 after truncation.
      const double h = std::sqrt(std::fabs(t.radius * t.radius - g * g));
      low = std::min(low, TruncClamped(static_cast<double>(end[0]) - h));
      high = std::max(high, TruncClamped(static_cast<double>(end[0]) + h));
    }
  }
  // A horizontal line needs no band edges: both discs span the same sub-scanlines, and the
  // interval from the left disc to the right one already closes the gap between them.
  if (t.dy != 0) {
    const double y1 = static_cast<double>(t.y1), y2 = static_cast<double>(t.y2);
    const double x1 = static_cast<double>(t.x1);
    if (y1 - t.edgeY <= bd && bd <= y2 - t.edgeY) {
      low = std::min(low, TruncClamped((bd - (y1 - t.edgeY)) * t.dx / t.dy + x1 - t.edgeX));
    }
    if (y1 + t.edgeY <= bd && bd <= y2 + t.edgeY) {
      high = std::max(high, TruncClamped((bd - (y1 + t.edgeY)) * t.dx / t.dy + x1 + t.edgeX));
    }
  }
  *e = low;
  *f = high;
}

// Blends pixel row `y` by the coverage of the group and clears the coverage it used.
void EmitRow(Canvas* canvas, const EngineRect& lim, bool rowVisible, int32_t y,
             CoverageRow* coverage, const CoverageExtent& extent, int64_t subRight, Colour colour) {
  if (extent.low > extent.high) return;
  const uint32_t opacity = kFullWeight - TransparencyWeight(TransparencyOf(colour));
  if (rowVisible) {
    const int64_t first = std::max<int64_t>(extent.low >> kSubPixelShift, lim.left);
    const int64_t last = std::min<int64_t>(extent.high >> kSubPixelShift, lim.right);
    Colour* row = CanvasRow(canvas, y);
    for (int64_t c = first; c <= last; ++c) {
      const uint32_t s = coverage->counts[c];
      if (s == 0) continue;
      // The 64 samples of a full pixel give weight 256. An opaque colour on 32 samples gets 256 *
      // 128 / 256 = 128, an even mix; with transparency 128 the opacity is 127 and the weight 63.
      const uint32_t w = opacity * std::min<uint32_t>(4 * s, kFullWeight) / kFullWeight;
      row[c] = LerpValue(colour, row[c], w);
    }
  }
  // The extent was recorded unclipped, so it is cut to the canvas before it indexes the counters.
  // Clearing must also happen for rows that are not visible, or their counts would leak into the
  // next group.
  const int64_t clearFrom = std::max<int64_t>(extent.low, 0) >> kSubPixelShift;
  const int64_t clearTo = std::min(extent.high, subRight) >> kSubPixelShift;
  if (clearTo >= clearFrom) {
    std::memset(coverage->counts + clearFrom, 0, static_cast<size_t>(clearTo - clearFrom + 1));
  }
}

}  // namespace

int DrawThickLine(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                  int32_t lineWidth, Colour colour, uint32_t flags) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_OK;
  if (!CanvasHasPixels(canvas)) return 0;
  EngineRect lim;
  const bool anyLimits = DrawingLimits(canvas, flags, state, &lim);
  const int32_t width = CoverageWidth(canvas->width);
  // The coverage row may be narrower than the canvas; no pixel beyond its last counter may be
  // drawn.
  lim.right = std::min(lim.right, width - 1);

  ThickLine t;
  // Pixel 5 becomes 8 * 5 + 4 = 44, the middle of its sub-pixels.
  t.x1 = kSubPixels * static_cast<int64_t>(x1) + kSubPixels / 2;
  t.y1 = kSubPixels * static_cast<int64_t>(y1) + kSubPixels / 2;
  t.x2 = kSubPixels * static_cast<int64_t>(x2) + kSubPixels / 2;
  t.y2 = kSubPixels * static_cast<int64_t>(y2) + kSubPixels / 2;
  if (t.y1 > t.y2) {
    std::swap(t.x1, t.x2);
    std::swap(t.y1, t.y2);
  }
  const int64_t radius = static_cast<int64_t>(kSubPixels / 2) * lineWidth;
  const int64_t reach = (static_cast<int64_t>(kSubPixels) * lineWidth + 1) >> 1;
  const int64_t subRight = static_cast<int64_t>(kSubPixels) * width - 1;
  const int64_t subBottom = static_cast<int64_t>(kSubPixels) * canvas->height - 1;
  const int64_t first = std::max<int64_t>(t.y1 - reach, 0);
  const int64_t last = std::min<int64_t>(t.y2 + reach, subBottom);

  // Every return from here on must restore the saved control word, so the early exit stands above
  // this line.
  const uint16_t savedControl = EnterDoublePrecision();
  t.dx = ToSingle(static_cast<double>(t.x2 - t.x1));
  t.dy = ToSingle(static_cast<double>(t.y2 - t.y1));
  t.radius = static_cast<double>(radius);
  // The offset is the line's direction turned back by a quarter. A vertical line gets edgeX =
  // radius and edgeY close to 0. When both ends coincide the angle goes unused, because dy is 0,
  // and a single disc is drawn.
  const double theta = ArcTangent2(t.dy, t.dx);
  double sine, cosine;
  SineCosine(theta - kQuarterTurn, sine, cosine);
  t.edgeX = t.radius * cosine;
  t.edgeY = t.radius * sine;

  CoverageRow coverage;
  std::memset(coverage.counts, 0, static_cast<size_t>(width));
  CoverageExtent extent;
  CoverageExtentReset(&extent);
  int32_t counted = 0;
  for (int64_t b = first; b <= last; ++b) {
    int64_t e, f;
    CoveredInterval(t, b, &e, &f);
    // An interval wholly left of the canvas or an empty one adds nothing; one that lies beyond the
    // right border is dropped by the clipping below.
    if (f >= 0 && f >= e) {
      const int64_t l = std::max<int64_t>(e, 0), h = std::min(f, subRight);
      if (h >= l) CoverageAddSpan(&coverage, l, h);
      CoverageExtentAdd(&extent, e, f);
    }
    // A group closes after eight sub-scanlines counted from `first`, or early at the last one, and
    // lands on the pixel row of its closing sub-scanline. EmitRow has cleared the counters by
    // then, so only the extent and the count start afresh.
    if (++counted == kGroupLines || b == last) {
      const int32_t y = static_cast<int32_t>(b >> kSubPixelShift);
      EmitRow(canvas, lim, anyLimits && y >= lim.top && y <= lim.bottom, y, &coverage, extent,
              subRight, colour);
      CoverageExtentReset(&extent);
      counted = 0;
    }
  }
  LeaveDoublePrecision(savedControl);
  return 1;
}
