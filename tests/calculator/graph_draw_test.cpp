// The graph's areas, axes and legend box on engine canvases. The areas are checked against a
// pixel-by-pixel rendering of their rule written out literally here, and on the shapes that
// matter: the even part and the fading slope, the zero-crossing segment, non-finite samples.
#include "calculator/graph_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "tests/engine/engine_test_support.h"

namespace {

constexpr Colour kWhite = 0x00ffffff;
constexpr Colour kGreenArea = 0xd000ff00;
constexpr Colour kGreenFade = 0xff00ff00;
constexpr Colour kBlueArea = 0xd00000ff;
constexpr Colour kBlueFade = 0xff0000ff;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Colour Over(Colour pixel, Colour colour) {
  PixelOver(&pixel, colour);
  return pixel;
}

// ---- the rule, one pixel at a time ----------------------------------------------------------

struct Part {
  bool imaginary;
  Colour area;
  Colour fade;
};

void ReferencePixel(Canvas* c, const Part& part, int32_t x, int32_t baseline, int64_t offset,
                    Colour colour) {
  const int64_t px = x + (part.imaginary ? offset : 0);
  const int64_t py = baseline - offset;
  if (px < 0 || px >= c->width || py < 0 || py >= c->height) return;
  PixelOver(&c->pixels[py * c->stride + px], colour);
}

void ReferenceColumn(Canvas* c, const Part& part, int32_t x, int32_t baseline, int32_t L,
                     int32_t M) {
  const int64_t h = c->height;
  if (L >= 0 && M >= 0) {
    const int64_t lo = std::min<int64_t>(std::min(L, M), h), hi = std::min<int64_t>(std::max(L, M), h);
    for (int64_t t = 0; t <= hi; ++t) {
      Colour colour = t <= lo ? part.area
                              : ColourLerp(part.fade, part.area,
                                           static_cast<int32_t>(256 * (t - lo) / (hi - lo + 1)));
      ReferencePixel(c, part, x, baseline, t, colour);
    }
  } else if (L <= 0 && M <= 0) {
    const int64_t absL = -static_cast<int64_t>(L), absM = -static_cast<int64_t>(M);
    const int64_t a = std::min(std::min(absL, absM), h), b = std::min(std::max(absL, absM), h);
    for (int64_t u = 0; u <= b; ++u) {
      Colour colour = u <= a ? part.area
                             : ColourLerp(part.fade, part.area,
                                          static_cast<int32_t>(256 * (u - a) / (b - a + 1)));
      ReferencePixel(c, part, x, baseline, -u, colour);
    }
  } else {
    // The straight segment to offset L: a vertical run or an exact diagonal.
    const int64_t reach = std::min<int64_t>(std::abs(static_cast<int64_t>(L)), 1 << 20);
    for (int64_t t = 0; t <= reach; ++t) {
      ReferencePixel(c, part, x, baseline, L > 0 ? t : -t, part.area);
    }
  }
}

// Offsets beyond the 32-bit integers saturate on their own side; none for not-a-number.
std::optional<int32_t> ReferencePixels(double v, double s) {
  const double p = s * v;
  if (std::isnan(p)) return std::nullopt;
  if (p >= 2147483648.0) return INT32_MAX;
  if (p <= -2147483649.0) return INT32_MIN;
  return static_cast<int32_t>(p);
}

void ReferenceAreas(Canvas* c, int32_t columns, int32_t baseline, const GraphPlot& g) {
  const double s = 16 / g.yStep;
  const Part parts[] = {{true, kGreenArea, kGreenFade}, {false, kBlueArea, kBlueFade}};
  for (const Part& part : parts) {
    for (int32_t k = 0; k < columns; ++k) {
      const Complex& a = g.samples[k];
      const Complex& b = g.samples[k + 1];
      const std::optional<int32_t> L = ReferencePixels(part.imaginary ? a.im : a.re, s);
      const std::optional<int32_t> M = ReferencePixels(part.imaginary ? b.im : b.re, s);
      if (L && M) ReferenceColumn(c, part, 32 + k, baseline, *L, *M);
    }
  }
}

struct OwnedCanvas {
  Canvas canvas{};
  ~OwnedCanvas() { CanvasDestroy(&canvas); }
};

// ---- fixture -------------------------------------------------------------------------------

class GraphAreas : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    graph_ = std::make_unique<GraphPlot>();
    ResetGraphPlot(*graph_);
    graph_->yStep = 16;  // one pixel per unit: sample values are pixel offsets
  }
  void Draw(int32_t columns, int32_t baseline) { DrawGraphAreas(&canvas_, columns, baseline, *graph_); }
  void SetReal(int k, double v) { graph_->samples[k].re = v; }
  std::unique_ptr<GraphPlot> graph_;
};

