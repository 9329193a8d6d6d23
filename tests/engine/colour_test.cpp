/*
 * Holds the pixel blends, colour interpolation, the red and blue swap and the span functions to
 * exact expected values. Hand-worked cases pin the blends and their rounding, then long random
 * runs compare the packed code with the per-channel formulas in reference. The span tests run at
 * CPU level 0 and at the detected level and expect the same pixels from both. In a Colour the top
 * byte is transparency: 0 is opaque and 0xff is clear.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "tests/engine/engine_test_support.h"

namespace {

struct BlendCase {
  const char* name;
  void (*blend)(Colour* pixel, Colour colour);
  Colour pixel, colour, expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BlendCase; a failing case then shows its name rather than its raw bytes.
void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class PixelBlendValueTest : public ::testing::TestWithParam<BlendCase> {};
TEST_P(PixelBlendValueTest, Value) {
  Colour p = GetParam().pixel;
  GetParam().blend(&p, GetParam().colour);
  EXPECT_EQ(p, GetParam().expected) << std::hex << p;
}

INSTANTIATE_TEST_SUITE_P(
    Over, PixelBlendValueTest,
    ::testing::Values(BlendCase{"half red on white", PixelOver, 0x00ffffff, 0x80ff0000, 0x00ff8080},
                      BlendCase{"clear colour changes nothing", PixelOver, 0x12345678, 0xff00ff00, 0x12345678},
                      BlendCase{"opaque colour replaces", PixelOver, 0x80345678, 0x00abcdef, 0x00abcdef},
                      // transparencies multiply: 0x80 weighs 129, 0x40 x 129 / 256 = 32
                      BlendCase{"transparency product", PixelOver, 0x40000000, 0x80000000, 0x20000000},
                      // w(127) = 127: 255 x 129 / 256 = 128 and 255 x 127 / 256 = 126
                      BlendCase{"weight 127", PixelOver, 0x00000000, 0x7fffffff, 0x00808080},
                      BlendCase{"weight 127 over white", PixelOver, 0x00ffffff, 0x7f000000, 0x007e7e7e}));

INSTANTIATE_TEST_SUITE_P(
    Behind, PixelBlendValueTest,
    ::testing::Values(BlendCase{"opaque pixel unchanged", PixelBehind, 0x00123456, 0x00ffffff, 0x00123456},
                      BlendCase{"clear pixel becomes colour", PixelBehind, 0xff123456, 0x40ffffff, 0x40ffffff},
                      // w = 256 - 129 = 127: blue 0 + floor((255 - 0) x 127 / 256) = 126,
                      // transparency 0x40 - ceil(0x40 x 127 / 256) = 64 - 32 = 32
                      BlendCase{"half clear pixel", PixelBehind, 0x800000ff, 0x40000000, 0x2000007e},
                      // negative differences floor: 255 + floor(-255 x 127 / 256) = 128
                      BlendCase{"darker pixel", PixelBehind, 0x80000000, 0x000000ff, 0x00000080}));

// In the last case the transparency is 255 + floor((0 - 255) x 128 / 256) = 255 - 128 = 127, so it
// comes out as 0x7f and not 0x80.
INSTANTIATE_TEST_SUITE_P(
    Average, PixelBlendValueTest,
    ::testing::Values(BlendCase{"both opaque: colour", PixelAverage, 0x00123456, 0x00abcdef, 0x00abcdef},
                      BlendCase{"both clear: pixel", PixelAverage, 0xff123456, 0xffabcdef, 0xff123456},
                      // w = (256 + 0) / 2 = 128: 0 + floor(255 x 128 / 256) = 127, transparency 0
                      BlendCase{"clear over opaque", PixelAverage, 0xff0000ff, 0x00000000, 0x0000007f},
                      // w = (0 + 256) / 2 = 128: the pixel's transparency is taken as 0
                      BlendCase{"opaque under clear", PixelAverage, 0x000000ff, 0xff000000, 0x7f00007f}));

// The packed implementations against the literal per-channel formulas on random pairs.
TEST(PixelBlendTest, MatchesPerChannelFormulas) {
  TestRandom random(7);
  for (int i = 0; i < 200000; ++i) {
    const Colour p = random.AnyColour(), c = random.AnyColour();
    // Each blend overwrites its pixel, so each gets its own copy and p stays as the input for the
    // reference and the failure message.
    Colour over = p, behind = p, average = p;
    PixelOver(&over, c);
    PixelBehind(&behind, c);
    PixelAverage(&average, c);
    ASSERT_EQ(over, reference::Over(p, c)) << std::hex << p << " " << c;
    ASSERT_EQ(behind, reference::Behind(p, c)) << std::hex << p << " " << c;
    ASSERT_EQ(average, reference::Average(p, c)) << std::hex << p << " " << c;
  }
}

TEST(ColourLerpTest, EndsAndMiddle) {
  const Colour a = 0x80ff4020, b = 0x10002040;
  EXPECT_EQ(ColourLerp(a, b, 0), b);
  EXPECT_EQ(ColourLerp(a, b, 256), a);
  // per channel b + floor((a - b) x 128 / 256), including negative differences
  EXPECT_EQ(ColourLerp(a, b, 128), 0x487f3030u);
  // 255 + floor(-255 x 1 / 256) = 255 - 1 = 254 in each colour channel; a division that truncates
  // towards zero would leave 255.
  EXPECT_EQ(ColourLerp(0x00000000, 0x00ffffff, 1), 0x00fefefeu);
}

TEST(ColourLerpTest, MatchesPerChannelFormulaForEveryFraction) {
  TestRandom random(11);
  // Fractions outside 0 to 256 extrapolate, and each channel keeps only its low 8 bits: with a =
  // 255, b = 0 and f = 512 a channel is 510, kept as 254.
  for (int f = -300; f <= 600; ++f) {
    for (int i = 0; i < 50; ++i) {
      const Colour a = random.Next(), b = random.Next();
      ASSERT_EQ(ColourLerp(a, b, f), reference::Lerp(a, b, f)) << f;
    }
  }
}

TEST(ColourSwapRBTest, ExchangesRedAndBlueOnly) {
  EXPECT_EQ(ColourSwapRB(0x11223344), 0x11443322u);
  EXPECT_EQ(ColourSwapRB(ColourSwapRB(0xa1b2c3d4)), 0xa1b2c3d4u);
}

class SpanTest : public CanvasTest {};

TEST_F(SpanTest, SpansCoverBothEndsAndNothingWhenReversed) {
  // The list is built before the first override, so DetectedCpuLevel does not read back a forced
  // 0.
  for (int32_t level : {0, DetectedCpuLevel()}) {
    ScopedCpuLevel scoped(level);
    MakeCanvas(100, 1, 0x00102030);
    FillSpan(Row(0), 3, 70, 0x00abcdef);
    // Both reversed spans lie inside columns 72 to 99, so a stray white pixel would still change
    // the half-transparent red blended over it.
    FillSpan(Row(0), 80, 79, 0x00ffffff);
    BlendSpan(Row(0), 90, 89, 0x00ffffff);
    BlendSpan(Row(0), 72, 99, 0x80ff0000);
    for (int32_t x = 0; x < 100; ++x) {
      Colour expected = 0x00102030;
      if (x >= 3 && x <= 70) expected = 0x00abcdef;
      if (x >= 72) expected = reference::Over(0x00102030, 0x80ff0000);
      ASSERT_EQ(At(x, 0), expected) << "level " << level << " x " << x;
    }
  }
}

// Unaligned starts and lengths around the vector widths and the streaming threshold.
TEST_F(SpanTest, EveryStartAndLength) {
  TestRandom random(3);
  for (int32_t level : {0, DetectedCpuLevel()}) {
    ScopedCpuLevel scoped(level);
    MakeCanvas(80, 1);
    // The furthest end is 7 + 69 - 1 = 75, so columns 76 to 79 are never inside a span and reveal
    // writes past the end.
    for (int32_t start = 0; start < 8; ++start) {
      for (int32_t length = 1; length < 70; ++length) {
        FillRandomPixels(&canvas_, &random);
        const std::vector<Colour> before = CopyPixels(&canvas_);
        const Colour colour = random.AnyColour();
        // Odd lengths blend and even ones fill, so each function sees every second length at each
        // start.
        const bool blend = (length & 1) != 0;
        if (blend) {
          BlendSpan(Row(0), start, start + length - 1, colour);
        } else {
          FillSpan(Row(0), start, start + length - 1, colour);
        }
        for (int32_t x = 0; x < 80; ++x) {
          Colour expected = before[x];
          if (x >= start && x < start + length) expected = blend ? reference::Over(before[x], colour) : colour;
          ASSERT_EQ(At(x, 0), expected) << "level " << level << " start " << start << " length " << length;
        }
      }
    }
  }
}

}  // namespace
