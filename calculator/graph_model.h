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

// Pixels per division on every axis.
constexpr int32_t kGraphDivisionPixels = 16;

// The start values.
void ResetGraphPlot(GraphPlot& graph);

// Row of the x axis for a window whose bottom panel starts at panelTop: panelTop - 16 when no
// real or imaginary part of any sample is negative, else the middle position
// (panelTop + 56) / 2 + 15; rounded down to a multiple of 16.
int32_t GraphBaseline(const Complex* samples, int32_t panelTop);

// Pixels from the axis for value at scale pixels per unit: scale * value truncated toward
// zero, saturated to INT32_MAX or INT32_MIN when it is beyond the 32-bit integers (infinities
// included), so that it stays on its own side of the axis; none for a product that is
// not a number.
std::optional<int32_t> GraphPixels(double value, double scale);

// Columns drawn in a client area whose right edge is right: right - 72, at most 4095 (column k
// reads samples k and k + 1); 0 when there is no room.
int32_t GraphColumnCount(int32_t right);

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