TEST_F(GraphAreas, EvenUpToTheNearerSampleThenFadingToTheFarther) {
  MakeCanvas(64, 64, kWhite);
  SetReal(0, 3);
  SetReal(1, 7);
  Draw(1, 40);
  // Column 0 at x = 32: offsets 0 to 3 even, 4 to 7 with the fade colour weighing 256 (t - 3) / 5.
  // The imaginary parts are 0: one green pixel on the axis, under the blue.
  EXPECT_EQ(At(32, 40), Over(Over(kWhite, kGreenArea), kBlueArea));
  for (int t = 1; t <= 3; ++t) EXPECT_EQ(At(32, 40 - t), Over(kWhite, kBlueArea)) << t;
  const int32_t weights[] = {51, 102, 153, 204};
  for (int t = 4; t <= 7; ++t) {
    EXPECT_EQ(At(32, 40 - t), Over(kWhite, ColourLerp(kBlueFade, kBlueArea, weights[t - 4]))) << t;
  }
  EXPECT_EQ(At(32, 32), kWhite);
  EXPECT_EQ(Changed(kWhite).size(), 8u);
}

TEST_F(GraphAreas, BelowTheAxisWithMagnitudes) {
  MakeCanvas(64, 64, kWhite);
  SetReal(0, -5);
  SetReal(1, -2);
  graph_->samples[0].im = 0.5;  // truncated to 0 pixels: the axis pixel only
  Draw(1, 20);
  EXPECT_EQ(At(32, 20), Over(Over(kWhite, kGreenArea), kBlueArea));
  for (int u = 1; u <= 2; ++u) EXPECT_EQ(At(32, 20 + u), Over(kWhite, kBlueArea)) << u;
  EXPECT_EQ(At(32, 23), Over(kWhite, ColourLerp(kBlueFade, kBlueArea, 64)));
  EXPECT_EQ(At(32, 25), Over(kWhite, ColourLerp(kBlueFade, kBlueArea, 192)));
  EXPECT_EQ(At(32, 26), kWhite);
  EXPECT_EQ(At(32, 19), kWhite);
}

TEST_F(GraphAreas, AZeroCrossingIsOneSegmentToTheFirstSample) {
  MakeCanvas(64, 64, kWhite);
  SetReal(0, 5);
  SetReal(1, -9);
  SetReal(2, 4);
  graph_->samples[0].im = -3;
  graph_->samples[1].im = 6;
  Draw(2, 30);
  // Column 0: blue 0 to 5 above the axis, nothing below; green down-left along the diagonal.
  for (int t = 0; t <= 5; ++t) EXPECT_EQ(At(32, 30 - t), Over(t ? kWhite : Over(kWhite, kGreenArea), kBlueArea)) << t;
  EXPECT_EQ(At(32, 24), kWhite);
  EXPECT_EQ(At(32, 31), kWhite);
  for (int u = 1; u <= 3; ++u) EXPECT_EQ(At(32 - u, 30 + u), Over(kWhite, kGreenArea)) << u;
  EXPECT_EQ(At(28, 34), kWhite);
  // Column 1: straight down to -9 in solid blue.
  for (int u = 1; u <= 9; ++u) EXPECT_EQ(At(33, 30 + u), Over(kWhite, kBlueArea)) << u;
  EXPECT_EQ(At(33, 40), kWhite);
  EXPECT_EQ(At(33, 29), kWhite);
}

TEST_F(GraphAreas, YEqualsJ3IsABandOf48PixelsAlongTheDiagonal) {
  MakeCanvas(300, 200, kWhite);
  for (Complex& sample : graph_->samples) sample = {0, 3};
  graph_->yStep = 1;
  Draw(100, 160);
  const Colour green = Over(kWhite, kGreenArea);
  for (int k : {0, 1, 50, 99}) {
    EXPECT_EQ(At(32 + k, 160), Over(green, kBlueArea)) << k;  // the real part: one pixel
    for (int t = 1; t <= 48; ++t) ASSERT_EQ(At(32 + k + t, 160 - t), green) << k << " " << t;
    EXPECT_EQ(At(32 + k + 49, 160 - 49), kWhite) << k;
  }
  EXPECT_EQ(At(31, 160), kWhite);
  EXPECT_EQ(At(132, 160), kWhite);  // column 100 is not drawn
}

