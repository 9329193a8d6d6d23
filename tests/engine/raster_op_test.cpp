#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/engine_test_support.h"

namespace {

struct OpCase {
  const char* name;
  int32_t operation;
  Colour pixel, colour, expected;
};

void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

// Worked values, the same on both paths.
class RasterOpValueTest : public CanvasTest, public ::testing::WithParamInterface<OpCase> {};

TEST_P(RasterOpValueTest, BothPaths) {
  const OpCase& c = GetParam();
  for (int32_t level : {0, DetectedCpuLevel()}) {
    ScopedCpuLevel scoped(level);
    MakeCanvas(7, 2, c.pixel);
    ASSERT_EQ(FillRectOp(&canvas_, 0, 0, 6, 1, c.colour, c.operation, 0), 1);
    for (int32_t y = 0; y < 2; ++y) {
      for (int32_t x = 0; x < 7; ++x) {
        ASSERT_EQ(At(x, y), c.expected) << "level " << level << " got " << std::hex << At(x, y);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RasterOpValueTest,
    ::testing::Values(
        OpCase{"store", 0, 0x11223344, 0x80abcdef, 0x80abcdef},
        OpCase{"14 stores", 14, 0x11223344, 0x80abcdef, 0x80abcdef},
        OpCase{"unknown stores", 99, 0x11223344, 0x80abcdef, 0x80abcdef},
        OpCase{"negative stores", -1, 0x11223344, 0x80abcdef, 0x80abcdef},
        OpCase{"or", 1, 0x11223344, 0x80000001, 0x91223345},
        OpCase{"and makes opaque", 2, 0xc0ffee11, 0x00ffffff, 0x00ffee11},
        OpCase{"xor", 3, 0xffff0000, 0x0f0f0f0f, 0xf0f00f0f},
        OpCase{"saturating sum", 4, 0x80f01020, 0x90203040, 0xffff4060},
        OpCase{"saturating difference", 5, 0x00303050, 0x00404040, 0x00000010},
        OpCase{"difference in all four bytes", 5, 0x80303050, 0x40404040, 0x40000010},
        OpCase{"sum less white", 6, 0xff80ff10, 0x40c0ff20, 0x4041ff00},
        OpCase{"signed sum", 9, 0xff10f080, 0x30208080, 0x3000f080},
        OpCase{"signed sum: 128 keeps the channel", 9, 0x00123456, 0x00808080, 0x00123456},
        OpCase{"channel offsets, transparency kept", 8, 0x7f000000 | (kRopShiftRed << 16) | 0x0f0f,
               0xffffffff, 0x7f000000 | (((0x0f - kRopShiftGreen) & 0xff) << 8) | ((0x0f - kRopShiftBlue) & 0xff)},
        // red through HSL (0x0080ff) comes back as 0xff0101 (lightness 128 of 24000 is not
        // exact)
        OpCase{"hue of red on red", 10, 0x00ff0000, 0x40ff0000, 0x40ff0101},
        // grey keeps zero saturation whatever the lightness source
        OpCase{"hue of grey", 10, 0x00ffffff, 0x00808080, 0x00ffffff},
        // chroma of red (Cr 255, Cb 84) with the luma of red (76) gives back 0xfe0000
        OpCase{"chroma of red on red", 11, 0x00ff0000, 0x20ff0000, 0x20fe0000},
        // luma of red (76) with the neutral chroma of white
        OpCase{"luma of red on white", 12, 0x00ffffff, 0x00ff0000, 0x004c4c4c},
        OpCase{"luma of white on white", 12, 0x00ffffff, 0x80ffffff, 0x80ffffff}));

// Operations 7 and 13 round differently on the two paths; each path against its own formula.
class RasterOpRoundingTest : public CanvasTest {};

TEST_F(RasterOpRoundingTest, MultiplyAndScreenPerPath) {
  struct PathCase {
    int32_t operation;
    Colour pixel, colour;
    Colour plain, vector;
  };
  // Multiply: 255 counts as 256 on the plain path (255 x 255 -> 255, not 254), and 128 as 129
  // (128 x 255 -> 128, not 127). Screen: 255 - 255 x 255 / 256 gives 0 plain and 1 vector.
  const PathCase cases[] = {
      {kRopMultiply, 0x00ffff80, 0x40ff80ff, 0x40ff8080, 0x40fe7f7f},
      {kRopScreen, 0x00000080, 0x40000080, 0x400000c0, 0x400101c0},
  };
  const bool hasVector = DetectedCpuLevel() >= 2;
  for (const PathCase& c : cases) {
    for (int32_t level : {0, DetectedCpuLevel()}) {
      ScopedCpuLevel scoped(level);
      MakeCanvas(5, 1, c.pixel);
      FillRectOp(&canvas_, 0, 0, 4, 0, c.colour, c.operation, 0);
      const bool vector = level >= 2;
      EXPECT_EQ(At(0, 0), vector ? c.vector : c.plain) << c.operation << std::hex << " got " << At(0, 0);
      EXPECT_EQ(At(4, 0), At(0, 0));
      EXPECT_EQ(At(0, 0), reference::RasterOp(c.pixel, c.colour, c.operation, 0, 0, vector));
    }
    Colour single = c.pixel;
    RasterOpPixel(&single, c.colour, c.operation, 0, 0);
    EXPECT_EQ(single, c.plain);
  }
  if (!hasVector) GTEST_SKIP() << "no vector path on this processor";
}

TEST(ColourSpaceTest, HslOfPrimariesAndGrey) {
  // red: hue 0, lightness (12000 x 17 + 800) / 1600 = 128, saturation 255
  EXPECT_EQ(ColourRgbToHsl(0x00ff0000), 0x000080ffu);
  // green: hue 8000 of 24000 -> 85; blue: 16000 -> 170
  EXPECT_EQ(ColourRgbToHsl(0x0000ff00) >> 16, 85u);
  EXPECT_EQ(ColourRgbToHsl(0x000000ff) >> 16, 170u);
  // grey: hue 16000 -> 170, no saturation; the top byte passes through
  EXPECT_EQ(ColourRgbToHsl(0xab808080), 0xabaa8000u);
  EXPECT_EQ(ColourHslToRgb(0x000080ff), 0x00ff0101u);
  EXPECT_EQ(ColourHslToRgb(0x12aa8000), 0x12808080u);
}

TEST(ColourSpaceTest, YCbCrOfWhiteAndRed) {
  EXPECT_EQ(ColourRgbToYCbCr(0x00ffffff), 0x00ff8080u);
  EXPECT_EQ(ColourRgbToYCbCr(0x55ff0000), 0x554cff54u);
  EXPECT_EQ(ColourYCbCrToRgb(0x00ff8080), 0x00ffffffu);
  EXPECT_EQ(ColourYCbCrToRgb(0x554cff54), 0x55fe0000u);
  // out-of-gamut values clamp
  EXPECT_EQ(ColourYCbCrToRgb(0x0000ff00), 0x00b20000u);
}

TEST(ColourSpaceTest, GreysSurviveBothConversions) {
  for (Colour v = 0; v < 256; ++v) {
    const Colour grey = 0x01000000 | (v << 16) | (v << 8) | v;
    EXPECT_EQ(ColourHslToRgb(ColourRgbToHsl(grey)), grey) << v;
    EXPECT_EQ(ColourYCbCrToRgb(ColourRgbToYCbCr(grey)), grey) << v;
  }
}

class CheckerPreviewTest : public CanvasTest {};

// Operation 15 blends each pixel with the checker pattern at its canvas position, weighted by
// the colour's transparency: opaque shows the pattern, clear keeps the pixel.
TEST_F(CheckerPreviewTest, PatternFollowsCanvasPosition) {
  SetCheckerPattern(0x00ffffff, 0x00000000);
  for (int32_t level : {0, DetectedCpuLevel()}) {
    ScopedCpuLevel scoped(level);
    MakeCanvas(40, 20, 0x80402010);
    FillRectOp(&canvas_, 0, 0, 39, 9, 0x00000000, kRopCheckerPreview, 0);
    FillRectOp(&canvas_, 0, 10, 39, 19, 0xff000000, kRopCheckerPreview, 0);
    FillRectOp(&canvas_, 3, 15, 36, 15, 0x80000000, kRopCheckerPreview, 0);
    for (int32_t y = 0; y < 20; ++y) {
      for (int32_t x = 0; x < 40; ++x) {
        const Colour k = CheckerPattern[(y % 16) * 16 + x % 16];
        Colour expected = y < 10 ? k : 0x80402010;
        if (y == 15 && x >= 3 && x <= 36) expected = reference::RasterOp(0x80402010, 0x80000000, 15, x, y, true);
        ASSERT_EQ(At(x, y), expected) << "level " << level << " at " << x << "," << y;
      }
    }
  }
  SetCheckerPattern(0xffffff, 0);
}

}  // namespace
