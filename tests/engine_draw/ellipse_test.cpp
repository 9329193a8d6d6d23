/*
 * Checks solid and radial ellipses by the columns they change and by the colours at chosen points.
 * Most cases use a ten-pixel ellipse on a 12 x 12 canvas, leaving two columns and rows that must
 * stay untouched. Clipped and huge rectangles follow.
 */
#include "draw_test_support.h"

namespace {

constexpr Colour kWhite = 0x00ffffff;

class EllipseTest : public DrawTest {
 protected:
  // First and last changed column of row y, or (-1, -1).
  std::pair<int32_t, int32_t> Span(int32_t y, Colour background) {
    // Only the two ends are recorded, so a gap inside the row doesn't show; callers check the
    // pixels between separately.
    int32_t first = -1, last = -1;
    for (int32_t x = 0; x < canvas_.width; ++x) {
      if (At(x, y) == background) continue;
      if (first < 0) first = x;
      last = x;
    }
    return {first, last};
  }
};

TEST_F(EllipseTest, SolidSpans) {
  MakeCanvas(12, 12);
  // The corners are passed in reverse and still give the ellipse from 0 to 9.
  EXPECT_EQ(FillEllipse(&canvas_, 9, 9, 0, 0, 0, 0), 1);
  EXPECT_EQ(Span(0, kWhite), std::make_pair(2, 7));
  EXPECT_EQ(Span(4, kWhite), std::make_pair(0, 9));
  EXPECT_EQ(Span(9, kWhite), std::make_pair(2, 7));
  EXPECT_EQ(Span(10, kWhite), std::make_pair(-1, -1));
  // Symmetric rows, every row filled without gaps.
  for (int32_t y = 0; y < 10; ++y) {
    const auto s = Span(y, kWhite);
    EXPECT_EQ(s, Span(9 - y, kWhite));
    for (int32_t x = s.first; x <= s.second; ++x) EXPECT_EQ(At(x, y), 0u);
  }
}

TEST_F(EllipseTest, RadialFractions) {
  MakeCanvas(12, 12);
  EXPECT_EQ(FillEllipseRadial(&canvas_, 0, 0, 9, 9, kWhite, 0, 0), 1);
  // ColourLerp returns its second colour at 0 and its first at 256, so 25 is close to the centre's
  // white and 206 mostly the rim's black.
  EXPECT_EQ(At(4, 4), ColourLerp(0, kWhite, 25));
  EXPECT_EQ(At(0, 4), ColourLerp(0, kWhite, 206));
  EXPECT_EQ(At(9, 4), 0u);
  EXPECT_EQ(At(10, 4), kWhite);

  MakeCanvas(12, 12, 0x00204080);
  FillEllipseRadialBlend(&canvas_, 0, 0, 9, 9, 0x80ffffff, 0x80000000, 0);
  Colour centre = 0x00204080;
  PixelOver(&centre, ColourLerp(0x80000000, 0x80ffffff, 25));
  EXPECT_EQ(At(4, 4), centre);
  // Two opaque colours are stored, equal colours fill solid.
  MakeCanvas(12, 12, 0x00204080);
  FillEllipseRadialBlend(&canvas_, 0, 0, 9, 9, kWhite, 0, 0);
  EXPECT_EQ(At(4, 4), ColourLerp(0, kWhite, 25));
  FillEllipseRadial(&canvas_, 0, 0, 9, 9, 0x00111111, 0x00111111, 0);
  EXPECT_EQ(At(0, 4), 0x00111111u);
}

TEST_F(EllipseTest, LimitsAndFarRectangles) {
  MakeCanvas(12, 12);
  // A rectangle wholly below the canvas gives 0 from the radial fill but 1 from the solid one.
  EXPECT_EQ(FillEllipseRadial(&canvas_, 0, 20, 9, 29, kWhite, 0, 0), 0);
  EXPECT_EQ(FillEllipse(&canvas_, 0, 20, 9, 29, 0, 0), 1);
  EngineSetClip(3, 3, 6, 6);
  EXPECT_EQ(FillEllipseRadial(&canvas_, 0, 0, 2, 2, kWhite, 0, CLIP_TO_STATE), 0);
  FillEllipse(&canvas_, 0, 0, 11, 11, 0, CLIP_TO_STATE);
  // The 4 x 4 clip lies wholly inside the ellipse, so all 16 pixels change.
  EXPECT_EQ(Changed(kWhite).size(), 16u);
  EXPECT_TRUE(Changed(kWhite).front() == std::make_pair(3, 3));
  MakeCanvas(12, 12);
  EXPECT_EQ(FillEllipse(&canvas_, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0), 1);
  EXPECT_EQ(FillEllipseRadialBlend(&canvas_, INT32_MIN, -5, INT32_MAX, 20, 0x80ffffff, 0x10000000, 0), 1);
  EXPECT_EQ(FillEllipseRadial(&canvas_, -100000, -100000, 100000, 100000, kWhite, 0, 0), 1);
}

}  // namespace
