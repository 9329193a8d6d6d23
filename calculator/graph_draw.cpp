#include "calculator/graph_draw.h"

#include <algorithm>
#include <optional>

#include "engine/limits.h"
#include "engine/pixel_math.h"

namespace {

// A part of the samples and how its area is drawn: offset t lies at (x + dx * t, baseline - t).
struct AreaPart {
  double Complex::*value;
  int32_t dx;
  Colour area;
  Colour fade;
};
constexpr AreaPart kImaginaryPart{&Complex::im, 1, 0xd000ff00, 0xff00ff00};
constexpr AreaPart kRealPart{&Complex::re, 0, 0xd00000ff, 0xff0000ff};

void DrawRealArrow(Canvas* canvas, const GraphGeometry& g) {
  // Locks the canvas itself (a further lock on the caller's) and takes no flags.
  PointList arrow{};
  if (!PointListCreate(&arrow, 5)) return;
  PointListAppend(&arrow, g.originX, g.axisTop);
  PointListAppend(&arrow, g.originX - g.arrowHalf, g.axisTop);
  PointListAppend(&arrow, g.originX, g.axisTop - g.arrowHalf);
  PointListAppend(&arrow, g.originX + g.arrowHalf, g.axisTop);
  PointListAppend(&arrow, g.originX, g.axisTop);
  FillPolygonAA(canvas, &arrow, 0, 0);
  PointListFree(&arrow);
}

// One column's run of pixels at offsets 0 ... end in direction sign (+1 up, -1 down): solid
// up to offset solid, then fading. Both offsets are at most the canvas height.
void DrawRun(Canvas* canvas, const AreaPart& part, int32_t x, int32_t baseline, int32_t sign,
             int32_t solid, int32_t end) {
  // Offsets whose pixel lies inside the canvas: y = baseline - sign * t, x' = x + sign * dx * t.
  int64_t first = 0;
  int64_t last = end;
  const int64_t height = canvas->height;
  const int64_t width = canvas->width;
  if (sign > 0) {
    first = std::max<int64_t>(first, baseline - height + 1);
    last = std::min<int64_t>(last, baseline);
    if (part.dx) {
      first = std::max<int64_t>(first, -static_cast<int64_t>(x));
      last = std::min<int64_t>(last, width - 1 - x);
    }
  } else {
    first = std::max<int64_t>(first, -static_cast<int64_t>(baseline));
    last = std::min<int64_t>(last, height - 1 - baseline);
    if (part.dx) {
      first = std::max<int64_t>(first, x - width + 1);
      last = std::min<int64_t>(last, x);
    }
  }
  if (part.dx == 0 && (x < 0 || x >= width)) return;
  if (last < first) return;

  const int64_t stride = canvas->stride;
  const int64_t step = sign * (part.dx - stride);
  Colour* pixel = canvas->pixels + (baseline - sign * first) * stride + x + sign * part.dx * first;
  int64_t t = first;
  for (const int64_t solidLast = std::min<int64_t>(solid, last); t <= solidLast; ++t, pixel += step) {
    *pixel = OverValue(*pixel, part.area);
  }
  // Beyond the solid part the fade colour weighs 256 * (t - solid) / (end - solid + 1).
  const int64_t span = static_cast<int64_t>(end) - solid + 1;
  for (; t <= last; ++t, pixel += step) {
    const uint32_t f = static_cast<uint32_t>(256 * (t - solid) / span);
    *pixel = OverValue(*pixel, LerpValue(part.fade, part.area, f));
  }
}

void DrawColumn(Canvas* canvas, const AreaPart& part, int32_t x, int32_t baseline, int32_t from,
                int32_t to) {
  const int64_t height = canvas->height;
  if (from >= 0 && to >= 0) {
    const int32_t lo = static_cast<int32_t>(std::min<int64_t>(std::min(from, to), height));
    const int32_t hi = static_cast<int32_t>(std::min<int64_t>(std::max(from, to), height));
    DrawRun(canvas, part, x, baseline, 1, lo, hi);
  } else if (from <= 0 && to <= 0) {
    // Magnitudes; a saturated offset (INT32_MIN) is limited like any other.
    const int64_t a = std::min<int64_t>(-static_cast<int64_t>(std::max(from, to)), height);
    const int64_t b = std::min<int64_t>(-static_cast<int64_t>(std::min(from, to)), height);
    DrawRun(canvas, part, x, baseline, -1, static_cast<int32_t>(a), static_cast<int32_t>(b));
  } else {
    // A zero crossing: one segment to sample k's offset. A vertical or exactly diagonal line
    // keeps its pixels when it is cut where it leaves the canvas' rows.
    const int64_t up = std::max<int64_t>(baseline, 0);
    const int64_t down = std::max<int64_t>(height - baseline, 0);
    const int32_t reach = static_cast<int32_t>(std::clamp<int64_t>(from, -down, up));
    DrawLineBlend(canvas, x, baseline, x + part.dx * reach, baseline - reach, part.area, 0);
  }
}

// The offset a share j / width of the way from from to to, truncated toward zero, within
// the 32-bit integers.
int32_t ShareOfWay(int32_t from, int32_t to, int32_t j, int32_t width) {
  const int64_t offset = from + (static_cast<int64_t>(to) - from) * j / width;
  return static_cast<int32_t>(std::clamp<int64_t>(offset, INT32_MIN, INT32_MAX));
}

void DrawArea(Canvas* canvas, const AreaPart& part, int32_t columns, int32_t baseline,
              const GraphPlot& graph, const GraphGeometry& geometry) {
  const double scale = geometry.divisionPixels / graph.yStep;
  const int32_t end = geometry.originX + columns;
  std::optional<int32_t> next = GraphPixels(graph.samples[0].*part.value, scale);
  int32_t nextX = GraphColumnX(0, geometry);
  for (int32_t k = 0; k < kGraphSampleCount - 1 && nextX < end; ++k) {
    const std::optional<int32_t> current = next;
    const int32_t x = nextX;
    next = GraphPixels(graph.samples[k + 1].*part.value, scale);
    nextX = GraphColumnX(k + 1, geometry);
    // A sample that is not a number leaves both of its columns without this part.
    if (!current || !next) continue;
    const int32_t width = nextX - x;
    if (width == 1) {
      DrawColumn(canvas, part, x, baseline, *current, *next);
      continue;
    }
    for (int32_t j = 0; j < width && x + j < end; ++j) {
      DrawColumn(canvas, part, x + j, baseline, ShareOfWay(*current, *next, j, width),
                 ShareOfWay(*current, *next, j + 1, width));
    }
  }
}

}  // namespace

