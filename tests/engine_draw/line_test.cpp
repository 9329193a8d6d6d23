/*
 * Checks lines, gradients, raster operations and frames against walks computed in the tests
 * themselves. ReferenceLine lists every pixel of an unclipped line, Inside cuts that list to a
 * rectangle and puts it in the order Changed uses, and the two lists are compared whole. This pins
 * down that clipping only hides pixels and never shifts the ones left. Frames are checked by pixel
 * counts and against the same rings drawn one line at a time.
 */
#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

#include "draw_test_support.h"

namespace {

constexpr Colour kWhite = 0x00ffffff;
constexpr Colour kInk = 0x00123456;

// The one-pixel walk written out literally: every step k of the major axis.
Points ReferenceLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
  Points out;
  const int64_t dx = x2 - x1, dy = y2 - y1;
  if (dx == 0 && dy == 0) return {{x1, y1}};
  // Each distance grows by one away from zero to count pixels, not steps: dx = 10 and dy = 5 give
  // m = 11 and o = 6, so step 2 lies 2 * 6 / 11 = 1 row down. A zero distance becomes -1, which is
  // why the branches below test for zero themselves.
  const int64_t m = dx > 0 ? dx + 1 : dx - 1, o = dy > 0 ? dy + 1 : dy - 1;
  if (dy == 0 || (dx != 0 && std::llabs(o) < std::llabs(m))) {
    for (int64_t k = 0; k <= std::llabs(dx); ++k) {
      out.emplace_back(x1 + (dx > 0 ? k : -k), y1 + (dy == 0 ? 0 : k * o / std::llabs(m)));
    }
  } else {
    for (int64_t k = 0; k <= std::llabs(dy); ++k) {
      out.emplace_back(x1 + (dx == 0 ? 0 : k * m / std::llabs(o)), y1 + (dy > 0 ? k : -k));
    }
  }
  return out;
}

Points Inside(const Points& all, int32_t l, int32_t t, int32_t r, int32_t b) {
  // The set drops repeated pixels, since Changed can list a pixel only once.
  std::set<std::pair<int32_t, int32_t>> s;
  for (const auto& p : all) {
    if (p.first >= l && p.first <= r && p.second >= t && p.second <= b) s.insert(p);
  }
  Points out(s.begin(), s.end());
  // The set sorts by x first, but Changed runs row by row, and comparing vectors needs the same
  // order.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b2) {
    return a.second != b2.second ? a.second < b2.second : a.first < b2.first;
  });
  return out;
}

class LineTest : public DrawTest {};

