/*
 * Checks the anti-aliased polygon fill and the triangle fills on small canvases. ReferenceCoverage
 * counts an 8 x 8 grid of samples per pixel, and the tests turn each count into a colour with a
 * lerp weight of four times the count. Other tests compare one rendering with another that is
 * shifted or clipped, so they copy the reference pixels before making the canvas anew. Changed(c)
 * lists the pixels that differ from c, row by row.
 */
#include <algorithm>

#include "draw_test_support.h"

namespace {

constexpr Colour kWhite = 0x00ffffff;

// Owns a list for the length of a scope, so a failed ASSERT, which returns early, still frees it.
// Copying is deleted because two holders would free the same storage.
struct ListHolder {
  PointList list;
  explicit ListHolder(const Points& points) {
    PointListCreate(&list, static_cast<int32_t>(points.size()));
    for (const auto& p : points) PointListAppend(&list, p.first, p.second);
  }
  ~ListHolder() { PointListFree(&list); }
  ListHolder(const ListHolder&) = delete;
  ListHolder& operator=(const ListHolder&) = delete;
};

// Coverage counts (0..64) of every pixel, sample by sample, as the even-odd rule defines them.
std::vector<int> ReferenceCoverage(const Points& points, int32_t width, int32_t height) {
  std::vector<int> coverage(static_cast<size_t>(width) * height, 0);
  const size_t n = points.size();
  // k is a sub-scanline, eight to a pixel row; the vertices are scaled by 8 to match.
  for (int64_t k = 0; k < 8 * height; ++k) {
    std::vector<int64_t> xs;
    for (size_t j = 0; j < n; ++j) {
      const int64_t xa = 8 * int64_t{points[j].first}, ya = 8 * int64_t{points[j].second};
      const int64_t xb = 8 * int64_t{points[(j + 1) % n].first}, yb = 8 * int64_t{points[(j + 1) % n].second};
      // An edge counts if one end lies at or below k and the other strictly above. A horizontal
      // edge therefore never counts, and yb - ya is never 0. In a square from 0 to 4 the sides
      // cross k = 1 to 32: seven sub-scanlines in row 0 and one in row 4.
      if ((ya >= k && yb < k) || (yb >= k && ya < k)) xs.push_back(xa + (xb - xa) * (k - ya) / (yb - ya));
    }
    std::sort(xs.begin(), xs.end());
    // Sorted crossings pair up into spans with both ends included. Crossings at 0 and 32 thus put
    // one sample in column 4, and two equal crossings still cover one sample.
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      for (int64_t s = std::max<int64_t>(xs[i], 0); s <= std::min<int64_t>(xs[i + 1], 8 * width - 1); ++s) {
        ++coverage[static_cast<size_t>(k / 8) * width + static_cast<size_t>(s / 8)];
      }
    }
  }
  return coverage;
}

class PolygonTest : public DrawTest {};