// At 192 DPI a division is 32 pixels and every sample two columns, each spanning its half of
// the way to the next sample: y = j3 is a band of 96 pixels, y = 3 a column of 96.
TEST_F(GraphAreas, ScaleWithTheDpi) {
  const GraphGeometry g = GraphGeometryAt(192);
  MakeCanvas(400, 300, kWhite);
  for (Complex& sample : graph_->samples) sample = {3, 0};
  graph_->yStep = 1;
  DrawGraphAreas(&canvas_, 100, 200, *graph_, g);  // 100 pixel columns: samples 0 ... 49
  const Colour blue = Over(kWhite, kBlueArea);
  for (int x : {64, 65, 120, 163}) {
    EXPECT_EQ(At(x, 200), Over(Over(kWhite, kGreenArea), kBlueArea)) << x;
    for (int t = 1; t <= 96; ++t) ASSERT_EQ(At(x, 200 - t), blue) << x << " " << t;
    EXPECT_EQ(At(x, 200 - 97), kWhite) << x;
  }
  EXPECT_EQ(At(63, 150), kWhite);
  EXPECT_EQ(At(164, 150), kWhite);

  // From 0 to 8 pixels: the first column spans 0 to 4, the second 4 to 8.
  MakeCanvas(200, 100, kWhite);
  for (Complex& sample : graph_->samples) sample = {0, 0};
  graph_->yStep = 32;  // one pixel per unit
  SetReal(1, 8);
  DrawGraphAreas(&canvas_, 2, 50, *graph_, g);
  for (int t = 1; t <= 4; ++t) {
    EXPECT_EQ(At(64, 50 - t), Over(kWhite, ColourLerp(kBlueFade, kBlueArea, 256 * t / 5))) << t;
    EXPECT_EQ(At(65, 50 - t), blue) << t;
  }
  EXPECT_EQ(At(64, 45), kWhite);
  for (int t = 5; t <= 8; ++t) {
    EXPECT_EQ(At(65, 50 - t), Over(kWhite, ColourLerp(kBlueFade, kBlueArea, 256 * (t - 4) / 5)))
        << t;
  }
  EXPECT_EQ(At(65, 41), kWhite);
  EXPECT_EQ(At(66, 49), kWhite);  // two pixel columns only
}

// Values past the canvas reach its edge on their own side of the axis; a sample that is not
// a number leaves its two columns without that part.
TEST_F(GraphAreas, HugeAndNonFiniteSamplesStayOnTheirOwnSide) {
  MakeCanvas(80, 60, kWhite);
  SetReal(10, kInf);
  SetReal(20, kNaN);
  SetReal(25, 1e9);
  SetReal(26, 1e9);
  SetReal(35, -kInf);
  graph_->samples[30].im = kInf;
  graph_->samples[33].im = -kInf;
  Draw(40, 30);
  struct Column {
    int x;
    bool up;    // the blue run reaches the top row
    bool down;  // the blue run reaches the bottom row
  };
  const Column columns[] = {
      {41, true, false}, {42, true, false},   // +inf in sample 10
      {57, true, false}, {58, true, false},   // 1e9 in samples 25, 26 (2^34 pixels)
      {66, false, true}, {67, false, true},   // -inf in sample 35
      {40, false, false}, {43, false, false},
  };
  for (const Column& c : columns) {
    EXPECT_EQ(At(c.x, 0) != kWhite, c.up) << c.x;
    EXPECT_EQ(At(c.x, 59) != kWhite, c.down) << c.x;
  }
  EXPECT_EQ(At(41, 31), kWhite);
  // Not-a-number in sample 20: columns 19 and 20 have no blue, not even on the axis.
  for (int x : {51, 52}) EXPECT_EQ(At(x, 30), Over(kWhite, kGreenArea)) << x;
  EXPECT_EQ(At(50, 30), Over(Over(kWhite, kGreenArea), kBlueArea));
  // Imaginary +inf at sample 30 goes up and right to the canvas' edge; -inf at 33 down-left.
  EXPECT_NE(At(61 + 18, 30 - 18), kWhite);
  EXPECT_EQ(At(61 - 5, 30 + 5), kWhite);  // nothing below the axis from column 29
  EXPECT_NE(At(64 - 29, 30 + 29), kWhite);
}

