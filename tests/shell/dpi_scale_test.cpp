/*
 * Checks the arithmetic that turns lengths designed for 96 DPI into pixels at another DPI. Single
 * lengths come first, then font heights and rectangles, which are expected to round in the same
 * way. The last tests cover DPI values out of range and results too large for 32 bits.
 */
#include "shell/dpi_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();

TEST(DpiScale, DesignDpiKeepsEveryValue) {
  for (int32_t value : {0, 1, -1, 2, 7, -7, 16, 152, 500, -500, 2560, kMost, kLeast}) {
    EXPECT_EQ(ScaleForDpi(value, kDesignDpi), value) << value;
    EXPECT_EQ(ScaleFontHeightForDpi(value, kDesignDpi), value) << value;
  }
  for (int32_t value = -5000; value <= 5000; ++value) {
    // ASSERT stops at the first mismatch, so a broken rule doesn't print thousands of failures.
    ASSERT_EQ(ScaleForDpi(value, kDesignDpi), value);
  }
}

// value * dpi / 96 to the nearest pixel, halves away from zero, the same for both signs.
TEST(DpiScale, RoundsToNearestWithHalvesAwayFromZero) {
  struct Case {
    int32_t value;
    int32_t dpi;
    int32_t scaled;
  };
  const Case cases[] = {
      {1, 120, 1},     {2, 120, 3},     {3, 120, 4},       {4, 120, 5},     {6, 120, 8},
      {16, 120, 20},   {152, 120, 190}, {500, 120, 625},   {-2, 120, -3},   {-1, 120, -1},
      {-13, 120, -16}, {1, 144, 2},     {5, 144, 8},       {7, 144, 11},    {-1, 144, -2},
      {-5, 144, -8},   {152, 144, 228}, {500, 144, 750},   {1, 192, 2},     {-7, 192, -14},
      {500, 192, 1000}, {0, 192, 0},    {13, 168, 23},     {-13, 168, -23}, {3, 72, 2},
      {-3, 72, -2},    {1, 48, 1},      {-1, 48, -1},      {2, 48, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScaleForDpi(c.value, c.dpi), c.scaled) << c.value << " at " << c.dpi;
    // Runs every row with its sign turned as well: 5 at 144 is 7.5 and gives 8, so -5 must give
    // -8.
    EXPECT_EQ(ScaleForDpi(-c.value, c.dpi), -c.scaled) << -c.value << " at " << c.dpi;
  }
}

TEST(DpiScale, FontHeightsFollowTheLengthRule) {
  EXPECT_EQ(ScaleFontHeightForDpi(-13, 144), -20);  // -19.5: away from zero
  EXPECT_EQ(ScaleFontHeightForDpi(13, 144), 20);
  EXPECT_EQ(ScaleFontHeightForDpi(-11, 120), -14);  // -13.75
  EXPECT_EQ(ScaleFontHeightForDpi(-16, 192), -32);
}

TEST(DpiScale, RectanglesScaleEdgeByEdge) {
  const DpiRect rect = {-3, 5, 152, 24};
  const DpiRect at120 = ScaleRectForDpi(rect, 120);
  // -3 becomes -3.75 and rounds to -4, while the top edge, 5, becomes 6.25 and rounds to 6.
  EXPECT_EQ(at120.left, -4);
  EXPECT_EQ(at120.top, 6);
  EXPECT_EQ(at120.right, 190);
  EXPECT_EQ(at120.bottom, 30);
  const DpiRect at96 = ScaleRectForDpi(rect, 96);
  EXPECT_EQ(at96.left, rect.left);
  EXPECT_EQ(at96.top, rect.top);
  EXPECT_EQ(at96.right, rect.right);
  EXPECT_EQ(at96.bottom, rect.bottom);
  // Neighbours sharing an edge still share it once scaled.
  const DpiRect left = ScaleRectForDpi({0, 0, 77, 10}, 144);
  const DpiRect right = ScaleRectForDpi({77, 0, 152, 10}, 144);
  // The shared edge 77 becomes 115.5 and then 116 in both, since an edge is scaled without regard
  // to the rectangle's size.
  EXPECT_EQ(left.right, right.left);
}

TEST(DpiScale, UnusableDpiCountsAsTheDesignDpi) {
  // 23 and 1921 lie just outside the accepted range, whose ends 24 and 1920 are checked below.
  for (int32_t dpi : {0, -96, 23, 1921, kMost, kLeast}) {
    EXPECT_EQ(UsableDpi(dpi), kDesignDpi) << dpi;
    EXPECT_EQ(ScaleForDpi(152, dpi), 152) << dpi;
  }
  EXPECT_EQ(UsableDpi(24), 24);
  EXPECT_EQ(UsableDpi(1920), 1920);
}

TEST(DpiScale, ExtremeValuesSaturateInsteadOfOverflowing) {
  EXPECT_EQ(ScaleForDpi(kMost, 192), kMost);
  EXPECT_EQ(ScaleForDpi(kLeast, 192), kLeast);
  // Half of the maximum, rounded down, is 1073741823; doubled it is 2147483646, which still fits
  // and must not saturate.
  EXPECT_EQ(ScaleForDpi(kMost / 2, 192), kMost - 1);
  // Halving the odd maximum leaves a half, which rounds up to 1073741824.
  EXPECT_EQ(ScaleForDpi(kMost, 48), kMost / 2 + 1);
}

}  // namespace
