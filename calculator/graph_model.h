// The graph of a "y=" line: its samples and axis steps, and the rules that turn them into a
// baseline, pixel offsets and the step legend. Portable; the drawing is graph_draw.h, the
// solve and the window's part graph_plot.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "calc/graph_samples.h"

// The graph's data: samples, steps, the first-plot flag (one instance, owned by the window
// state).
struct GraphPlot {
  Complex samples[kGraphSampleCount];  // all zero at start
  double xStep;                        // 15 at start
  double yStep;                        // 1 at start
  bool firstPlotDone;                  // false at start
};

constexpr double kDefaultXStep = 15;
constexpr double kDefaultYStep = 1;

// Pixels per division on every axis at 96 DPI.
constexpr int32_t kGraphDivisionPixels = 16;

// The graph's lengths in pixels. kGraphDesignGeometry is the design at 96 DPI; GraphGeometryAt
// scales every length of it to another DPI (ScaleForDpi), so a division is 16 pixels at 96 DPI
// and 32 at 192 while the x and y steps per division stay the user's. Sample k's column starts
// originX + ScaleForDpi(k) pixels from the left: one pixel per sample at 96 DPI, two at 192.
struct GraphGeometry {
  int32_t dpi;
  int32_t divisionPixels;      // per division on every axis
  int32_t originX;             // the real axis and sample 0's column
  int32_t axisTop;             // tips of the real and imaginary axes
  int32_t realAxisGap;         // the real axis ends this far above the panel
  int32_t xAxisEndMargin;      // the x axis ends this far left of the right edge
  int32_t imaginaryEndX;       // the imaginary axis ends at this x, on its diagonal
  int32_t arrowHalf;           // half the width of an arrowhead, and its length
  int32_t lineWidth;           // the axes and the legend's frame
  int32_t columnMargin;        // the columns end this far before the right edge (less originX)
  int32_t baselineAbovePanel;  // the x axis of a non-negative graph: this far above the panel
  int32_t middleOffset;        // the middle position: (panelTop + middleOffset) / 2 + middleShift
  int32_t middleShift;
  int32_t labelTop;            // "Re(y)" and "Im(y)"
  int32_t realLabelX;
  int32_t imaginaryLabelShift;  // "Im(y)" starts at baseline - imaginaryLabelShift
  int32_t xLabelInset;          // "X" at (right - xLabelInset, baseline - xLabelRise)
  int32_t xLabelRise;
  int32_t legendMargin;         // the legend box from the client's right edge and the panel
  int32_t legendBoxGrow;        // the legend box reaches beyond its text
  int32_t measureStart;         // the side of the rectangle the legend is measured from
};
constexpr GraphGeometry kGraphDesignGeometry = {
    96, kGraphDivisionPixels, 32, 72, 48, 32, 8, 4, 1, 72, 16, 56, 15,
    80, 36, 42, 24, 6, 16, 4, 6};
GraphGeometry GraphGeometryAt(int32_t dpi);

// The x of sample k's column: originX + ScaleForDpi(k) (k is any sample index or one past).
int32_t GraphColumnX(int32_t k, const GraphGeometry& geometry);

// The start values.
void ResetGraphPlot(GraphPlot& graph);

// Row of the x axis for a window whose bottom panel starts at panelTop: panelTop - 16 when no
// real or imaginary part of any sample is negative, else the middle position
// (panelTop + 56) / 2 + 15; rounded down to a multiple of 16 (each length that of geometry).
int32_t GraphBaseline(const Complex* samples, int32_t panelTop,
                      const GraphGeometry& geometry = kGraphDesignGeometry);

// Pixels from the axis for value at scale pixels per unit: scale * value truncated toward
// zero, saturated to INT32_MAX or INT32_MIN when it is beyond the 32-bit integers (infinities
// included), so that it stays on its own side of the axis; none for a product that is
// not a number.
std::optional<int32_t> GraphPixels(double value, double scale);

// Pixel columns drawn in a client area whose right edge is right: right - 72, at most 4095 at
// 96 DPI (column k reads samples k and k + 1), and at another DPI right - columnMargin, at most
// the columns of 4095 samples; 0 when there is no room.
int32_t GraphColumnCount(int32_t right, const GraphGeometry& geometry = kGraphDesignGeometry);

// "%g per division on x-axis\n%g per division on y-axis"; returns the full length.
size_t FormatStepLegend(double xStep, double yStep, char* text, size_t size);

// An axis step as the step dialog shows it at first ("%g").
void FormatAxisStep(double step, char* text, size_t size);

// An axis step as typed into the step dialog: the leading decimal number; none when there is
// no number or it is zero or not finite (the dialog asks again).
std::optional<double> ReadAxisStep(const char* text);

// A message the tokenizer left, as a status text: unchanged when it holds a line break (it
// has its own category), else "GRAPH ERROR\n" and the message. Cut to the status limit.
void TokenizerStatusText(const char* message, char* status, size_t size);
