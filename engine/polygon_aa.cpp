// The anti-aliased polygon fill: per sub-scanline the even-odd spans between sorted edge
// crossings are counted into the coverage row; each pixel row is written once per group.
#include <algorithm>
#include <cstring>
#include <new>

#include "engine/limits.h"
#include "engine/line_math.h"
#include "engine/pixel_math.h"
#include "engine/polygon.h"
#include "engine/polygon_coverage.h"

namespace {

constexpr int32_t kCoverageToFraction = 4;  // coverage 0..64 as a ColourLerp fraction 0..256
constexpr uint32_t kOpaqueTransparency = 255;

struct SubPoint {
  int64_t x;
  int64_t y;
};

// The polygon in sub-pixel units and room for one crossing per point.
struct PolygonWork {
  SubPoint* points;
  int64_t* crossings;
  int32_t count;
  int64_t top, bottom;  // smallest and largest y
};

// Collects the crossings of sub-scanline k, sorted ascending; returns their number.
int32_t Crossings(const PolygonWork& w, int64_t k) {
  int32_t n = 0;
  for (int32_t j = 0; j < w.count; ++j) {
    const SubPoint& a = w.points[j];
    const SubPoint& b = w.points[j + 1 == w.count ? 0 : j + 1];
    if ((a.y >= k && b.y < k) || (b.y >= k && a.y < k)) {
      w.crossings[n++] = a.x + MulDivTrunc(b.x - a.x, k - a.y, b.y - a.y);
    }
  }
  std::sort(w.crossings, w.crossings + n);
  return n;
}

// Writes pixel row y from the coverage of its group and clears the coverage.
void EmitRow(Colour* row, const EngineRect& lim, CoverageRow* coverage, const CoverageExtent& extent,
             int32_t width, Colour colour, uint32_t flags) {
  const bool outside = (flags & POLY_OUTSIDE) != 0;
  const bool transparency = (flags & POLY_TO_TRANSPARENCY) != 0;
  const bool anySpan = extent.low <= extent.high;
  if (!anySpan && !outside) return;
  int64_t n = width, e = width - 1;  // no span: the whole row is outside
  if (anySpan) {
    n = std::max<int64_t>((extent.low - kSubPixels) / kSubPixels, 0);
    e = std::min<int64_t>((extent.high + kSubPixels) / kSubPixels, width - 1);
  }
  const int64_t left = lim.left, right = std::min<int64_t>(lim.right, width - 1);
  if (outside) {
    // Pixels 0 to n - 1 and e + 1 to the last column.
    const int64_t ranges[2][2] = {{left, std::min(n - 1, right)}, {std::max(e + 1, left), right}};
    for (const auto& r : ranges) {
      for (int64_t c = r[0]; c <= r[1]; ++c) {
        row[c] = transparency ? (row[c] | kTransparencyByte) : colour;
      }
    }
  }
  const int64_t from = std::max(n, left), to = std::min(e, right);
  for (int64_t c = from; c <= to; ++c) {
    const uint32_t t = coverage->counts[c];
    Colour& p = row[c];
    if (!outside) {
      if (t == 0) continue;
      p = transparency ? p | ((t * kOpaqueTransparency / kFullCoverage) << 24)
                       : LerpValue(colour, p, kCoverageToFraction * t);
    } else if (t < static_cast<uint32_t>(kFullCoverage)) {
      p = transparency ? p | ((kOpaqueTransparency - ((t * kOpaqueTransparency) >> 6)) << 24)
                       : LerpValue(p, colour, kCoverageToFraction * t);
    }
  }
  if (e >= n) std::memset(coverage->counts + n, 0, static_cast<size_t>(e - n + 1));
}

bool ValidList(const PointList* list) {
  return list != nullptr && list->count >= 0 && (list->count == 0 || list->points != nullptr);
}

}  // namespace

int FillPolygonAA(Canvas* canvas, const PointList* list, Colour colour, uint32_t flags) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_OK;
  if (!ValidList(list)) {
    state->status = ENGINE_BAD_ARGUMENT;
    return 0;
  }
  const int32_t count = list->count;
  const size_t slots = static_cast<size_t>(count > 0 ? count : 1);
  PolygonWork w;
  w.points = new (std::nothrow) SubPoint[slots];
  w.crossings = new (std::nothrow) int64_t[slots];
  if (w.points == nullptr || w.crossings == nullptr || CanvasLock(canvas, 0) == nullptr) {
    delete[] w.points;
    delete[] w.crossings;
    return 0;
  }
  w.count = count;
  w.top = INT64_MAX;
  w.bottom = INT64_MIN;
  for (int32_t j = 0; j < count; ++j) {
    w.points[j] = SubPoint{static_cast<int64_t>(list->points[j].x) * kSubPixels,
                           static_cast<int64_t>(list->points[j].y) * kSubPixels};
    w.top = std::min(w.top, w.points[j].y);
    w.bottom = std::max(w.bottom, w.points[j].y);
  }

  EngineRect lim;
  const int32_t width = CoverageWidth(canvas->width);
  const int64_t subRight = static_cast<int64_t>(kSubPixels) * width - 1;
  if (DrawingLimits(canvas, flags, state, &lim)) {
    CoverageRow coverage;
    std::memset(coverage.counts, 0, static_cast<size_t>(width));
    for (int32_t y = lim.top; y <= lim.bottom; ++y) {
      CoverageExtent extent;
      CoverageExtentReset(&extent);
      for (int64_t k = static_cast<int64_t>(y) * kSubPixels; k < (static_cast<int64_t>(y) + 1) * kSubPixels; ++k) {
        // An edge crosses k only when one end lies above it and the other at or below.
        if (k <= w.top || k > w.bottom) continue;
        const int32_t n = Crossings(w, k);
        for (int32_t i = 0; i + 1 < n; i += 2) {
          int64_t l = w.crossings[i], h = w.crossings[i + 1];
          if (h < 0 || l > subRight) continue;
          l = std::max<int64_t>(l, 0);
          h = std::min(h, subRight);
          if (h < l) continue;
          CoverageAddSpan(&coverage, l, h);
          CoverageExtentAdd(&extent, l, h);
        }
      }
      EmitRow(CanvasRow(canvas, y), lim, &coverage, extent, width, colour, flags);
    }
  }
  CanvasUnlock(canvas);
  delete[] w.points;
  delete[] w.crossings;
  return 1;
}
