#include "draw_test_support.h"

namespace {

constexpr Colour kWhite = 0x00ffffff;
constexpr Colour kRing = 0x000000ff;
constexpr Colour kPaint = 0x00ff0000;

class FloodFillTest : public DrawTest {
 protected:
  // A 12 x 12 white canvas with a closed ring from (2, 2) to (9, 9).
  void MakeRing() {
    MakeCanvas(12, 12);
    for (int32_t i = 2; i <= 9; ++i) {
      Set(i, 2, kRing);
      Set(i, 9, kRing);
      Set(2, i, kRing);
      Set(9, i, kRing);
    }
  }
  static bool OnRing(int32_t x, int32_t y) {
    const bool inBox = x >= 2 && x <= 9 && y >= 2 && y <= 9;
    return inBox && (x == 2 || x == 9 || y == 2 || y == 9);
  }
};

TEST_F(FloodFillTest, RingInteriorAndRing) {
  MakeRing();
  FloodFillBounds bounds;
  EXPECT_EQ(FloodFill(&canvas_, 5, 5, 0, kPaint, 0, &bounds), 1);
  for (int32_t y = 0; y < 12; ++y) {
    for (int32_t x = 0; x < 12; ++x) {
      const bool interior = x > 2 && x < 9 && y > 2 && y < 9;
      EXPECT_EQ(At(x, y), interior ? kPaint : (OnRing(x, y) ? kRing : kWhite)) << x << "," << y;
    }
  }
  EXPECT_EQ(bounds.left, 3);
  EXPECT_EQ(bounds.top, 3);
  EXPECT_EQ(bounds.right, 8);
  EXPECT_EQ(bounds.bottom, 8);

  MakeRing();
  EXPECT_EQ(FloodFill(&canvas_, 2, 5, 0, kPaint, 0, nullptr), 0);  // no bounds asked: 0
  for (int32_t y = 0; y < 12; ++y) {
    for (int32_t x = 0; x < 12; ++x) EXPECT_EQ(At(x, y), OnRing(x, y) ? kPaint : kWhite) << x << "," << y;
  }
}

TEST_F(FloodFillTest, BoundaryModeRecoloursEverythingInside) {
  MakeRing();
  Set(4, 4, kPaint);
  Set(5, 6, 0x00010101);
  EXPECT_EQ(FloodFill(&canvas_, 5, 5, 1, kPaint, kRing, nullptr), 0);
  for (int32_t y = 3; y <= 8; ++y) {
    for (int32_t x = 3; x <= 8; ++x) EXPECT_EQ(At(x, y), kPaint);
  }
  EXPECT_EQ(At(0, 0), kWhite);
  EXPECT_EQ(At(2, 2), kRing);
}

TEST_F(FloodFillTest, NothingToDo) {
  MakeRing();
  FloodFillBounds bounds;
  EXPECT_EQ(FloodFill(&canvas_, 5, 5, 0, kWhite, 0, &bounds), 0);  // new colour is the target
  EXPECT_EQ(FloodFill(&canvas_, 5, 5, 0x201, kRing, kRing, &bounds), 0);
  EXPECT_EQ(FloodFill(&canvas_, -1, 5, 0, kPaint, 0, &bounds), 0);
  EXPECT_EQ(bounds.left, -1);
  EXPECT_EQ(bounds.bottom, 5);
  EXPECT_EQ(FloodFill(&canvas_, 12, 0, 0, kPaint, 0, nullptr), 0);
  EXPECT_EQ(FloodFill(&canvas_, INT32_MIN, INT32_MAX, 0, kPaint, 0, &bounds), 0);
  EXPECT_TRUE(Changed(kWhite).size() == 28u);
}

TEST_F(FloodFillTest, WideCanvasGrowsTheSeedStack) {
  // Row 0 is open; row 1 alternates, so the walk along row 0 pushes one seed per column pair.
  MakeCanvas(32768, 3, kWhite);
  for (int32_t x = 1; x < 32768; x += 2) Set(x, 1, kRing);
  FloodFillBounds bounds;
  EXPECT_EQ(FloodFill(&canvas_, 32767, 0, 0, kPaint, 0, &bounds), 1);
  for (int32_t x = 0; x < 32768; ++x) {
    ASSERT_EQ(At(x, 0), kPaint);
    ASSERT_EQ(At(x, 1), x % 2 ? kRing : kPaint);
    ASSERT_EQ(At(x, 2), kPaint);
  }
  EXPECT_EQ(bounds.right, 32767);
  EXPECT_EQ(bounds.bottom, 2);
}

TEST_F(FloodFillTest, SeedStackCapStopsTheFill) {
  // Open rows alternate with combed rows: every open row's walk pushes a seed per tooth above
  // and below, so the pending seeds keep growing past the cap.
  const int32_t width = 32768, height = 320;
  MakeCanvas(width, height, kWhite);
  for (int32_t y = 1; y < height; y += 2) {
    for (int32_t x = 1; x < width; x += 2) Set(x, y, kRing);
  }
  FloodFillBounds bounds;
  EXPECT_EQ(FloodFill(&canvas_, 0, 0, 0, kPaint, 0, &bounds), -1);
  EXPECT_EQ(At(0, 0), kPaint);
  EXPECT_EQ(At(0, height - 1), kWhite);  // stopped part-way
}

}  // namespace