void DrawGraphAxes(Canvas* canvas, int32_t right, int32_t baseline, int32_t panelTop,
                   const GraphGeometry& g) {
  const int32_t width = g.lineWidth;
  DrawThickLine(canvas, g.originX, g.axisTop, g.originX, panelTop - g.realAxisGap, width,
                kGraphAxisColour, CLIP_TO_STATE);
  DrawRealArrow(canvas, g);

  const int32_t xEnd = right - g.xAxisEndMargin;
  DrawThickLine(canvas, g.originX, baseline, xEnd, baseline, width, kGraphAxisColour,
                CLIP_TO_STATE);
  FillTriangleBlend(canvas, xEnd, baseline - g.arrowHalf, xEnd, baseline + g.arrowHalf,
                    xEnd + g.arrowHalf, baseline, kGraphAxisColour, CLIP_TO_STATE);

  // The diagonal through (originX, baseline): from the height of the real axis' tip (at 96 DPI
  // (baseline - 40, 72)) down to x = imaginaryEndX ((8, baseline + 24)).
  const int32_t tipX = g.originX + baseline - g.axisTop;
  const int32_t endY = baseline + g.originX - g.imaginaryEndX;
  DrawThickLine(canvas, tipX, g.axisTop, g.imaginaryEndX, endY, width, kGraphAxisColour,
                CLIP_TO_STATE);
  FillTriangleBlend(canvas, tipX + g.arrowHalf, g.axisTop - g.arrowHalf, tipX - g.arrowHalf,
                    g.axisTop, tipX + g.arrowHalf, g.axisTop, kGraphAxisColour, CLIP_TO_STATE);
}

void DrawGraphAreas(Canvas* canvas, int32_t columns, int32_t baseline, const GraphPlot& graph,
                    const GraphGeometry& geometry) {
  if (!CanvasHasPixels(canvas)) return;
  DrawArea(canvas, kImaginaryPart, columns, baseline, graph, geometry);
  DrawArea(canvas, kRealPart, columns, baseline, graph, geometry);
}

void DrawLegendBox(Canvas* canvas, int32_t left, int32_t top, int32_t right, int32_t bottom,
                   const GraphGeometry& g) {
  const int32_t grow = g.legendBoxGrow;
  FillRectBlend(canvas, left - grow, top - grow, right + grow, bottom + grow, kLegendBoxColour,
                CLIP_TO_STATE);
  DrawFrameBlend(canvas, left - grow, top - grow, right + grow, bottom + grow, g.lineWidth,
                 kLegendBoxColour, CLIP_TO_STATE);
}
