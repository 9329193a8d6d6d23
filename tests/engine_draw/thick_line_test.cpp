#include "draw_test_support.h"

namespace {

constexpr Colour kWhite = 0x00ffffff;

// The pixel a coverage of s samples (0..64) gives with an opaque colour.
Colour Covered(Colour pixel, Colour colour, uint32_t s) {
  const uint32_t t = colour >> 24;
  const uint32_t opacity = 256 - (t + (t >> 7));
  const uint32_t w = opacity * std::min<uint32_t>(4 * s, 256) / 256;
  return ColourLerp(colour, pixel, static_cast<int32_t>(w));
}

class ThickLineTest : public DrawTest {};

TEST_F(ThickLineTest, DotCoverage) {
  MakeCanvas(6, 6);
  EXPECT_EQ(DrawThickLine(&canvas_, 2, 2, 2, 2, 1, 0x00000000, 0), 1);
  EXPECT_EQ(Changed(kWhite), (Points{{2, 2}, {2, 3}}));
  EXPECT_EQ(At(2, 2), Covered(kWhite, 0, 52));
  EXPECT_EQ(At(2, 3), Covered(kWhite, 0, 4));
  // The colour's transparency scales the weight.
  MakeCanvas(6, 6);
  DrawThickLine(&canvas_, 2, 2, 2, 2, 1, 0xc0000000, 0);
  EXPECT_EQ(At(2, 2), Covered(kWhite, 0xc0000000, 52));
}

TEST_F(ThickLineTest, VerticalLineOfWidthOne) {
  MakeCanvas(5, 12);
  DrawThickLine(&canvas_, 2, 2, 2, 8, 1, 0, 0);
  // The band's edges lie at 20 -+ 4 cos(pi / 2 - 1.5707964), just inside sub-pixels 16 and 24,
  // so the band covers exactly the line's own column; the discs round off both ends.
  std::vector<Colour> expected(5 * 12, kWhite);
  auto set = [&](int32_t x, int32_t y, uint32_t s) { expected[y * 5 + x] = Covered(kWhite, 0, s); };
  set(2, 2, 52);
  for (int32_t y = 3; y <= 8; ++y) set(2, y, 64);
  set(2, 9, 4);
  EXPECT_EQ(CopyPixels(&canvas_), expected);
}

TEST_F(ThickLineTest, ClipRectangleTouchesOnlyWholePixelsInside) {
  MakeCanvas(40, 30);
  DrawThickLine(&canvas_, 3, 4, 35, 25, 5, 0x40203040, 0);
  const std::vector<Colour> full = CopyPixels(&canvas_);
  MakeCanvas(40, 30);
  EngineSetClip(10, 8, 25, 20);
  DrawThickLine(&canvas_, 3, 4, 35, 25, 5, 0x40203040, CLIP_TO_STATE);
  for (int32_t y = 0; y < 30; ++y) {
    for (int32_t x = 0; x < 40; ++x) {
      const bool inside = x >= 10 && x <= 25 && y >= 8 && y <= 20;
      EXPECT_EQ(At(x, y), inside ? full[y * 40 + x] : kWhite) << x << "," << y;
    }
  }
}

TEST_F(ThickLineTest, EvenWidthGroupsSpanTwoRows) {
  // Width 2: the band starts 8 sub-scanlines above the first centre, half-way into a row, so
  // every group of eight is written to the row of its last sub-scanline.
  MakeCanvas(8, 10);
  DrawThickLine(&canvas_, 1, 4, 6, 4, 2, 0, 0);
  EXPECT_EQ(At(3, 3), kWhite);
  EXPECT_EQ(At(3, 4), Covered(kWhite, 0, 56));  // sub-scanlines 28 to 35, the first one empty
  EXPECT_EQ(At(3, 5), 0x00000000u);              // 36 to 43, then 44 alone, both to row 5
  EXPECT_EQ(At(3, 6), kWhite);
}

TEST_F(ThickLineTest, FarEndsAndOddWidthsStayInsideTheCanvas) {
  MakeCanvas(16, 16);
  const int32_t extremes[] = {INT32_MIN, -100000, -1, 0, 7, 15, 100000, INT32_MAX};
  for (int32_t a : extremes) {
    for (int32_t b : extremes) {
      for (int32_t width : {-3, 0, 1, 4, 1000000, INT32_MAX}) {
        EXPECT_EQ(DrawThickLine(&canvas_, a, b, b, a, width, 0x80ff0000, 0), 1);
      }
    }
  }
}

}  // namespace