TEST_F(GraphAreas, ANegativeYStepTurnsTheAreasOver) {
  MakeCanvas(64, 64, kWhite);
  SetReal(0, 2);
  SetReal(1, 2);
  graph_->yStep = -8;  // -2 pixels per unit
  Draw(1, 30);
  for (int u = 1; u <= 4; ++u) EXPECT_EQ(At(32, 30 + u), Over(kWhite, kBlueArea)) << u;
  EXPECT_EQ(At(32, 29), kWhite);
  EXPECT_EQ(At(32, 35), kWhite);
}

// Random samples (finite, huge, non-finite, both signs), steps, canvases and baselines inside
// and outside the canvas: the same pixels as the rule drawn one pixel at a time.
TEST_F(GraphAreas, MatchesTheRuleDrawnPixelByPixel) {
  TestRandom random(10);
  const double specials[] = {kInf, -kInf, kNaN, 1e12, -1e12, 0, -0.0};
  for (int round = 0; round < 60; ++round) {
    const int32_t width = random.Range(1, 400), height = random.Range(1, 300);
    MakeCanvas(width, height, 0);
    FillRandomPixels(&canvas_, &random);
    OwnedCanvas owned;
    Canvas& expected = owned.canvas;
    ASSERT_EQ(CanvasCreate(&expected, width, height, 0), 1);
    ASSERT_NE(CanvasLock(&expected, 0), nullptr);
    for (int32_t y = 0; y < height; ++y) {
      std::copy(Row(y), Row(y) + width, expected.pixels + static_cast<size_t>(y) * expected.stride);
    }
    const double amplitude = std::ldexp(1.0, random.Range(0, 9));
    for (Complex& s : graph_->samples) {
      auto value = [&]() {
        if (random.Range(0, 60) == 0) return specials[random.Range(0, 6)];
        return (static_cast<int32_t>(random.Next() % 2001) - 1000) / 1000.0 * amplitude;
      };
      s.re = value();
      s.im = value();
    }
    graph_->yStep = (random.Range(0, 1) ? 1 : -1) * std::ldexp(1.0, random.Range(-2, 6));
    const int32_t columns = random.Range(0, 1) ? random.Range(0, 4095) : random.Range(0, width);
    const int32_t baseline = random.Range(-50, height + 50);

    Draw(columns, baseline);
    ReferenceAreas(&expected, columns, baseline, *graph_);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        ASSERT_EQ(At(x, y), expected.pixels[static_cast<size_t>(y) * expected.stride + x])
            << "round " << round << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(GraphAreas, IgnoreTheClipRectangle) {
  MakeCanvas(64, 64, kWhite);
  EngineSetClip(0, 0, 3, 3);
  SetReal(0, 4);
  SetReal(1, 4);
  Draw(1, 40);
  EXPECT_EQ(At(32, 36), Over(kWhite, kBlueArea));
}

// ---- axes and legend box -------------------------------------------------------------------

// Both keep to the paint's clip rectangle, here the whole canvas.
class GraphFrame : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    EngineSetClip(0, 0, 9999, 9999);
  }
};

TEST_F(GraphFrame, AxesMeetAtTheOriginWithTheirArrowheads) {
  MakeCanvas(500, 400, kWhite);
  EngineSetClip(0, 0, 499, 399);
  const int32_t right = 480, baseline = 208, panelTop = 348;
  DrawGraphAxes(&canvas_, right, baseline, panelTop);
  // Points on each axis are darkened; points beside them are not.
  for (int y : {72, 150, 300}) EXPECT_NE(At(32, y), kWhite) << y;  // real axis
  EXPECT_EQ(At(32, 302), kWhite);                                   // ends at panelTop - 48
  for (int x : {32, 200, 447}) EXPECT_NE(At(x, baseline), kWhite) << x;  // x axis
  EXPECT_EQ(At(200, baseline - 3), kWhite);
  for (int d : {0, 50, 120}) EXPECT_NE(At(32 + d, baseline - d), kWhite) << d;  // diagonal
  EXPECT_NE(At(8, baseline + 24), kWhite);
  EXPECT_EQ(At(60, baseline - 20), kWhite);
  // Real arrowhead: opaque black at its centre, tip above the axis' end.
  EXPECT_EQ(At(32, 70) & 0x00ffffff, 0u);
  EXPECT_NE(At(32, 68), kWhite);
  // x arrowhead: a blended triangle beyond the axis' end.
  EXPECT_EQ(At(right - 30, baseline), Over(kWhite, kGraphAxisColour));
  EXPECT_EQ(At(right - 28, baseline), Over(kWhite, kGraphAxisColour));
  EXPECT_EQ(At(right - 27, baseline), kWhite);
  // Imaginary arrowhead at (baseline - 36 .. baseline - 44, 68 .. 72).
  EXPECT_NE(At(baseline - 37, 71), kWhite);
}

