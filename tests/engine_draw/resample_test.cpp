/*
 * Checks BlitResample's filters: box averaging when reducing, bilinear and bicubic when enlarging,
 * and plain copying at equal sizes. Rectangles are given by inclusive corners. Many tests run at
 * processor levels 0 and 2 to compare the plain path with the vector path, which must agree
 * exactly for bilinear but only within 2 per channel for bicubic. The expected values are
 * recomputed here from the source pixels.
 */
#include <cmath>

#include "draw_test_support.h"
#include "engine/resample.h"

namespace {

class ResampleTest : public DrawTest {};

// Averages each 8-bit channel on its own, so no sum carries into its neighbour, and truncates the
// quotient.
Colour MeanOf(std::initializer_list<Colour> pixels) {
  Colour out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    uint32_t sum = 0;
    for (Colour p : pixels) sum += (p >> shift) & 0xff;
    out |= (sum / static_cast<uint32_t>(pixels.size())) << shift;
  }
  return out;
}

// The vector path's cubic written out in single precision.
float ReferenceCubic(float p0, float p1, float p2, float p3, uint32_t f) {
  const float t = static_cast<float>(f) / 256.0f;
  const float a0 = p3 - p2 - p0 + p1, a1 = 2 * p0 - 2 * p1 + p2 - p3, a2 = p2 - p0;
  const float v = a0 * (t * t * t) + a1 * (t * t) + a2 * t + p1;
  return std::min(255.0f, std::max(0.0f, std::nearbyint(v)));
}

TEST_F(ResampleTest, TwoByTwoAverageOfAFourByFourSource) {
  TestRandom random(1);
  Canvas* source = MakeExtra(4, 4);
  FillRandomPixels(source, &random);
  MakeCanvas(2, 2, 0);
  EXPECT_EQ(BlitResample(&canvas_, 0, 0, 1, 1, source, 0, 0, 3, 3, 0), 1);
  auto s = [&](int32_t x, int32_t y) { return PixelRow(source, y)[x]; };
  EXPECT_EQ(At(0, 0), MeanOf({s(0, 0), s(1, 0), s(0, 1), s(1, 1)}));
  EXPECT_EQ(At(1, 1), MeanOf({s(2, 2), s(3, 2), s(2, 3), s(3, 3)}));
  // A one-pixel footprint along an axis samples that pixel twice.
  MakeCanvas(4, 2, 0);
  BlitResample(&canvas_, 0, 0, 3, 1, source, 0, 0, 3, 3, 0);
  EXPECT_EQ(At(2, 1), MeanOf({s(2, 2), s(2, 2), s(2, 3), s(2, 3)}));
}

TEST_F(ResampleTest, FootprintsPastTheSourceEdgeReadOnlyItsPixels) {
  // The source rectangle reaches three columns and rows past the 5 x 5 source: the second
  // footprint starts on the last source pixel and its remainder lies outside, so only that
  // pixel is read, by both reducing filters.
  TestRandom random(9);
  Canvas* source = MakeExtra(5, 5);
  FillRandomPixels(source, &random);
  const Colour corner = PixelRow(source, 4)[4];
  for (uint32_t flags : {0u, static_cast<uint32_t>(HIGH_QUALITY)}) {
    MakeCanvas(2, 2, 0);
    // Eight source columns over two pixels make footprints 0 to 3 and 4 to 7; of the second, only
    // column 4 exists.
    EXPECT_EQ(BlitResample(&canvas_, 0, 0, 1, 1, source, 0, 0, 7, 7, flags), 1);
    EXPECT_EQ(At(1, 1), corner) << flags;
  }
}

