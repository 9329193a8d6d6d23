/*
 * Holds the arithmetic and texts of the graph, apart from any drawing: lengths scaled to a DPI,
 * the height of the x axis, the conversion of sample values to pixel offsets, and the reading and
 * writing of axis steps. Drawing code first gets the baseline from the samples, then turns each
 * value into an offset from it. The functions share no state; the plot and the geometry are passed
 * in.
 */
#include "calculator/graph_model.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "complex/number_text.h"
#include "shell/dpi_scale.h"

namespace {

// Extremes the baseline scan starts from.
constexpr double kScanMinimumStart = 1e33;
constexpr double kScanMaximumStart = -1e33;

// A column spans from one sample to the next, so there is one fewer than there are samples.
constexpr int32_t kMaxColumns = kGraphSampleCount - 1;

constexpr int kStepDigits = 6;  // "%g"

// Smallest and one past the largest double whose truncation is a 32-bit integer.
constexpr double kPixelsLow = -2147483649.0;
constexpr double kPixelsHigh = 2147483648.0;

}  // namespace

GraphGeometry GraphGeometryAt(int32_t dpi) {
  dpi = UsableDpi(dpi);
  auto scaled = [dpi](int32_t value) { return ScaleForDpi(value, dpi); };
  const GraphGeometry& d = kGraphDesignGeometry;
  // Filled by position, so the order must follow GraphGeometry's fields. Each length is scaled
  // from the design value, never from an already scaled one, so rounding does not build up over
  // DPI changes.
  return {dpi,
          scaled(d.divisionPixels),
          scaled(d.originX),
          scaled(d.axisTop),
          scaled(d.realAxisGap),
          scaled(d.xAxisEndMargin),
          scaled(d.imaginaryEndX),
          scaled(d.arrowHalf),
          scaled(d.lineWidth),
          scaled(d.columnMargin),
          scaled(d.baselineAbovePanel),
          scaled(d.middleOffset),
          scaled(d.middleShift),
          scaled(d.labelTop),
          scaled(d.realLabelX),
          scaled(d.imaginaryLabelShift),
          scaled(d.xLabelInset),
          scaled(d.xLabelRise),
          scaled(d.legendMargin),
          scaled(d.legendBoxGrow),
          scaled(d.measureStart)};
}

int32_t GraphColumnX(int32_t k, const GraphGeometry& geometry) {
  // Scales the whole index instead of adding up a rounded column width: at 144 DPI the columns
  // average 1.5 pixels and do not drift.
  return geometry.originX + ScaleForDpi(k, geometry.dpi);
}

void ResetGraphPlot(GraphPlot& graph) {
  for (Complex& sample : graph.samples) sample = Complex{0.0, 0.0};
  graph.xStep = kDefaultXStep;
  graph.yStep = kDefaultYStep;
  graph.firstPlotDone = false;
}

int32_t GraphBaseline(const Complex* samples, int32_t panelTop, const GraphGeometry& geometry) {
  double minimum = kScanMinimumStart;
  double maximum = kScanMaximumStart;
  for (int k = 0; k < kGraphSampleCount * 2; ++k) {
    // Even k reads a real part and odd k an imaginary one: k = 5 is samples[2].im. A NaN fails
    // both comparisons and is skipped.
    const double v = (k & 1) ? samples[k / 2].im : samples[k / 2].re;
    if (v < minimum) minimum = v;
    if (v > maximum) maximum = v;
  }
  // Without negative values the axis sits low, near the panel; otherwise it goes near the middle.
  // If every value is NaN, maximum keeps its negative start and the middle is chosen.
  int32_t baseline = (minimum >= 0 && maximum >= 0)
                         ? panelTop - geometry.baselineAbovePanel
                         : (panelTop + geometry.middleOffset) / 2 + geometry.middleShift;
  // Rounded down, also below zero.
  const int32_t division = geometry.divisionPixels;
  // The second % makes the remainder non-negative: with a division of 40, a baseline of -5 gives
  // 35 and becomes -40, not 0.
  return baseline - ((baseline % division) + division) % division;
}

std::optional<int32_t> GraphPixels(double value, double scale) {
  const double product = scale * value;
  // NaN must be caught first, as it would pass both range checks and reach the cast, which is
  // undefined for it and for values out of range. In range the cast drops the fraction toward
  // zero: 39.8 gives 39 and -39.8 gives -39.
  if (std::isnan(product)) return std::nullopt;
  if (product >= kPixelsHigh) return INT32_MAX;
  if (product <= kPixelsLow) return INT32_MIN;
  return static_cast<int32_t>(product);
}

int32_t GraphColumnCount(int32_t right, const GraphGeometry& geometry) {
  const int32_t columns = right - geometry.columnMargin;
  if (columns <= 0) return 0;
  const int32_t most = ScaleForDpi(kMaxColumns, geometry.dpi);
  return columns < most ? columns : most;
}

void FormatAxisStep(double step, char* text, size_t size) {
  FormatDouble(step, kStepDigits, text, size);
}

size_t FormatStepLegend(double xStep, double yStep, char* text, size_t size) {
  char x[64];
  char y[64];
  FormatAxisStep(xStep, x, sizeof x);
  FormatAxisStep(yStep, y, sizeof y);
  int length = std::snprintf(text, size, "%s per division on x-axis\n%s per division on y-axis",
                             x, y);
  // This is the length of the full text, which can exceed what was stored when size is too small.
  return length < 0 ? 0 : static_cast<size_t>(length);
}

std::optional<double> ReadAxisStep(const char* text) {
  const double step = ReadDecimal(text, text + std::strlen(text));
  // A zero step would make the graph's scale divide by zero. Negative steps are accepted.
  if (step == 0 || !std::isfinite(step)) return std::nullopt;
  return step;
}

void TokenizerStatusText(const char* message, char* status, size_t size) {
  // A message with a line break is taken to bring its own heading and is copied as it is; a single
  // line gets the heading put above it.
  if (std::strchr(message, '\n')) {
    std::snprintf(status, size, "%s", message);
  } else {
    std::snprintf(status, size, "GRAPH ERROR\n%s", message);
  }
}
