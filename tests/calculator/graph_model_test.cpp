#include "calculator/graph_model.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(GraphPlotModel, StartsWithZeroSamplesAndTheDefaultSteps) {
  static GraphPlot graph;
  graph.samples[7] = {1, 2};
  graph.xStep = 3;
  graph.yStep = 4;
  graph.firstPlotDone = true;
  ResetGraphPlot(graph);
  EXPECT_EQ(graph.samples[7].re, 0);
  EXPECT_EQ(graph.samples[7].im, 0);
  EXPECT_EQ(graph.xStep, 15);
  EXPECT_EQ(graph.yStep, 1);
  EXPECT_FALSE(graph.firstPlotDone);
}

// The x axis: one division above the panel while nothing is negative, else the middle
// position; always on a division line.
TEST(GraphBaseline, LiesAbovePanelUnlessSomeValueIsNegative) {
  struct Case {
    int index;  // sample changed from 0, -1 for none
    Complex value;
    int32_t panelTop;
    int32_t baseline;
  };
  const Case cases[] = {
      {-1, {0, 0}, 348, 320},        // 332 rounded down
      {-1, {0, 0}, 352, 336},        // already on a division line
      {5, {3, 0}, 348, 320},         // positive values only
      {5, {kInf, kInf}, 348, 320},   // infinities above
      {5, {kNaN, 0}, 348, 320},      // not-a-number compares with nothing
      {5, {-1e-300, 0}, 348, 208},   // (348 + 56) / 2 + 15 = 217, rounded down
      {5, {0, -2}, 348, 208},        // a negative imaginary part counts as much
      {4095, {-1, 0}, 348, 208},     // beyond every drawn column, still counted
      {0, {-kInf, 0}, 348, 208},
      {-1, {0, 0}, 10, -16},         // -6 rounded down, not toward zero
  };
  for (const Case& c : cases) {
    std::vector<Complex> samples(kGraphSampleCount, Complex{0, 0});
    if (c.index >= 0) samples[c.index] = c.value;
    EXPECT_EQ(GraphBaseline(samples.data(), c.panelTop), c.baseline)
        << "sample " << c.index << " = " << c.value.re << "+j" << c.value.im;
  }
}

TEST(GraphBaseline, SamplesThatAreAllNotANumberGiveTheMiddlePosition) {
  // Neither extreme moves from its start (1e33, -1e33), and -1e33 is negative.
  std::vector<Complex> samples(kGraphSampleCount, Complex{kNaN, kNaN});
  EXPECT_EQ(GraphBaseline(samples.data(), 348), 208);
}

TEST(GraphPixels, TruncatesTowardZeroAndSaturatesOnTheValuesSide) {
  struct Case {
    double value;
    double scale;
    std::optional<int32_t> pixels;
  };
  const Case cases[] = {
      {3, 16, 48},
      {-0.99, 16, -15},  // -15.84
      {0.06, 16, 0},
      {1, -16, -16},     // a negative y step turns the areas over
      {2147483647.9, 1, INT32_MAX},
      {-2147483648.9, 1, INT32_MIN},
      {2147483648.0, 1, INT32_MAX},
      {-2147483649.0, 1, INT32_MIN},
      {1e9, 16, INT32_MAX},   // y=1e9 at the default y step
      {1e300, 16, INT32_MAX},
      {-1e300, 16, INT32_MIN},
      {kInf, 16, INT32_MAX},
      {-kInf, 16, INT32_MIN},
      {kInf, -16, INT32_MIN},  // turned over by a negative step
      {1, kInf, INT32_MAX},
      {kNaN, 16, std::nullopt},
      {0, kInf, std::nullopt},  // 0 * inf
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GraphPixels(c.value, c.scale), c.pixels) << c.value << " * " << c.scale;
  }
}

TEST(GraphColumnCount, LeavesMarginsAndReadsAtMostTheLastSample) {
  const std::pair<int32_t, int32_t> cases[] = {
      {500, 428}, {73, 1}, {72, 0}, {0, 0}, {-40, 0}, {4166, 4094}, {4167, 4095}, {9000, 4095}};
  for (const auto& [right, columns] : cases) EXPECT_EQ(GraphColumnCount(right), columns) << right;
}

