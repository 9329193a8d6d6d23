/*
 * Draws small sources onto small canvases with BlitCopy, BlitBlend and BlitResample and compares
 * the pixels that come out, then checks CanvasResize and CanvasClone in the same way. Where
 * position matters, the source comes from Numbered and holds its own coordinates, so the expected
 * pixel follows from the destination position. MakeCanvas gives a step a fresh destination, while
 * sources from MakeExtra last until the fixture's TearDown. Rectangle corners are inclusive, so 0
 * to 7 is eight columns. The clip rectangle and the checker pattern outlive a single call, so the
 * order of steps matters.
 */
#include "draw_test_support.h"

namespace {

class BlitTest : public DrawTest {
 protected:
  // A source canvas whose pixel x, y holds 0x00yyxx00 + 1, to read back where it came from.
  Canvas* Numbered(int32_t width, int32_t height) {
    Canvas* c = MakeExtra(width, height);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) PixelRow(c, y)[x] = Tag(x, y);
    }
    return c;
  }
  // Tag(3, 2) is 0x00020301. The low 1 keeps a pixel copied from (0, 0) apart from a destination
  // cleared to 0, and x must stay below 256 or it runs into the bits of y.
  static Colour Tag(int32_t x, int32_t y) { return static_cast<Colour>((y << 16) | (x << 8) | 1); }
};

TEST_F(BlitTest, NearestNeighbourStepping) {
  Canvas* four = Numbered(4, 1);
  MakeCanvas(8, 1, 0);
  // Eight columns from four step half a source column at a time, so columns 4 and 5 both read
  // source column 2.
  EXPECT_EQ(BlitCopy(&canvas_, 0, 0, 7, 0, four, 0, 0, 3, 0, 0), 1);
  for (int32_t x = 0; x < 8; ++x) EXPECT_EQ(At(x, 0), Tag(x / 2, 0)) << x;

  Canvas* eight = Numbered(8, 1);
  MakeCanvas(4, 1, 0);
  // Shrinking picks columns 0, 2, 4 and 6 and drops the rest without averaging.
  BlitCopy(&canvas_, 0, 0, 3, 0, eight, 0, 0, 7, 0, 0);
  for (int32_t x = 0; x < 4; ++x) EXPECT_EQ(At(x, 0), Tag(2 * x, 0)) << x;

  // Columns whose source position is negative are left alone.
  MakeCanvas(6, 1, 0);
  // Source -2 to 3 is six columns, as wide as the destination, so the scale stays 1 and column x
  // reads x - 2.
  BlitCopy(&canvas_, 0, 0, 5, 0, eight, -2, 0, 3, 0, 0);
  EXPECT_EQ(At(0, 0), 0u);
  EXPECT_EQ(At(1, 0), 0u);
  for (int32_t x = 2; x < 6; ++x) EXPECT_EQ(At(x, 0), Tag(x - 2, 0)) << x;
}