TEST_F(PolygonTest, SquareCoverage) {
  MakeCanvas(8, 8);
  ListHolder square({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  EXPECT_EQ(FillPolygonAA(&canvas_, &square.list, 0, 0), 1);
  EXPECT_EQ(canvas_.lockCount, 1);  // its own lock was released
  // Weight 256 yields the first colour and 0 the second, so full coverage, 64, gives plain black.
  auto shade = [](int t) { return ColourLerp(0, kWhite, 4 * t); };
  for (int32_t y = 0; y < 8; ++y) {
    for (int32_t x = 0; x < 8; ++x) {
      int t = 0;
      if (y <= 4 && x <= 4) {
        const int rowPart = y == 0 ? 7 : (y == 4 ? 1 : 8);
        t = rowPart * (x == 4 ? 1 : 8);
      }
      EXPECT_EQ(At(x, y), shade(t)) << x << "," << y;
    }
  }
  EXPECT_EQ(At(1, 1), 0u);
  EXPECT_EQ(At(0, 0), shade(56));
}

TEST_F(PolygonTest, FlagsOutsideAndTransparency) {
  ListHolder square({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  const std::vector<int> coverage = ReferenceCoverage({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 8, 8);
  const Colour base = 0x10203040, colour = 0x00a0b0c0;
  for (uint32_t flags : {POLY_OUTSIDE, POLY_TO_TRANSPARENCY, POLY_OUTSIDE | POLY_TO_TRANSPARENCY}) {
    MakeCanvas(8, 8, base);
    FillPolygonAA(&canvas_, &square.list, colour, flags);
    for (int32_t y = 0; y < 8; ++y) {
      for (int32_t x = 0; x < 8; ++x) {
        const uint32_t t = static_cast<uint32_t>(coverage[y * 8 + x]);
        // Rows 0 to 4 have spans, written over columns 0 to 5 (one column of margin).
        const bool inGroup = y <= 4 && x <= 5;
        Colour want = base;
        if (flags == POLY_TO_TRANSPARENCY) {
          // The scaled coverage is ORed into the top byte. Pixel (4, 4) has one sample: 255 / 64 =
          // 3, and 0x10 becomes 0x13.
          if (t > 0) want = base | ((t * 255 / 64) << 24);
        } else if (flags == POLY_OUTSIDE) {
          // Column 5 is in the written span with t = 0, where the lerp gives the whole colour,
          // just as outside the group.
          want = !inGroup ? colour : (t < 64 ? ColourLerp(base, colour, 4 * t) : base);
        } else {
          // Here the scale is inverted: for t = 56, 14280 >> 6 = 223 and 255 - 223 = 32, so 0x10
          // becomes 0x30.
          want = !inGroup ? base | 0xff000000 : (t < 64 ? base | ((255 - ((t * 255) >> 6)) << 24) : base);
        }
        EXPECT_EQ(At(x, y), want) << flags << " " << x << "," << y;
      }
    }
  }
}

TEST_F(PolygonTest, RandomPolygonsMatchSampleCounting) {
  TestRandom random(21);
  for (int iteration = 0; iteration < 60; ++iteration) {
    const int32_t width = random.Range(1, 24), height = random.Range(1, 16);
    MakeCanvas(width, height);
    Points points;
    const int32_t n = random.Range(0, 9);
    // Vertices may lie beyond every side, and there may be fewer than three, so clipping and
    // degenerate shapes are exercised too.
    for (int32_t i = 0; i < n; ++i) points.emplace_back(random.Range(-8, width + 8), random.Range(-8, height + 8));
    ListHolder list(points);
    ASSERT_EQ(FillPolygonAA(&canvas_, &list.list, 0x40302010, 0), 1);
    const std::vector<int> coverage = ReferenceCoverage(points, width, height);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) {
        const int t = coverage[y * width + x];
        ASSERT_EQ(At(x, y), t > 0 ? ColourLerp(0x40302010, kWhite, 4 * t) : kWhite)
            << iteration << ": " << x << "," << y;
      }
    }
  }
}

TEST_F(PolygonTest, PartlyAboveTheCanvasLooksTheSameInItsVisibleRows) {
  const Points shape = {{3, 0}, {17, 5}, {9, 14}, {1, 9}};
  Points raised;
  // Six pixels are 48 whole sub-scanlines, so the sampling phase is unchanged and row y must equal
  // row y + 6 of the unshifted shape, though some edges now start above row 0.
  for (const auto& p : shape) raised.emplace_back(p.first, p.second - 6);
  MakeCanvas(20, 16);
  ListHolder whole(shape), cut(raised);
  FillPolygonAA(&canvas_, &whole.list, 0x20000080, 0);
  const std::vector<Colour> reference = CopyPixels(&canvas_);
  MakeCanvas(20, 16);
  FillPolygonAA(&canvas_, &cut.list, 0x20000080, 0);
  for (int32_t y = 0; y + 6 < 16; ++y) {
    for (int32_t x = 0; x < 20; ++x) EXPECT_EQ(At(x, y), reference[(y + 6) * 20 + x]) << x << "," << y;
  }
}

TEST_F(PolygonTest, EmptyMissingAndFarPolygons) {
  MakeCanvas(6, 4);
  PointList empty = {};
  EXPECT_EQ(FillPolygonAA(&canvas_, &empty, 0, 0), 1);
  EXPECT_TRUE(Changed(kWhite).empty());
  EXPECT_EQ(FillPolygonAA(&canvas_, &empty, 0x00123456, POLY_OUTSIDE), 1);
  // No pixel differs from the colour: around an empty polygon the whole canvas is outside.
  EXPECT_EQ(Changed(0x00123456).size(), 0u);
  EXPECT_EQ(FillPolygonAA(&canvas_, nullptr, 0, 0), 0);
  EXPECT_EQ(EngineGetThreadState()->status, ENGINE_BAD_ARGUMENT);
  Canvas none = {};
  ListHolder square({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  EXPECT_EQ(FillPolygonAA(&none, &square.list, 0, 0), 0);

  // Far points and thousands of them: everything is clipped to the canvas.
  MakeCanvas(6, 4);
  // The sides are 2^32 - 1 long, more than a 32-bit difference can hold.
  ListHolder far({{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}});
  EXPECT_EQ(FillPolygonAA(&canvas_, &far.list, 0x00000000, 0), 1);
  EXPECT_EQ(Changed(0).size(), 0u);  // the canvas lies wholly inside
  Points many;
  // x runs from -17 to 22 and y from -13 to 16, past all sides of the canvas; the largest product,
  // 4999 * 104729, still fits in 32 bits.
  for (int32_t i = 0; i < 5000; ++i) many.emplace_back((i * 7919) % 40 - 17, (i * 104729) % 30 - 13);
  ListHolder big(many);
  EXPECT_EQ(FillPolygonAA(&canvas_, &big.list, 0x00ff0000, POLY_OUTSIDE), 1);
}

TEST_F(PolygonTest, ClipRectangleLimitsEveryMode) {
  ListHolder shape({{2, 1}, {14, 3}, {6, 11}});
  for (uint32_t flags : {0u, POLY_OUTSIDE, POLY_TO_TRANSPARENCY}) {
    MakeCanvas(16, 12);
    FillPolygonAA(&canvas_, &shape.list, 0x00000000, flags);
    const std::vector<Colour> full = CopyPixels(&canvas_);
    MakeCanvas(16, 12);
    // Both corners are inclusive: columns 4 to 10 and rows 2 to 8.
    EngineSetClip(4, 2, 10, 8);
    FillPolygonAA(&canvas_, &shape.list, 0x00000000, flags | CLIP_TO_STATE);
    for (int32_t y = 0; y < 12; ++y) {
      for (int32_t x = 0; x < 16; ++x) {
        const bool inside = x >= 4 && x <= 10 && y >= 2 && y <= 8;
        EXPECT_EQ(At(x, y), inside ? full[y * 16 + x] : kWhite) << flags << " " << x << "," << y;
      }
    }
  }
}

TEST_F(PolygonTest, Triangles) {
  MakeCanvas(8, 8);
  // EXCLUSIVE_END drops the last pixel of each row and the bottom row, leaving ten pixels where
  // the same triangle without it has fifteen.
  EXPECT_EQ(FillTriangle(&canvas_, 0, 0, 4, 0, 0, 4, 0, EXCLUSIVE_END), 1);
  Points expected;
  for (int32_t y = 0; y <= 3; ++y) {
    for (int32_t x = 0; x <= 3 - y; ++x) expected.emplace_back(x, y);
  }
  EXPECT_EQ(Changed(kWhite), expected);

  MakeCanvas(8, 8);
  FillTriangle(&canvas_, 0, 0, 4, 0, 0, 4, 0, 0);
  EXPECT_EQ(Changed(kWhite).size(), 5u + 4 + 3 + 2 + 1);
  // Rounded edge positions: x = trunc(xa + (i - ya)(xb - xa) / (yb - ya) + 0.5).
  MakeCanvas(8, 8);
  // The sloping edge gives x = 1, 3 (3.17), 4 (4.83) and 6 on rows 0 to 3; with the left edge at 1
  // the rows hold 1, 3, 4 and 6 pixels.
  FillTriangle(&canvas_, 1, 0, 6, 3, 1, 3, 0, 0);
  EXPECT_EQ(Changed(kWhite).size(), 1u + 3 + 4 + 6);

  MakeCanvas(8, 8, 0x00102030);
  EXPECT_EQ(FillTriangleBlend(&canvas_, 0, 0, 7, 0, 0, 7, 0x80ffffff, 0), 1);
  Colour blended = 0x00102030;
  // A single PixelOver gives the expected value, so a pixel blended twice would fail.
  PixelOver(&blended, 0x80ffffff);
  EXPECT_EQ(At(0, 0), blended);
  EXPECT_EQ(At(7, 7), 0x00102030u);

  // Rejections: wholly outside, and a top on the last row.
  EXPECT_EQ(FillTriangle(&canvas_, -1, 0, -5, 3, -2, 7, 0, 0), 0);
  EXPECT_EQ(FillTriangle(&canvas_, 8, 0, 9, 3, 20, 7, 0, 0), 0);
  EXPECT_EQ(FillTriangle(&canvas_, 0, -9, 3, -3, 5, -1, 0, 0), 0);
  EXPECT_EQ(FillTriangle(&canvas_, 0, 7, 3, 9, 5, 12, 0, 0), 0);
  EXPECT_EQ(FillTriangle(&canvas_, INT32_MIN, INT32_MIN, INT32_MAX, 0, 0, INT32_MAX, 0, 0), 1);
}

}  // namespace