TEST_F(LineTest, WorkedExamples) {
  MakeCanvas(16, 8);
  EXPECT_EQ(DrawLine(&canvas_, 0, 0, 10, 5, kInk, 0), 11);
  Points expected;
  for (int32_t k = 0; k <= 10; ++k) expected.emplace_back(k, 6 * k / 11);
  EXPECT_EQ(Changed(kWhite), Inside(expected, 0, 0, 15, 7));

  MakeCanvas(16, 8);
  EXPECT_EQ(DrawLine(&canvas_, 10, 5, 0, 0, kInk, 0), 11);
  expected.clear();
  // Direction matters, as the division rounds towards the start: here step 1 gives (9, 5), while
  // the forward line passes through (9, 4).
  for (int32_t k = 0; k <= 10; ++k) expected.emplace_back(10 - k, 5 - 6 * k / 11);
  EXPECT_EQ(Changed(kWhite), Inside(expected, 0, 0, 15, 7));

  MakeCanvas(8, 8);
  EXPECT_EQ(DrawLine(&canvas_, 0, 0, 3, 3, kInk, 0), 4);
  EXPECT_EQ(Changed(kWhite), (Points{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
}

TEST_F(LineTest, MatchesTheLiteralWalkWithClippingAndFarEnds) {
  TestRandom random(11);
  for (int iteration = 0; iteration < 400; ++iteration) {
    MakeCanvas(40, 30);
    const bool clip = iteration % 3 == 0;
    // The clip is set every time but requested in one iteration out of three; the others check
    // that it is ignored without the flag.
    EngineSetClip(5, 4, 30, 20);
    const int32_t reach = iteration % 2 ? 60 : 3000;
    const int32_t x1 = random.Range(-reach, reach), y1 = random.Range(-reach, reach);
    const int32_t x2 = random.Range(-reach, reach), y2 = random.Range(-reach, reach);
    DrawLine(&canvas_, x1, y1, x2, y2, kInk, clip ? CLIP_TO_STATE : 0);
    const Points want = clip ? Inside(ReferenceLine(x1, y1, x2, y2), 5, 4, 30, 20)
                             : Inside(ReferenceLine(x1, y1, x2, y2), 0, 0, 39, 29);
    ASSERT_EQ(Changed(kWhite), want) << x1 << "," << y1 << " " << x2 << "," << y2;
  }
}

TEST_F(LineTest, ResultsAndRejection) {
  MakeCanvas(20, 10);
  EXPECT_EQ(DrawLine(&canvas_, 5, 5, 5, 5, kInk, 0), 1);
  // A level or upright run returns its length after clamping, here the 20 columns of the canvas.
  EXPECT_EQ(DrawLine(&canvas_, -5, 3, 30, 3, kInk, 0), 20);  // clamped run
  EXPECT_EQ(DrawLine(&canvas_, 2, -4, 2, 40, kInk, 0), 10);
  EXPECT_EQ(DrawLine(&canvas_, -3, 0, -1, 9, kInk, 0), 0);  // both ends left of the canvas
  EXPECT_EQ(DrawLine(&canvas_, 0, 10, 19, 12, kInk, 0), 0);  // both below
  // A clip rectangle that removes the whole run leaves a count of zero or less.
  EngineSetClip(15, 0, 19, 9);
  EXPECT_LE(DrawLine(&canvas_, 0, 1, 5, 1, kInk, CLIP_TO_STATE), 0);
  // The longest possible lines end quickly and report a saturated length.
  EXPECT_EQ(DrawLine(&canvas_, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, kInk, 0), INT32_MAX);
  EXPECT_EQ(At(7, 7), kInk);
  EXPECT_EQ(DrawLine(&canvas_, INT32_MAX, INT32_MIN, INT32_MIN, 5, kInk, 0), INT32_MAX);
}

TEST_F(LineTest, BlendAndGradientColours) {
  MakeCanvas(8, 4);
  EXPECT_EQ(DrawLineGradient(&canvas_, 0, 0, 4, 0, 0x000000, 0xffffff, 0), 5);
  // Four steps join five pixels, so column x has the fraction 256 * x / 4.
  const uint32_t fractions[] = {0, 64, 128, 192, 256};
  for (int32_t x = 0; x <= 4; ++x) EXPECT_EQ(At(x, 0), ColourLerp(0xffffff, 0, fractions[x])) << x;
  // Reversed: the start colour stays at the start point, also when the run is clamped.
  DrawLineGradient(&canvas_, 9, 1, -3, 1, 0x000000, 0x0000c0, 0);
  // The fraction counts from the unclamped start at 9 over all 12 steps: column 7 is two steps in,
  // 256 * 2 / 12 = 42.
  for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(At(x, 1), ColourLerp(0x0000c0, 0, 256 * (9 - x) / 12)) << x;
  // Sloped gradients step along the major axis; a point takes the middle.
  DrawLineGradient(&canvas_, 0, 3, 7, 2, 0x000000, 0x0000ff, 0);
  EXPECT_EQ(At(7, 2), 0x0000ffu);
  DrawLineGradient(&canvas_, 6, 0, 6, 0, 0x000000, 0x0000ff, 0);
  EXPECT_EQ(At(6, 0), ColourLerp(0xff, 0, 128));

  MakeCanvas(4, 1, 0x00204060);
  DrawLineBlend(&canvas_, 0, 0, 3, 0, 0x80ff0000, 0);
  Colour expected = 0x00204060;
  PixelOver(&expected, 0x80ff0000);
  for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(At(x, 0), expected);
  DrawLineGradientBlend(&canvas_, 0, 0, 0, 0, 0x80000000, 0x80000000, 0);
  // This pixel was already blended once above, so the expected value builds on that result.
  PixelOver(&expected, 0x80000000);
  EXPECT_EQ(At(0, 0), expected);
}

TEST_F(LineTest, RasterOpLineVisitsEachPixelOnce) {
  // XOR twice would restore a pixel; every pixel of the walk must change exactly once.
  TestRandom random(5);
  for (int iteration = 0; iteration < 200; ++iteration) {
    MakeCanvas(30, 30, 0);
    const int32_t x1 = random.Range(-10, 40), y1 = random.Range(-10, 40);
    const int32_t x2 = random.Range(-10, 40), y2 = random.Range(-10, 40);
    const int result = DrawLineOp(&canvas_, x1, y1, x2, y2, 0x00ffffff, 3, 0);
    // Level and upright lines don't follow the walk or the result checked below.
    if (x1 == x2 || y1 == y2) continue;
    const int64_t dx = x2 - x1, dy = y2 - y1;
    // This walk takes as many steps as the line is long, not one per major-axis pixel. For dx = 3,
    // dy = 4 the length is 5, and steps 0 and 1 both fall on the start pixel; drawing it twice
    // with XOR would erase it. The result is then 5 + 2 = 7.
    const int64_t length = std::max<int64_t>(1, static_cast<int64_t>(std::sqrt(static_cast<double>(dx * dx + dy * dy))));
    EXPECT_EQ(result, length + 2);
    Points walk;
    for (int64_t k = 0; k <= length; ++k) walk.emplace_back(x1 + k * dx / length, y1 + k * dy / length);
    ASSERT_EQ(Changed(0), Inside(walk, 0, 0, 29, 29)) << x1 << "," << y1 << " " << x2 << "," << y2;
  }
  MakeCanvas(4, 4, 0x00303050);
  DrawLineOp(&canvas_, 0, 2, 3, 2, 0x404040, 5, 0);
  // Each channel is subtracted and stops at 0: 0x50 - 0x40 leaves 0x10, and 0x30 - 0x40 leaves 0.
  EXPECT_EQ(At(3, 2), 0x00000010u);
  EXPECT_EQ(DrawLineOp(&canvas_, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX - 1, 0x00ffffff, 3, 0), INT32_MAX);
}

TEST_F(LineTest, Frames) {
  MakeCanvas(12, 12);
  const int thin = DrawFrame(&canvas_, 0, 0, 9, 9, 2, kInk, 0);
  EXPECT_EQ(Changed(kWhite).size(), 64u);
  // 100 pixels less the 6 x 6 hole make 64. The result has its low bit set, so it is never 0.
  EXPECT_EQ(thin, 64 | 1);
  for (int32_t y = 0; y < 10; ++y) {
    for (int32_t x = 0; x < 10; ++x) {
      const bool ring = x < 2 || y < 2 || x > 7 || y > 7;
      EXPECT_EQ(At(x, y) == kInk, ring) << x << "," << y;
    }
  }
  MakeCanvas(12, 12);
  // Ten pixels hold only five rings, so a thickness of 6 adds nothing. The reversed corners are
  // put in order.
  DrawFrame(&canvas_, 9, 9, 0, 0, 6, kInk, 0);  // half = 5: the rectangle is filled
  EXPECT_EQ(Changed(kWhite).size(), 100u);
  MakeCanvas(12, 12);
  // A frame one pixel wide becomes a single column, whatever its thickness.
  DrawFrame(&canvas_, 5, 0, 5, 9, 3, kInk, 0);
  Points column;
  for (int32_t y = 0; y <= 9; ++y) column.emplace_back(5, y);
  EXPECT_EQ(Changed(kWhite), column);

  // Blended frames blend every pixel exactly once.
  MakeCanvas(12, 12, 0);
  DrawFrameBlend(&canvas_, 1, 1, 10, 10, 3, 0x80ffffff, 0);
  Colour once = 0;
  PixelOver(&once, 0x80ffffff);
  for (const auto& p : Changed(0)) EXPECT_EQ(At(p.first, p.second), once);
  // Three rings around a 10 x 10 frame leave a 4 x 4 hole.
  EXPECT_EQ(Changed(0).size(), 100u - 16u);

  // Gradient frames: every ring's edges run between the corner colours.
  MakeCanvas(12, 12, 0);
  DrawFrameGradient(&canvas_, 0, 0, 4, 4, 1, 0x000000ff, 0x0000ff00, 0x00ff0000, 0x00ffffff, 0);
  // The colours are given as top left, top right, bottom left, bottom right.
  EXPECT_EQ(At(0, 0), 0x000000ffu);
  EXPECT_EQ(At(4, 0), 0x0000ff00u);
  EXPECT_EQ(At(4, 4), 0x00ffffffu);
  EXPECT_EQ(At(0, 3), 0x00ff0000u);  // the left edge ends one row above the corner
  EXPECT_EQ(At(0, 2), ColourLerp(0x00ff0000, 0x000000ff, 256 * 2 / 3));
}

TEST_F(LineTest, FarFramesDrawWhatTheirRingsDraw) {
  // Each ring drawn line by line, as the frame is defined, against the frame that skips the
  // rings which cannot reach the canvas.
  const struct {
    int32_t l, t, r, b, thickness;
  } cases[] = {{-1000, -1000, 1009, 1009, 1005}, {-5, -5, 14, 14, 7}, {-1000000000, 3, 1000000000, 6, 1},
               {-40, 2, 30, 900, 30}};
  for (const auto& c : cases) {
    MakeCanvas(10, 10);
    int64_t sum = 0;
    for (int32_t i = 0; i < c.thickness; ++i) {
      // Each edge leaves one of its corners to the next edge, so no corner is drawn twice: the top
      // takes the right corner, the right edge the bottom one, and so on round.
      sum += DrawLine(&canvas_, c.l + i + 1, c.t + i, c.r - i, c.t + i, kInk, 0);
      sum += DrawLine(&canvas_, c.r - i, c.t + i + 1, c.r - i, c.b - i, kInk, 0);
      sum += DrawLine(&canvas_, c.l + i, c.b - i, c.r - i - 1, c.b - i, kInk, 0);
      sum += DrawLine(&canvas_, c.l + i, c.t + i, c.l + i, c.b - i - 1, kInk, 0);
    }
    const std::vector<Colour> expected = CopyPixels(&canvas_);
    MakeCanvas(10, 10);
    // The result must match too: the sum of what the single lines return, with the low bit set.
    EXPECT_EQ(DrawFrame(&canvas_, c.l, c.t, c.r, c.b, c.thickness, kInk, 0), static_cast<int>(sum | 1)) << c.l;
    EXPECT_EQ(CopyPixels(&canvas_), expected) << c.l;
  }
  // The widest frames finish at once.
  MakeCanvas(10, 10);
  EXPECT_EQ(DrawFrame(&canvas_, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, INT32_MAX, kInk, 0) & 1, 1);
  EXPECT_EQ(DrawFrameGradient(&canvas_, INT32_MIN, 0, INT32_MAX, 5, INT32_MAX, 1, 2, 3, 4, 0) & 1, 1);
}

}  // namespace