TEST_F(BlitTest, ClipsToBothCanvasesAndTheClipRectangle) {
  Canvas* source = Numbered(10, 10);
  MakeCanvas(8, 8, 0);
  // Both rectangles are 10 x 10, so nothing is scaled. The top three rows fall above the canvas,
  // so pixel (5, 0) must read source (0, 3), not (0, 0).
  EXPECT_EQ(BlitCopy(&canvas_, 5, -3, 14, 6, source, 0, 0, 9, 9, 0), 1);
  for (int32_t y = 0; y < 8; ++y) {
    for (int32_t x = 0; x < 8; ++x) {
      const bool copied = x >= 5 && y <= 6;
      EXPECT_EQ(At(x, y), copied ? Tag(x - 5, y + 3) : 0u) << x << "," << y;
    }
  }
  // Source rectangles reaching past the source: rows and columns past its edge stay untouched.
  MakeCanvas(8, 8, 0);
  // The source ends at column 9, so only destination columns 0 to 3 have something to read: 6 + 3
  // = 9 is the last one.
  BlitCopy(&canvas_, 0, 0, 7, 7, source, 6, 6, 13, 13, 0);
  EXPECT_EQ(At(3, 3), Tag(9, 9));
  EXPECT_EQ(At(4, 3), 0u);
  EXPECT_EQ(At(3, 4), 0u);

  MakeCanvas(8, 8, 0);
  EngineSetClip(2, 2, 3, 3);
  EXPECT_EQ(BlitCopy(&canvas_, 0, 0, 7, 7, source, 0, 0, 7, 7, CLIP_TO_STATE), 1);
  EXPECT_EQ(Changed(0), (Points{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
  // When the clip rectangle alone removes every column, the copy reports 0.
  EngineSetClip(20, 0, 30, 7);
  EXPECT_EQ(BlitCopy(&canvas_, 0, 0, 7, 7, source, 0, 0, 7, 7, CLIP_TO_STATE), 0);
  // BlitBlend reports 1 for the very arguments that make BlitCopy report 0, so the two results
  // can't be read alike.
  EXPECT_EQ(BlitBlend(&canvas_, 0, 0, 7, 7, source, 0, 0, 7, 7, CLIP_TO_STATE), 1);
  // No visible column without the clip rectangle: the copy ran, nothing changed.
  EXPECT_EQ(BlitCopy(&canvas_, 20, 0, 27, 7, source, 0, 0, 7, 7, 0), 1);
}

TEST_F(BlitTest, Failures) {
  Canvas* source = Numbered(4, 4);
  MakeCanvas(4, 4, 0);
  // A right edge left of the left edge is an error here; the corners are not swapped as DrawFrame
  // swaps them.
  EXPECT_EQ(BlitCopy(&canvas_, 3, 0, 0, 3, source, 0, 0, 3, 3, 0), 0);
  EXPECT_EQ(EngineGetThreadState()->status, ENGINE_BAD_ARGUMENT);
  EXPECT_EQ(BlitBlend(&canvas_, 0, 0, 3, 3, source, 0, 3, 3, 0, 0), 0);
  EXPECT_EQ(BlitResample(&canvas_, 0, 0, 3, 3, source, 4, 0, 9, 3, 0), 0);  // wholly right
  EXPECT_EQ(EngineGetThreadState()->status, ENGINE_BAD_ARGUMENT);
  EXPECT_EQ(BlitCopy(&canvas_, 0, 0, 3, 3, source, -9, 0, -1, 3, 0), 0);  // wholly left
  Canvas empty = {};
  EXPECT_EQ(BlitCopy(&canvas_, 0, 0, 3, 3, &empty, 0, 0, 3, 3, 0), 0);
  EXPECT_EQ(BlitCopy(nullptr, 0, 0, 3, 3, source, 0, 0, 3, 3, 0), 0);
  EXPECT_TRUE(Changed(0).empty());
  // Both canvases are still locked exactly once, so the failing calls left no lock of their own
  // behind.
  EXPECT_EQ(canvas_.lockCount, 1);
  EXPECT_EQ(source->lockCount, 1);
}

TEST_F(BlitTest, FarRectanglesFinishAndStayInside) {
  Canvas* source = Numbered(16, 16);
  MakeCanvas(16, 16, 0);
  // INT32_MIN to INT32_MAX spans 2^32 columns, one more than an unsigned 32-bit width can hold, so
  // sizes and steps need wider arithmetic.
  EXPECT_EQ(BlitCopy(&canvas_, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, source, 0, 0, 15, 15, 0), 1);
  EXPECT_EQ(BlitBlend(&canvas_, -5, -5, 20, 20, source, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0), 1);
  EXPECT_EQ(BlitResample(&canvas_, INT32_MIN, 0, INT32_MAX, 15, source, 0, 0, 15, 15, HIGH_QUALITY), 1);
  EXPECT_EQ(BlitResample(&canvas_, 0, 0, 15, 15, source, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, HIGH_QUALITY), 1);
  EXPECT_EQ(BlitResample(&canvas_, 0, 0, 15, 15, source, -3, -3, 40, 40, 0), 1);
  // The source is the last two columns and rows of the canvas, with no further pixels to the right
  // or below for a filter to read.
  EXPECT_EQ(BlitResample(&canvas_, 0, 0, 15, 0, source, 14, 14, 15, 15, 0), 1);
}

TEST_F(BlitTest, BlendModes) {
  // The top byte is transparency, 0 being opaque. Mode 3 keeps the destination's 0x40 and takes
  // the source's colour; mode 5 does the same but adds the transparencies, 0x40 + 0x90 = 0xd0.
  // Modes 6 and 15 act like mode 0. Mode 4 depends on the checker pattern and has its own test
  // below.
  const Colour p = 0x40806040, s = 0x9020c0e0;
  Canvas* source = MakeExtra(1, 1, s);
  Colour over = p, behind = p, average = p;
  PixelOver(&over, s);
  PixelBehind(&behind, s);
  PixelAverage(&average, s);
  const struct {
    uint32_t mode;
    Colour want;
  } cases[] = {{0, over}, {1, behind}, {2, average}, {3, 0x4020c0e0}, {5, 0xd020c0e0}, {6, over}, {15, over}};
  for (const auto& c : cases) {
    MakeCanvas(1, 1, p);
    EXPECT_EQ(BlitBlend(&canvas_, 0, 0, 0, 0, source, 0, 0, 0, 0, c.mode), 1);
    EXPECT_EQ(At(0, 0), c.want) << c.mode;
  }
  // Mode 5 saturates the transparency sum.
  Canvas* clear = MakeExtra(1, 1, 0xf0010203);
  MakeCanvas(1, 1, 0x40000000);
  BlitBlend(&canvas_, 0, 0, 0, 0, clear, 0, 0, 0, 0, 5);
  // 0x40 + 0xf0 is 0x130, which is held at 0xff instead of wrapping to 0x30.
  EXPECT_EQ(At(0, 0), 0xff010203u);
}

TEST_F(BlitTest, CheckerPreviewShowsSourceOrPattern) {
  SetCheckerPattern(0x00ebebf5, 0x009391bf);
  Canvas* opaque = MakeExtra(20, 20, 0x00102030);
  Canvas* clear = MakeExtra(20, 20, 0xff102030);
  MakeCanvas(20, 20, 0x00777777);
  BlitBlend(&canvas_, 0, 0, 19, 19, opaque, 0, 0, 19, 19, 4);
  // Asking for changes against the source's own colour turns the check round: an empty list means
  // every pixel now holds it.
  EXPECT_TRUE(Changed(0x00102030).empty());
  BlitBlend(&canvas_, 0, 0, 19, 19, clear, 0, 0, 19, 19, 4);
  for (int32_t y = 0; y < 20; ++y) {
    // The pattern is a 16 x 16 tile that repeats, so pixel (17, 3) shows entry 3 * 16 + 1 = 49.
    for (int32_t x = 0; x < 20; ++x) EXPECT_EQ(At(x, y), CheckerPattern[(y % 16) * 16 + x % 16]);
  }
  // The pattern is shared state, so later tests would otherwise draw with this test's colours.
  SetCheckerPattern(0x00ffffff, 0);
}

TEST_F(BlitTest, BlendRowsAgreeOnBothPaths) {
  if (!HasVectorPath()) GTEST_SKIP() << "no vector path on this processor";
  TestRandom random(8);
  Canvas* source = MakeExtra(37, 9);
  FillRandomPixels(source, &random);
  for (uint32_t mode = 0; mode < 6; ++mode) {
    std::vector<Colour> results[2];
    for (int32_t level : {0, 2}) {
      ScopedCpuLevel override(level);
      // Restarting the stream from the same seed gives both levels the same background; without
      // that the results could not be compared.
      TestRandom background(3);
      MakeCanvas(40, 12);
      FillRandomPixels(&canvas_, &background);
      BlitBlend(&canvas_, 1, 2, 37, 10, source, 0, 0, 36, 8, mode);
      BlitBlend(&canvas_, 0, 0, 39, 5, source, 3, 1, 20, 8, mode);  // scaled
      results[level / 2] = CopyPixels(&canvas_);
    }
    EXPECT_EQ(results[0], results[1]) << mode;
  }
  // The same-width rows at level 0 are PixelOver pixel by pixel.
  ScopedCpuLevel plain(0);
  TestRandom background(3);
  MakeCanvas(40, 12);
  FillRandomPixels(&canvas_, &background);
  std::vector<Colour> expected = CopyPixels(&canvas_);
  for (int32_t y = 0; y < 9; ++y) {
    // Source (0, 0) lands on (1, 2), which is index 2 * 40 + 1 = 81 in the 40-wide copy.
    for (int32_t x = 0; x < 37; ++x) PixelOver(&expected[(y + 2) * 40 + x + 1], PixelRow(source, y)[x]);
  }
  BlitBlend(&canvas_, 1, 2, 37, 10, source, 0, 0, 36, 8, 0);
  EXPECT_EQ(CopyPixels(&canvas_), expected);
}

TEST_F(BlitTest, ResizeAndClone) {
  TestRandom random(4);
  MakeCanvas(6, 4);
  FillRandomPixels(&canvas_, &random);
  const std::vector<Colour> before = CopyPixels(&canvas_);
  // An unchanged size keeps the pixels even in discard mode.
  EXPECT_EQ(CanvasResize(&canvas_, 6, 4, kResizeDiscard), 1);
  EXPECT_EQ(CopyPixels(&canvas_), before);

  Canvas copy = {};
  EXPECT_EQ(CanvasClone(&copy, &canvas_), 1);
  // The pixels are read through the lock, so a null result has to end the test here. CanvasLock is
  // called again after a resize for the same reason.
  ASSERT_NE(CanvasLock(&copy, 0), nullptr);
  EXPECT_EQ(CopyPixels(&copy), before);
  EXPECT_EQ(CanvasResize(&copy, 12, 4, kResizeNearest), 1);
  ASSERT_NE(CanvasLock(&copy, 0), nullptr);
  EXPECT_EQ(copy.width, 12);
  // Doubling the width repeats each column: x = 7 reads column 3 of row 3, before[21].
  for (int32_t x = 0; x < 12; ++x) EXPECT_EQ(PixelRow(&copy, 3)[x], before[3 * 6 + x / 2]);
  EXPECT_EQ(CanvasResize(&copy, 3, 2, kResizeResample), 1);
  EXPECT_EQ(CanvasResize(&copy, 7, 5, kResizeResampleHighQuality), 1);
  // Widths stop at 32768. The call still resizes, but says so with a code other than 1, and that
  // code differs between the resampling and discard modes.
  EXPECT_EQ(CanvasResize(&copy, 40000, 10, kResizeResample), kResizeSmaller);
  EXPECT_EQ(copy.width, 32768);
  EXPECT_EQ(CanvasResize(&copy, 40000, 20, kResizeDiscard), kCanvasCreatedSmaller);
  EXPECT_EQ(CanvasResize(&copy, 5, 5, kResizeDiscard), 1);
  ASSERT_NE(CanvasLock(&copy, 0), nullptr);
  EXPECT_EQ(PixelRow(&copy, 4)[4], 0u);  // the picture is gone
  EXPECT_EQ(CanvasResize(&copy, 0, 5, kResizeResample), 0);
  EXPECT_EQ(CanvasResize(nullptr, 5, 5, kResizeResample), 0);
  EXPECT_EQ(CanvasClone(&copy, &copy), 1);
  EXPECT_EQ(CanvasClone(&copy, nullptr), 0);
  CanvasDestroy(&copy);
  // An empty record is simply created.
  EXPECT_EQ(CanvasResize(&copy, 3, 3, kResizeResample), 1);
  EXPECT_EQ(copy.width, 3);
  CanvasDestroy(&copy);
}

}  // namespace