// Above 96 DPI every length of the graph scales, a division included; the steps per division
// stay the user's.
TEST(GraphGeometry, ScalesEveryLengthWithTheDpi) {
  const GraphGeometry design = GraphGeometryAt(96);
  EXPECT_EQ(std::memcmp(&design, &kGraphDesignGeometry, sizeof design), 0);
  struct Case {
    int32_t dpi, division, originX, axisTop, arrowHalf, lineWidth, columnMargin, middleShift;
  };
  const Case cases[] = {
      {96, 16, 32, 72, 4, 1, 72, 15},
      {120, 20, 40, 90, 5, 1, 90, 19},  // 15 x 1.25 = 18.75
      {144, 24, 48, 108, 6, 2, 108, 23},  // 1 x 1.5 and 15 x 1.5 round up
      {192, 32, 64, 144, 8, 2, 144, 30},
  };
  for (const Case& c : cases) {
    const GraphGeometry g = GraphGeometryAt(c.dpi);
    EXPECT_EQ(g.dpi, c.dpi);
    EXPECT_EQ(g.divisionPixels, c.division) << c.dpi;
    EXPECT_EQ(g.originX, c.originX) << c.dpi;
    EXPECT_EQ(g.axisTop, c.axisTop) << c.dpi;
    EXPECT_EQ(g.arrowHalf, c.arrowHalf) << c.dpi;
    EXPECT_EQ(g.lineWidth, c.lineWidth) << c.dpi;
    EXPECT_EQ(g.columnMargin, c.columnMargin) << c.dpi;
    EXPECT_EQ(g.middleShift, c.middleShift) << c.dpi;
    // Sixteen samples make one division: their columns add up to it exactly, each sample one
    // column or more, none left out.
    for (int32_t k = 0; k < kGraphSampleCount; k += 16) {
      EXPECT_EQ(GraphColumnX(k, g), g.originX + k / 16 * g.divisionPixels) << c.dpi << " " << k;
    }
    for (int32_t k = 0; k + 1 < kGraphSampleCount; ++k) {
      const int32_t width = GraphColumnX(k + 1, g) - GraphColumnX(k, g);
      ASSERT_GE(width, 1) << c.dpi << " " << k;
      ASSERT_LE(width, (c.dpi + 95) / 96) << c.dpi << " " << k;
    }
  }
  EXPECT_EQ(GraphGeometryAt(0).dpi, 96);  // an unusable DPI counts as 96
}

// The axis' two positions scale with the panel, and it still lies on a division line of the
// scaled paper: 320 and 208 at 96 DPI become 400 and 260 at 120, 640 and 416 at 192.
TEST(GraphBaseline, ScalesWithTheDivision) {
  struct Case {
    int32_t dpi, panelTop, above, middle;
  };
  const Case cases[] = {{96, 348, 320, 208}, {120, 435, 400, 260}, {144, 522, 480, 312},
                        {192, 696, 640, 416}};
  std::vector<Complex> samples(kGraphSampleCount, Complex{0, 0});
  for (const Case& c : cases) {
    const GraphGeometry g = GraphGeometryAt(c.dpi);
    samples[5] = {0, 0};
    EXPECT_EQ(GraphBaseline(samples.data(), c.panelTop, g), c.above) << c.dpi;
    samples[5] = {-1, 0};
    EXPECT_EQ(GraphBaseline(samples.data(), c.panelTop, g), c.middle) << c.dpi;
    EXPECT_EQ(c.above % g.divisionPixels, 0);
    EXPECT_EQ(c.middle % g.divisionPixels, 0);
  }
}

TEST(GraphColumnCount, ScalesTheMarginAndTheLastSamplesColumn) {
  const GraphGeometry g = GraphGeometryAt(192);
  EXPECT_EQ(GraphColumnCount(1000, g), 1000 - 144);
  EXPECT_EQ(GraphColumnCount(144, g), 0);
  EXPECT_EQ(GraphColumnCount(144 + 8190, g), 8190);  // sample 4094's two columns end there
  EXPECT_EQ(GraphColumnCount(20000, g), 8190);
}

TEST(StepLegend, PrintsBothStepsAsPercentG) {
  char text[128];
  const size_t length = FormatStepLegend(15, 1, text, sizeof text);
  EXPECT_EQ(length, std::strlen(text));
  EXPECT_STREQ(text, "15 per division on x-axis\n1 per division on y-axis");
  FormatStepLegend(-0.125, 1e6, text, sizeof text);
  EXPECT_STREQ(text, "-0.125 per division on x-axis\n1e+006 per division on y-axis");
  FormatStepLegend(1.0 / 3, 2.5e-7, text, sizeof text);
  EXPECT_STREQ(text, "0.333333 per division on x-axis\n2.5e-007 per division on y-axis");
}

// Zero, no number and what is not finite give none: the dialog asks again.
TEST(AxisStep, ReadsTheLeadingNumberAndNoneForAnUnusableStep) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"15", 15},           {" -2.5e1 units", -25}, {"0.0625", 0.0625}, {"1e300", 1e300},
      {"0", std::nullopt},  {"-0.0", std::nullopt}, {"", std::nullopt},  {"abc", std::nullopt},
      {"1e999", std::nullopt}, {"-1e999", std::nullopt}, {"inf", std::nullopt},
      {"nan", std::nullopt}, {"1e-999", std::nullopt}};
  for (const auto& [text, step] : cases) EXPECT_EQ(ReadAxisStep(text), step) << text;
  char text[64];
  FormatAxisStep(15, text, sizeof text);
  EXPECT_STREQ(text, "15");
  FormatAxisStep(0.1234567, text, sizeof text);
  EXPECT_STREQ(text, "0.123457");
}

TEST(TokenizerStatus, KeepsAMessageWithItsOwnCategory) {
  char status[256];
  TokenizerStatusText(kPostfixWarning, status, sizeof status);
  EXPECT_STREQ(status, kPostfixWarning);
  TokenizerStatusText("Unknown symbol", status, sizeof status);
  EXPECT_STREQ(status, "GRAPH ERROR\nUnknown symbol");
  const std::string longMessage(511, 'm');
  TokenizerStatusText(longMessage.c_str(), status, sizeof status);
  EXPECT_EQ(std::strlen(status), 255u);
}

}  // namespace