// At 192 DPI the axes start at (64, 144), the origin is (64, baseline), the lines are two
// pixels wide and the arrowheads twice as large.
TEST_F(GraphFrame, AxesScaleWithTheDpi) {
  MakeCanvas(1000, 800, kWhite);
  EngineSetClip(0, 0, 999, 799);
  const GraphGeometry g = GraphGeometryAt(192);
  const int32_t right = 960, baseline = 416, panelTop = 696;
  DrawGraphAxes(&canvas_, right, baseline, panelTop, g);
  auto darkened = [this](int x0, int y0, int dx, int dy, int n) {
    int count = 0;
    for (int i = 0; i < n; ++i) count += At(x0 + i * dx, y0 + i * dy) != kWhite;
    return count;
  };
  // Two pixels wide, anti-aliased over two or three pixels around the centre.
  for (int y : {150, 300, 599}) {
    EXPECT_NE(At(64, y), kWhite) << y;  // real axis
    EXPECT_GE(darkened(60, y, 1, 0, 9), 2) << y;
    EXPECT_LE(darkened(60, y, 1, 0, 9), 3) << y;
  }
  EXPECT_EQ(darkened(60, 603, 1, 0, 9), 0);  // ends at 600
  for (int x : {100, 500, 890}) {
    EXPECT_NE(At(x, baseline), kWhite) << x;
    EXPECT_GE(darkened(x, baseline - 4, 0, 1, 9), 2) << x;
    EXPECT_LE(darkened(x, baseline - 4, 0, 1, 9), 3) << x;
  }
  for (int d : {0, 100, 240}) EXPECT_NE(At(64 + d, baseline - d), kWhite) << d;  // diagonal
  EXPECT_NE(At(16, baseline + 48), kWhite);
  EXPECT_EQ(At(120, baseline - 40), kWhite);
  // The arrowheads: real above (64, 144), x beyond 896 to 904, imaginary at the tip (336, 144).
  EXPECT_EQ(At(64, 140) & 0x00ffffff, 0u);
  EXPECT_NE(At(64, 137), kWhite);
  EXPECT_EQ(At(64, 134), kWhite);
  EXPECT_EQ(At(right - 60, baseline), Over(kWhite, kGraphAxisColour));
  EXPECT_EQ(At(right - 56, baseline), Over(kWhite, kGraphAxisColour));
  EXPECT_EQ(At(right - 54, baseline), kWhite);
  EXPECT_NE(At(baseline - 80 + 6, 141), kWhite);
}

TEST_F(GraphFrame, LegendBoxIsTheTextRectangleGrownByFour) {
  MakeCanvas(200, 200, kWhite);
  DrawLegendBox(&canvas_, 50, 60, 150, 100);
  const Colour inside = Over(kWhite, kLegendBoxColour);
  const Colour edge = Over(inside, kLegendBoxColour);
  EXPECT_EQ(At(100, 80), inside);
  EXPECT_EQ(At(46, 56), edge);
  EXPECT_EQ(At(154, 104), edge);
  EXPECT_EQ(At(47, 57), inside);
  EXPECT_EQ(At(45, 56), kWhite);
  EXPECT_EQ(At(155, 104), kWhite);

  // At 192 DPI: grown by 8, framed two pixels wide.
  MakeCanvas(200, 200, kWhite);
  DrawLegendBox(&canvas_, 50, 60, 150, 100, GraphGeometryAt(192));
  EXPECT_EQ(At(100, 80), inside);
  EXPECT_EQ(At(42, 52), edge);
  EXPECT_EQ(At(43, 53), edge);
  EXPECT_EQ(At(44, 54), inside);
  EXPECT_EQ(At(158, 108), edge);
  EXPECT_EQ(At(41, 52), kWhite);
}

}  // namespace