TEST_F(ResampleTest, BoxAverageRoundsDifferentlyOnThePlainPath) {
  Canvas* source = MakeExtra(3, 1, 0xffffffff);
  MakeCanvas(1, 1, 0);
  {
    ScopedCpuLevel plain(0);
    BlitResample(&canvas_, 0, 0, 0, 0, source, 0, 0, 2, 0, HIGH_QUALITY);
    // Three values of 255 average to 255, but the plain path gives 254 for this small footprint.
    // The braces end the level override before the vector half runs.
    EXPECT_EQ(At(0, 0), 0xfefefefeu);
  }
  if (HasVectorPath()) {
    BlitResample(&canvas_, 0, 0, 0, 0, source, 0, 0, 2, 0, HIGH_QUALITY);
    EXPECT_EQ(At(0, 0), 0xffffffffu);
  }
  // Large footprints divide exactly on both paths.
  Canvas* wide = MakeExtra(300, 2, 0x00030201);
  // One of 600 pixels has 2 instead of 1 in its lowest channel: 601 / 600 truncates to 1, so the
  // expected colour is unchanged.
  PixelRow(wide, 1)[299] = 0x00030202;
  MakeCanvas(1, 1, 0);
  for (int32_t level : {0, 2}) {
    ScopedCpuLevel override(level);
    BlitResample(&canvas_, 0, 0, 0, 0, wide, 0, 0, 299, 1, HIGH_QUALITY);
    EXPECT_EQ(At(0, 0), 0x00030201u) << level;
  }
}

TEST_F(ResampleTest, BilinearEnlargementRepeatsTheLastColumn) {
  // Each non-black pixel uses a channel of its own, so a blended result shows the weight of each
  // neighbour separately: 0x80 * 64 / 256 = 0x20.
  Canvas* source = MakeExtra(2, 2);
  PixelRow(source, 0)[0] = 0x00000000;
  PixelRow(source, 0)[1] = 0x00000080;
  PixelRow(source, 1)[0] = 0x00008000;
  PixelRow(source, 1)[1] = 0x00800000;
  for (int32_t level : {0, 2}) {
    ScopedCpuLevel override(level);
    MakeCanvas(4, 4, 0xffffffff);
    EXPECT_EQ(BlitResample(&canvas_, 0, 0, 3, 3, source, 0, 0, 1, 1, 0), 1);
    EXPECT_EQ(At(0, 0), 0u);
    EXPECT_EQ(At(1, 0), 0x00000040u);  // half-way between columns 0 and 1
    EXPECT_EQ(At(2, 0), 0x00000080u);
    EXPECT_EQ(At(3, 0), 0x00000080u);  // the last column with itself
    EXPECT_EQ(At(1, 1), 0x00202020u);  // weights 64 each
    EXPECT_EQ(At(3, 3), 0x00800000u);
  }
}

TEST_F(ResampleTest, BilinearPathsAgreeOnRandomInputs) {
  if (!HasVectorPath()) GTEST_SKIP() << "no vector path on this processor";
  TestRandom random(17);
  for (int iteration = 0; iteration < 40; ++iteration) {
    Canvas* source = MakeExtra(random.Range(1, 30), random.Range(1, 30));
    FillRandomPixels(source, &random);
    // The width is never below the source's, so the horizontal scale enlarges or stays equal,
    // apart from the extra source column below.
    const int32_t w = random.Range(source->width, 70), h = random.Range(1, 70);
    const int32_t sx = random.Range(-3, 3), sy = random.Range(-3, 3);
    std::vector<Colour> results[2];
    for (int32_t level : {0, 2}) {
      ScopedCpuLevel override(level);
      MakeCanvas(64, 64, 0x11223344);
      // The destination starts at (-2, -1) and can end past column 63, and sx and sy can push the
      // source rectangle over the source's edges, so both paths must also clip alike. Every third
      // iteration asks for one more source column.
      BlitResample(&canvas_, -2, -1, w - 3, h - 2, source, sx, sy, sx + source->width - 1 + (iteration % 3 == 0 ? 1 : 0),
                   sy + source->height - 1, 0);
      // Levels 0 and 2 become indices 0 and 1.
      results[level / 2] = CopyPixels(&canvas_);
    }
    ASSERT_EQ(results[0], results[1]) << iteration;
    CanvasDestroy(source);
  }
}

