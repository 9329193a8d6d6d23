// Ellipse fills: one span per row from the half-chord in single precision; the radial fills
// colour each pixel by its normalised distance from the centre.
#include "engine/ellipse.h"

#include <algorithm>
#include <cmath>

#include "engine/colour.h"
#include "engine/float_control.h"
#include "engine/limits.h"
#include "engine/line_math.h"
#include "engine/pixel_math.h"

namespace {

constexpr double kRadiusScale = 16777216.0;  // 2^24: radii in units of 1/4096, squared
constexpr int64_t kRadiusCap = 4096;
constexpr int32_t kRadiusToFractionShift = 4;  // r >> 4 is the gradient fraction 0..256

enum class EllipsePaint { kSolid, kRadial, kRadialBlend };

struct Ellipse {
  int64_t top, bottom;
  float rx, ry, cx, cy;  // radii and centre in pixels
};

// Both corners count as inside, so columns 10 to 19 give a radius of 5 and a centre of 14.5. The
// 64-bit corners keep the sums and differences from overflowing for far-apart coordinates.
Ellipse MakeEllipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Ellipse e;
  const int64_t l = std::min(x1, x2), r = std::max(x1, x2);
  e.top = std::min(y1, y2);
  e.bottom = std::max(y1, y2);
  e.rx = ToSingle(static_cast<double>(ToSingle(static_cast<double>(r - l + 1))) / 2);
  e.ry = ToSingle(static_cast<double>(ToSingle(static_cast<double>(e.bottom - e.top + 1))) / 2);
  e.cx = ToSingle(static_cast<double>(ToSingle(static_cast<double>(l + r))) / 2);
  e.cy = ToSingle(static_cast<double>(ToSingle(static_cast<double>(e.top + e.bottom))) / 2);
  return e;
}

// The span of row y, unclamped; false when the row has none.
bool EllipseSpan(const Ellipse& e, int64_t y, float* dy, int64_t* lo, int64_t* hi) {
  *dy = ToSingle(std::fabs(static_cast<double>(ToSingle(static_cast<double>(y))) - e.cy));
  // For an ellipse over 10 to 19 in both directions, row 10 has dy = 4.5, ratio 0.81 and square
  // 4.75. The half-chord is then about 2.18, and the ends passed to TruncClamped are about 12.82
  // and 17.18.
  const float ratio = ToSingle(static_cast<double>(ToSingle(static_cast<double>(*dy) * *dy)) /
                               ToSingle(static_cast<double>(e.ry) * e.ry));
  const float square = ToSingle(static_cast<double>(ToSingle(static_cast<double>(e.rx) * e.rx)) *
                                ToSingle(1.0 - ratio));
  // Written as a negated test so that a NaN is rejected together with a negative square.
  if (!(square >= 0)) return false;
  const float u = ToSingle(std::sqrt(static_cast<double>(square)));
  *lo = TruncClamped(ToSingle(static_cast<double>(ToSingle(static_cast<double>(e.cx) - u)) + 0.5));
  *hi = TruncClamped(ToSingle(static_cast<double>(ToSingle(static_cast<double>(u) + e.cx)) + 0.5));
  return *lo <= *hi;
}

// The gradient fraction of pixel x in a row at distance dy from the centre.
uint32_t RadialFraction(const Ellipse& e, int64_t x, float dy) {
  const double dx = ToSingle(static_cast<double>(ToSingle(static_cast<double>(x) + 0.5)) - e.cx);
  const double rx = e.rx, ry = e.ry, fdy = dy;
  // Scaling by 2^24 inside the root makes r 4096 times the normalised distance, so the rim is at
  // 4096.
  const double r = std::sqrt(dx * dx * kRadiusScale / (rx * rx) + fdy * fdy * kRadiusScale / (ry * ry));
  // The cap keeps pixels that rounding put just outside the rim at fraction 256, the full edge
  // colour. Half way out, 2048 >> 4 gives 128.
  return static_cast<uint32_t>(std::min(TruncClamped(r), kRadiusCap) >> kRadiusToFractionShift);
}

// Shared body of the three fills. A canvas without pixels gives 0 for each of them, but when the
// limits leave no rows the solid fill still returns 1 and the radial ones return 0.
int FillEllipseWith(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                    EllipsePaint paint, Colour centre, Colour edge, uint32_t flags) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_OK;
  EngineRect lim;
  if (!CanvasHasPixels(canvas)) return 0;
  const bool solid = paint == EllipsePaint::kSolid;
  if (!DrawingLimits(canvas, flags, state, &lim)) return solid ? 1 : 0;
  const Ellipse e = MakeEllipse(x1, y1, x2, y2);
  // Only the loop bounds are clipped; e keeps the full ellipse, so clipping shifts neither the
  // outline nor the gradient.
  const int64_t first = std::max<int64_t>(e.top, lim.top), last = std::min<int64_t>(e.bottom, lim.bottom);
  if (first > last) return solid ? 1 : 0;
  // Must be paired with LeaveDoublePrecision, so rows without pixels use continue and the loop
  // never returns early.
  const uint16_t saved = EnterDoublePrecision();
  for (int64_t y = first; y <= last; ++y) {
    float dy;
    int64_t lo, hi;
    if (!EllipseSpan(e, y, &dy, &lo, &hi)) continue;
    // Clamping to the limits has to come before the casts to 32 bits and before any pixel of the
    // row is addressed.
    lo = std::max<int64_t>(lo, lim.left);
    hi = std::min<int64_t>(hi, lim.right);
    if (lo > hi) continue;
    Colour* row = CanvasRow(canvas, static_cast<int32_t>(y));
    if (solid) {
      FillSpan(row, static_cast<int32_t>(lo), static_cast<int32_t>(hi), centre);
      continue;
    }
    for (int64_t x = lo; x <= hi; ++x) {
      const Colour c = LerpValue(edge, centre, RadialFraction(e, x, dy));
      // The plain radial fill stores the colour with its transparency byte; the blended one
      // combines it with the pixel already there.
      row[x] = paint == EllipsePaint::kRadial ? c : OverValue(row[x], c);
    }
  }
  LeaveDoublePrecision(saved);
  return 1;
}

}  // namespace

int FillEllipse(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
                uint32_t flags) {
  return FillEllipseWith(canvas, x1, y1, x2, y2, EllipsePaint::kSolid, colour, colour, flags);
}

int FillEllipseRadial(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                      Colour centre, Colour edge, uint32_t flags) {
  // Equal colours make the gradient constant. The call then follows the solid fill's return rule,
  // giving 1 even if the limits exclude every row.
  if (centre == edge) return FillEllipse(canvas, x1, y1, x2, y2, centre, flags);
  return FillEllipseWith(canvas, x1, y1, x2, y2, EllipsePaint::kRadial, centre, edge, flags);
}

int FillEllipseRadialBlend(Canvas* canvas, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                           Colour centre, Colour edge, uint32_t flags) {
  // Both colours must be opaque for plain storing to do, since a single translucent end makes the
  // colours between them translucent too.
  if (TransparencyOf(centre) == 0 && TransparencyOf(edge) == 0) {
    return FillEllipseRadial(canvas, x1, y1, x2, y2, centre, edge, flags);
  }
  return FillEllipseWith(canvas, x1, y1, x2, y2, EllipsePaint::kRadialBlend, centre, edge, flags);
}
