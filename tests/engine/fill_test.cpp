/*
 * Checks the rectangle, gradient and tiled fills pixel by pixel on small canvases. One table of
 * rectangles pins how corners, the exclusive end, the canvas edges and the thread's clip combine,
 * with FillRect standing for the rest. The gradient fills are compared with GradientPixel, which
 * recomputes each colour from the arguments as given, on random input. FillTiledTest adds a second
 * canvas as the tile and covers phase, mirroring, clamping and failures. The clip lives in the
 * thread's engine state, so EngineSetClip must come before the fill it is meant to affect.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "tests/engine/engine_test_support.h"

namespace {

constexpr Colour kBackground = 0x00102030;
constexpr Colour kInk = 0x00abcdef;

struct RectCase {
  const char* name;
  int32_t x1, y1, x2, y2;
  uint32_t flags;
  int32_t clipLeft, clipTop, clipRight, clipBottom;
  int result;
  int32_t left, top, right, bottom;  // what gets filled when result is 1
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

class FillRectPreparationTest : public CanvasTest, public ::testing::WithParamInterface<RectCase> {};

// Every fill prepares its rectangle the same way; checked through FillRect and the pixels it
// touches on a 20 x 12 canvas.
TEST_P(FillRectPreparationTest, FilledArea) {
  const RectCase& c = GetParam();
  MakeCanvas(20, 12, kBackground);
  EngineSetClip(c.clipLeft, c.clipTop, c.clipRight, c.clipBottom);
  EXPECT_EQ(FillRect(&canvas_, c.x1, c.y1, c.x2, c.y2, kInk, c.flags), c.result);
  // An empty or fully clipped rectangle returns 0 yet is no error, so the status must be OK in
  // every case.
  EXPECT_EQ(EngineGetThreadState()->status, ENGINE_OK);
  for (int32_t y = 0; y < 12; ++y) {
    for (int32_t x = 0; x < 20; ++x) {
      const bool inside = c.result == 1 && x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
      ASSERT_EQ(At(x, y), inside ? kInk : kBackground) << x << "," << y;
    }
  }
}

// The extremes catch overflow: a width of kMax - kMin + 1 does not fit in 32 bits, and kMin - 1
// does not exist in int32_t.
constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX;

// Corners are sorted before the exclusive end is taken off: (10, 5)-(2, 1) becomes (2, 1)-(10, 5)
// and then loses column 10 and row 5, leaving columns 2 to 9 and rows 1 to 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillRectPreparationTest,
    ::testing::Values(
        RectCase{"inclusive corners", 0, 0, 10, 10, 0, 0, 0, 0, 0, 1, 0, 0, 10, 10},
        RectCase{"exclusive end", 0, 0, 10, 10, EXCLUSIVE_END, 0, 0, 0, 0, 1, 0, 0, 9, 9},
        RectCase{"reversed corners", 10, 5, 2, 1, 0, 0, 0, 0, 0, 1, 2, 1, 10, 5},
        RectCase{"reversed with exclusive end", 10, 5, 2, 1, EXCLUSIVE_END, 0, 0, 0, 0, 1, 2, 1, 9, 4},
        RectCase{"one pixel", 4, 4, 4, 4, 0, 0, 0, 0, 0, 1, 4, 4, 4, 4},
        RectCase{"one pixel, exclusive: empty", 4, 4, 4, 4, EXCLUSIVE_END, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        RectCase{"clamped to the canvas", -5, -5, 100, 100, 0, 0, 0, 0, 0, 1, 0, 0, 19, 11},
        RectCase{"whole number range", kMin, kMin, kMax, kMax, 0, 0, 0, 0, 0, 1, 0, 0, 19, 11},
        RectCase{"exclusive at the smallest value", kMin, kMin, kMin, kMin, EXCLUSIVE_END, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        RectCase{"left of the canvas", -10, 0, -1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        RectCase{"below the canvas", 0, 12, 5, 40, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        RectCase{"clip ignored without the flag", 0, 0, 19, 11, 0, 5, 5, 6, 6, 1, 0, 0, 19, 11},
        RectCase{"clipped", 0, 0, 19, 11, CLIP_TO_STATE, 5, 3, 8, 6, 1, 5, 3, 8, 6},
        RectCase{"clip partly outside", 0, 0, 19, 11, CLIP_TO_STATE, -50, 10, 3, 500, 1, 0, 10, 3, 11},
        RectCase{"reversed clip draws nothing", 0, 0, 19, 11, CLIP_TO_STATE, 10, 20, 5, 3, 0, 0, 0, 0, 0},
        RectCase{"clip outside the canvas", 0, 0, 19, 11, CLIP_TO_STATE, 30, 30, 40, 40, 0, 0, 0, 0, 0}));

TEST_F(CanvasTest, FillRectBlendPaintsOverAndHandsOpaqueColoursOn) {
  MakeCanvas(6, 3, 0x00ffffff);
  EXPECT_EQ(FillRectBlend(&canvas_, 1, 0, 2, 2, 0x80ff0000, 0), 1);
  EXPECT_EQ(FillRectBlend(&canvas_, 3, 0, 3, 2, 0x00123456, 0), 1);
  // A clear colour changes no pixel but still returns 1, as the rectangle is on the canvas; the
  // next call starts at column 9 of a 6-wide canvas and returns 0.
  EXPECT_EQ(FillRectBlend(&canvas_, 4, 0, 4, 2, 0xff000000, 0), 1);
  EXPECT_EQ(FillRectBlend(&canvas_, 9, 0, 12, 2, 0x80000000, 0), 0);
  for (int32_t y = 0; y < 3; ++y) {
    EXPECT_EQ(At(0, y), 0x00ffffffu);
    EXPECT_EQ(At(1, y), 0x00ff8080u);
    EXPECT_EQ(At(2, y), 0x00ff8080u);
    EXPECT_EQ(At(3, y), 0x00123456u);
    EXPECT_EQ(At(4, y), 0x00ffffffu);
  }
}

TEST_F(CanvasTest, FillsWithoutPixelsDrawNothing) {
  Canvas empty = {};
  EXPECT_EQ(FillRect(&empty, 0, 0, 5, 5, kInk, 0), 0);
  EXPECT_EQ(FillRect(nullptr, 0, 0, 5, 5, kInk, 0), 0);
  EXPECT_EQ(FillRectBlend(nullptr, 0, 0, 5, 5, 0x80000000, 0), 0);
  EXPECT_EQ(FillRectOp(nullptr, 0, 0, 5, 5, kInk, 5, 0), 0);
  EXPECT_EQ(FillRectGradient(nullptr, 0, 0, 5, 5, 1, 2, 3, 4, 0), 0);
  EXPECT_EQ(FillRectGradientBlend(nullptr, 0, 0, 5, 5, 1, 2, 3, 0x40000000, 0), 0);
}

// The gradient formulas written out per pixel, from the arguments as given.
Colour GradientPixel(int32_t x, int32_t y, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                     const Colour corners[4], bool blend) {
  // Fractions run from the corners as given: with y1 > y2 both differences are negative and the
  // quotient still goes from 0 to 256. A single row would divide by zero, so it takes the midpoint
  // 128. 64 bits keep the products from overflowing.
  const int64_t a = y1 == y2 ? 128 : (int64_t{y} - y1) * 256 / (int64_t{y2} - y1);
  // Lerp's fraction weighs its first argument, so the corner at y2 comes first: a = 0 gives
  // corners[0] and a = 256 gives corners[2].
  const Colour left = reference::Lerp(corners[2], corners[0], static_cast<int>(a));
  const Colour right = reference::Lerp(corners[3], corners[1], static_cast<int>(a));
  int64_t f = 128;
  if (x1 != x2) {
    // Blended fills divide per pixel, stored ones multiply a truncated 16.16 step: over x2 - x1 =
    // 3 the last pixel gets 3 x 256 / 3 = 256 blended, but 3 x 21845 >> 8 = 255 stored.
    f = blend ? (int64_t{x} - x1) * 256 / (int64_t{x2} - x1)
              : ((int64_t{x} - x1) * (65536 / (int64_t{x2} - x1))) >> 8;
  }
  return reference::Lerp(right, left, static_cast<int>(f));
}

TEST_F(CanvasTest, GradientFractionsAlongARow) {
  MakeCanvas(4, 2, 0x00000000);
  // Stored: 16.16 stepping falls short of 256 at the far end.
  FillRectGradient(&canvas_, 0, 0, 3, 0, 0, 0x00ffffff, 0, 0x00ffffff, 0);
  EXPECT_EQ(At(0, 0), 0x00000000u);
  EXPECT_EQ(At(1, 0), 0x00545454u);  // fraction 85: floor(255 x 85 / 256)
  EXPECT_EQ(At(2, 0), 0x00a9a9a9u);  // 170
  EXPECT_EQ(At(3, 0), 0x00fefefeu);  // 255
  // Blended: divided per pixel, reaching 256; corners half transparent over opaque black.
  FillRectGradientBlend(&canvas_, 0, 1, 3, 1, 0x80000000, 0x80ffffff, 0x80000000, 0x80ffffff, 0);
  const Colour left = 0x80000000, right = 0x80ffffff;
  const int fractions[4] = {0, 85, 170, 256};
  for (int32_t x = 0; x < 4; ++x) {
    EXPECT_EQ(At(x, 1), reference::Over(0, reference::Lerp(right, left, fractions[x]))) << x;
  }
}

TEST_F(CanvasTest, GradientCornersBelongToTheCornersAsGiven) {
  const Colour corners[4] = {0x00ff0000, 0x0000ff00, 0x000000ff, 0x00ffffff};
  MakeCanvas(4, 4, 0);
  FillRectGradient(&canvas_, 3, 3, 0, 0, corners[0], corners[1], corners[2], corners[3], 0);
  EXPECT_EQ(At(3, 3), corners[0]);  // the first colour sits at (x1, y1) = (3, 3)
  // Fraction 255 gives green floor(255 x 255 / 256) = 254 and red 255 + floor(-255 x 255 / 256) =
  // 255 - 255 = 0.
  EXPECT_EQ(At(0, 3), 0x0000fe00u);  // second at (x2, y1): 16.16 stepping reaches 255
  EXPECT_EQ(At(3, 0), corners[2]);
}

// Both gradient fills against the per-pixel formulas on random rectangles, corner orders,
// flags and clips, on both paths.
TEST_F(CanvasTest, GradientsMatchTheFormulas) {
  TestRandom random(21);
  for (int32_t level : {0, DetectedCpuLevel()}) {
    ScopedCpuLevel scoped(level);
    MakeCanvas(300, 12);
    for (int round = 0; round < 300; ++round) {
      FillRandomPixels(&canvas_, &random);
      const std::vector<Colour> before = CopyPixels(&canvas_);
      Colour corners[4];
      for (Colour& c : corners) c = random.AnyColour();
      if (round % 5 == 0) corners[1] = corners[0];  // rows of one colour
      const int32_t x1 = random.Range(-20, 320), x2 = random.Range(-20, 320);
      const int32_t y1 = random.Range(-3, 14), y2 = random.Range(-3, 14);
      const uint32_t flags = (random.Next() & EXCLUSIVE_END) | (random.Next() % 3 == 0 ? CLIP_TO_STATE : 0);
      // The clip is set every round but applies only with CLIP_TO_STATE. Left can exceed right
      // here, such as 150 and 120, and then a clipped fill may change no pixel.
      EngineSetClip(random.Range(-5, 200), random.Range(-2, 8), random.Range(100, 310), random.Range(4, 14));
      const bool blend = (round & 1) != 0;
      if (blend) {
        FillRectGradientBlend(&canvas_, x1, y1, x2, y2, corners[0], corners[1], corners[2], corners[3], flags);
      } else {
        FillRectGradient(&canvas_, x1, y1, x2, y2, corners[0], corners[1], corners[2], corners[3], flags);
      }
      // The OR is below 0x1000000 only when all four transparency bytes are 0; a blended fill must
      // then match the stored formula, 16.16 stepping included.
      const bool opaque = (corners[0] | corners[1] | corners[2] | corners[3]) < 0x1000000;
      const EngineThreadState* s = EngineGetThreadState();
      int32_t left = std::min(x1, x2), right = std::max(x1, x2), top = std::min(y1, y2), bottom = std::max(y1, y2);
      // The exclusive end trims what is drawn, after sorting, while GradientPixel still measures
      // from the untrimmed corners, so the gradient keeps its full span.
      if (flags & EXCLUSIVE_END) {
        --right;
        --bottom;
      }
      for (int32_t y = 0; y < 12; ++y) {
        for (int32_t x = 0; x < 300; ++x) {
          bool inside = x >= left && x <= right && y >= top && y <= bottom;
          if (flags & CLIP_TO_STATE) {
            inside = inside && x >= s->clipLeft && x <= s->clipRight && y >= s->clipTop && y <= s->clipBottom;
          }
          const Colour p = before[y * 300 + x];
          Colour expected = p;
          if (inside) {
            const Colour c = GradientPixel(x, y, x1, y1, x2, y2, corners, blend && !opaque);
            expected = blend && !opaque ? reference::Over(p, c) : c;
          }
          ASSERT_EQ(At(x, y), expected) << "round " << round << " level " << level << " at " << x << "," << y;
        }
      }
    }
  }
}

class FillTiledTest : public CanvasTest {
 protected:
  // Unlocks at the end so that tile_.lockCount is 0 before a fill, which the first test relies on
  // when it checks the count afterwards.
  void MakeTile(int32_t width, int32_t height) {
    CanvasDestroy(&tile_);
    ASSERT_EQ(CanvasCreate(&tile_, width, height, 0), 1);
    ASSERT_NE(CanvasLock(&tile_, 0), nullptr);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) tile_.pixels[y * tile_.stride + x] = TileColour(x, y);
    }
    CanvasUnlock(&tile_);
  }
  // Red encodes the column and green the row, so each pixel names its source: (2, 1) is
  // 0x00300200. Columns must stay at 14 or below, since 15 would carry into the transparency byte.
  static Colour TileColour(int32_t x, int32_t y) { return 0x00100000u * (x + 1) + 0x100u * (y + 1); }
  void TearDown() override {
    CanvasDestroy(&tile_);
    CanvasTest::TearDown();
  }
  Canvas tile_ = {};
};

TEST_F(FillTiledTest, PatternIsAnchoredAtTheFirstCorner) {
  MakeCanvas(8, 8, kBackground);
  MakeTile(2, 2);
  EXPECT_EQ(FillTiled(&canvas_, 1, 1, 4, 4, &tile_, 0, 0, 1, 1, 0), 1);
  EXPECT_EQ(canvas_.lockCount, 1);  // the fill's own locks are undone
  EXPECT_EQ(tile_.lockCount, 0);
  for (int32_t y = 0; y < 8; ++y) {
    for (int32_t x = 0; x < 8; ++x) {
      const bool inside = x >= 1 && x <= 4 && y >= 1 && y <= 4;
      EXPECT_EQ(At(x, y), inside ? TileColour((x - 1) % 2, (y - 1) % 2) : kBackground) << x << "," << y;
    }
  }
}

TEST_F(FillTiledTest, RowsAndColumnsOutsideTheCanvasStillAdvanceThePhase) {
  MakeCanvas(6, 6, kBackground);
  MakeTile(3, 4);
  EngineSetClip(0, 2, 5, 5);
  // Phase counts from (-2, -1), not from the first drawn pixel (0, 2): that pixel takes source
  // column 1 + 2 % 2 = 1 and row 1 + 3 % 3 = 1.
  EXPECT_EQ(FillTiled(&canvas_, -2, -1, 4, 7, &tile_, 1, 1, 2, 3, CLIP_TO_STATE), 1);
  // Source rectangle (1, 1)-(2, 3): W = 2, H = 3.
  for (int32_t y = 0; y < 6; ++y) {
    for (int32_t x = 0; x < 6; ++x) {
      const bool inside = x <= 4 && y >= 2;
      const Colour expected = inside ? TileColour(1 + (x + 2) % 2, 1 + (y + 1) % 3) : kBackground;
      EXPECT_EQ(At(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(FillTiledTest, MirrorReflectsRowsFromRowZeroAndTurnsColumnsAtTheEnds) {
  MakeCanvas(12, 8, kBackground);
  MakeTile(3, 2);
  EXPECT_EQ(FillTiled(&canvas_, 0, 1, 11, 7, &tile_, 0, 0, 2, 1, TILE_MIRROR), 1);
  // Each axis runs forward and back with its end pixels doubled, a period of twice the size. Rows
  // follow the canvas row, so the fill starting at y1 = 1 begins with source row 1, not 0.
  const int32_t columns[12] = {0, 1, 2, 2, 1, 0, 0, 1, 2, 2, 1, 0};
  const int32_t rows[8] = {0, 1, 1, 0, 0, 1, 1, 0};  // m(y mod 4), anchored at canvas row 0
  for (int32_t y = 1; y < 8; ++y) {
    for (int32_t x = 0; x < 12; ++x) EXPECT_EQ(At(x, y), TileColour(columns[x], rows[y])) << x << "," << y;
  }
  // Columns start at (first drawn x) mod W and walk forward from there.
  MakeCanvas(12, 1, kBackground);
  // Starts at 4 mod 3 = 1 and walks up before turning: 1, 2, 2, 1, 0, 0. Continuing the 6-long
  // cycle from canvas column 0 would give 1, 0, 0, 1, 2, 2 instead.
  EXPECT_EQ(FillTiled(&canvas_, 4, 0, 9, 0, &tile_, 0, 0, 2, 0, TILE_MIRROR), 1);
  const int32_t shifted[6] = {1, 2, 2, 1, 0, 0};
  for (int32_t x = 4; x <= 9; ++x) EXPECT_EQ(At(x, 0), TileColour(shifted[x - 4], 0)) << x;
}

TEST_F(FillTiledTest, SourceRectangleIsClampedToTheSource) {
  MakeCanvas(4, 1, kBackground);
  MakeTile(2, 1);
  EXPECT_EQ(FillTiled(&canvas_, 0, 0, 3, 0, &tile_, -7, -7, 9, 9, 0), 1);
  for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(At(x, 0), TileColour(x % 2, 0));
}

TEST_F(FillTiledTest, Failures) {
  MakeCanvas(4, 4, kBackground);
  MakeTile(2, 2);
  Canvas empty = {};
  struct FailureCase {
    int32_t x1, y1, x2, y2;
    Canvas* source;
    int32_t sx1, sy1, sx2, sy2;
    int32_t status;
  };
  // Reversed corners are an error here, unlike in FillRect, which sorts them. A rectangle off the
  // canvas returns 0 with status OK; these cases follow failing ones, so a status left over from
  // an earlier call would show.
  const FailureCase cases[] = {
      {3, 0, 0, 3, &tile_, 0, 0, 1, 1, ENGINE_BAD_ARGUMENT},   // reversed
      {0, 3, 3, 0, &tile_, 0, 0, 1, 1, ENGINE_BAD_ARGUMENT},   // reversed
      {0, 0, 3, 3, &empty, 0, 0, 1, 1, ENGINE_BAD_CANVAS},     // source has no bitmap
      {0, 0, 3, 3, nullptr, 0, 0, 1, 1, ENGINE_BAD_CANVAS},
      {-9, 0, -1, 3, &tile_, 0, 0, 1, 1, ENGINE_OK},           // left of the canvas
      {4, 0, 9, 3, &tile_, 0, 0, 1, 1, ENGINE_OK},             // right of it
      {0, 0, 3, 3, &tile_, 5, 0, 9, 1, ENGINE_BAD_ARGUMENT},   // no tile left after clamping
      {0, 0, 3, 3, &tile_, 0, 0, -1, 1, ENGINE_BAD_ARGUMENT},
      {0, 0, 3, 3, &tile_, 0, 2, 1, 5, ENGINE_BAD_ARGUMENT},
  };
  for (const FailureCase& c : cases) {
    EXPECT_EQ(FillTiled(&canvas_, c.x1, c.y1, c.x2, c.y2, c.source, c.sx1, c.sy1, c.sx2, c.sy2, 0), 0);
    EXPECT_EQ(EngineGetThreadState()->status, c.status) << c.x1 << " " << c.sx1;
  }
  EXPECT_EQ(FillTiled(&empty, 0, 0, 3, 3, &tile_, 0, 0, 1, 1, 0), 0);
  EXPECT_EQ(EngineGetThreadState()->status, ENGINE_BAD_CANVAS);
  // One canvas serves all the cases, so this catches a pixel drawn by any of them.
  EXPECT_TRUE(Changed(kBackground).empty());
}

}  // namespace