TEST_F(ResampleTest, BicubicPathsFollowTheirArithmetic) {
  TestRandom random(23);
  Canvas* source = MakeExtra(5, 4);
  FillRandomPixels(source, &random);
  const int32_t w = 13, h = 9;
  std::vector<Colour> results[2];
  for (int32_t level : {0, 2}) {
    // Leaves results[1] empty; the comparisons that read it are guarded by the same condition.
    if (level == 2 && !HasVectorPath()) break;
    ScopedCpuLevel override(level);
    MakeCanvas(w, h, 0);
    BlitResample(&canvas_, 0, 0, w - 1, h - 1, source, 0, 0, 4, 3, HIGH_QUALITY);
    results[level / 2] = CopyPixels(&canvas_);
  }
  // Pixel (5, 3) maps to source column 5 * 5 / 13 with fraction (5 * m >> (k - 8)) & 255.
  const int64_t mx = (int64_t{5} << 24) / 13, my = (int64_t{4} << 24) / 9;  // both axes use k = 24
  const int32_t x = 5, y = 3;
  // 5 * 5 / 13 = 1.923 and 3 * 4 / 9 = 1.333, so c = r = 1, and the fractions in 256ths are fx =
  // 236 and fy = 85.
  const int32_t c = static_cast<int32_t>((x * mx) >> 24), r = static_cast<int32_t>((y * my) >> 24);
  const uint32_t fx = static_cast<uint32_t>((x * mx) >> 16) & 255, fy = static_cast<uint32_t>((y * my) >> 16) & 255;
  auto tap = [&](int32_t cx, int32_t cy, int shift) {
    // Taps beyond the edge repeat the border pixel. For (5, 3) the taps are columns 0 to 3 and
    // rows 0 to 3, all inside, so the clamp matters only if the pixel or the sizes change.
    cx = std::min(std::max(cx, 0), 4);
    cy = std::min(std::max(cy, 0), 3);
    return static_cast<int32_t>((PixelRow(source, cy)[cx] >> shift) & 0xff);
  };
  // The plain path in its fixed point, the vector path in single precision.
  Colour plain = 0, vector = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    int32_t acrossPlain[4];
    float acrossVector[4];
    for (int row = 0; row < 4; ++row) {
      // Rows are filtered first with fx, then the four results down the column with fy. Each pass
      // rounds and clamps, so swapping the passes could change the result.
      const int32_t p[4] = {tap(c - 1, r - 1 + row, shift), tap(c, r - 1 + row, shift), tap(c + 1, r - 1 + row, shift),
                            tap(c + 2, r - 1 + row, shift)};
      acrossPlain[row] = CubicPlain(p[0], p[1], p[2], p[3], fx);
      acrossVector[row] = ReferenceCubic(static_cast<float>(p[0]), static_cast<float>(p[1]),
                                         static_cast<float>(p[2]), static_cast<float>(p[3]), fx);
    }
    plain |= static_cast<Colour>(CubicPlain(acrossPlain[0], acrossPlain[1], acrossPlain[2], acrossPlain[3], fy)) << shift;
    vector |= static_cast<Colour>(ReferenceCubic(acrossVector[0], acrossVector[1], acrossVector[2], acrossVector[3], fy)) << shift;
  }
  EXPECT_EQ(results[0][y * w + x], plain);
  if (HasVectorPath()) {
    EXPECT_EQ(results[1][y * w + x], vector);
    for (size_t i = 0; i < results[0].size(); ++i) {
      for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((results[0][i] >> shift) & 0xff), b = static_cast<int>((results[1][i] >> shift) & 0xff);
        EXPECT_LE(std::abs(a - b), 2) << i;  // two passes of fixed-point truncation
      }
    }
  }
}

TEST_F(ResampleTest, CubicPlainClampsAndInterpolates) {
  EXPECT_EQ(CubicPlain(10, 20, 30, 40, 0), 20);
  EXPECT_EQ(CubicPlain(10, 20, 30, 40, 128), 25);
  // The exact value is 127.5, so a half rounds up here.
  EXPECT_EQ(CubicPlain(255, 0, 255, 0, 128), 128);
  // The exact value is 63.75 - 127.5 = -63.75.
  EXPECT_EQ(CubicPlain(255, 0, 0, 255, 128), 0);    // undershoot clamps to 0
  // The exact value is 255 + 127.5 - 63.75 = 318.75.
  EXPECT_EQ(CubicPlain(0, 255, 255, 0, 128), 255);  // overshoot clamps to 255
}

TEST_F(ResampleTest, EqualSizesAreCopies) {
  TestRandom random(2);
  Canvas* source = MakeExtra(5, 5);
  FillRandomPixels(source, &random);
  MakeCanvas(5, 5, 0);
  // Both rectangles are 5 x 5, so the pixels must come through unchanged even with HIGH_QUALITY
  // set.
  EXPECT_EQ(BlitResample(&canvas_, 0, 0, 4, 4, source, 0, 0, 4, 4, HIGH_QUALITY), 1);
  EXPECT_EQ(CopyPixels(&canvas_), CopyPixels(source));
}

}  // namespace
