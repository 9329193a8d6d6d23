#include "shell/shell_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(StatusLayout, ProgressBarShowsOnlyFrom1To99) {
  EXPECT_FALSE(ProgressVisible(0));
  EXPECT_TRUE(ProgressVisible(1));
  EXPECT_TRUE(ProgressVisible(99));
  EXPECT_FALSE(ProgressVisible(100));
  EXPECT_FALSE(ProgressVisible(-5));
}

TEST(StatusLayout, ProgressDoneWidthRoundsToNearest) {
  // The bar's full length is the width less 168, here 332. One percent of it is 3.32, which rounds
  // to 3.
  EXPECT_EQ(ProgressDoneWidth(1, 500), (500 - 168 + 50) / 100);
  EXPECT_EQ(ProgressDoneWidth(1, 500), 3);
  EXPECT_EQ(ProgressDoneWidth(99, 500), (99 * 332 + 50) / 100);
  EXPECT_EQ(ProgressDoneWidth(50, 368), 100);
  // At a width of 168 no length is left for the bar.
  EXPECT_EQ(ProgressDoneWidth(50, 168), 0);
}

TEST(StatusLayout, TextIsCentredWithAMinimumLeftEdge) {
  // 262 pixels remain to be shared, so the text starts at 131 + 12 = 143.
  EXPECT_EQ(StatusTextLeft(500, 100), (500 - 100 - 138) / 2 + 12);
  // The centred position would lie left of 12 here, so the minimum applies. At 241 the spare 3
  // pixels halve to 1 and give 13.
  EXPECT_EQ(StatusTextLeft(200, 100), 12);
  EXPECT_EQ(StatusTextLeft(239, 100), 12);
  EXPECT_EQ(StatusTextLeft(241, 100), 13);
}

TEST(StatusLayout, BackBufferKeptWithin32PixelsOfSlack) {
  // A buffer fits when it is no smaller than the bar and at most 32 larger, in each direction: 532
  // - 500 and 56 - 24 are both exactly 32.
  EXPECT_TRUE(BackBufferFits(532, 56, 500, 24));
  EXPECT_TRUE(BackBufferFits(532, 56, 520, 24));  // grown by 20: kept
  EXPECT_FALSE(BackBufferFits(532, 56, 540, 24)); // grown by 40: too small
  EXPECT_TRUE(BackBufferFits(532, 56, 500, 50));
  EXPECT_FALSE(BackBufferFits(532, 56, 499, 24)); // more than 32 larger
  EXPECT_FALSE(BackBufferFits(532, 56, 500, 23));
}

constexpr int32_t kScreenWidth = 1280;
constexpr int32_t kScreenHeight = 1024;

TEST(BubbleLayout, OneLineTipRightOfAndBelowTheCursor) {
  int32_t xGap = kBubbleInitialGap;
  int32_t yGap = kBubbleInitialGap;
  BubblePlacement placement;
  PlaceBubble(100, 200, kScreenWidth, kScreenHeight, 120, 15, false, &xGap, &yGap, &placement);
  // The tip starts 24 from the cursor each way, and its box adds 12 to the text width and 6 to the
  // height. The gaps then become 30 for the next call.
  EXPECT_EQ(placement.x, 124);
  EXPECT_EQ(placement.y, 224);
  EXPECT_EQ(placement.width, 132);
  EXPECT_EQ(placement.height, 21);
  EXPECT_EQ(xGap, 30);
  EXPECT_EQ(yGap, 30);
}

TEST(BubbleLayout, TwoLineTipNearTheBottomGoesAboveByOneLine) {
  int32_t xGap = kBubbleInitialGap;
  int32_t yGap = kBubbleInitialGap;
  BubblePlacement placement;
  PlaceBubble(100, 1000, kScreenWidth, kScreenHeight, 120, 15, true, &xGap, &yGap, &placement);
  // Two lines count in the height, 2 x 15 + 6, but the tip rises by only one line and 30 pixels.
  // The stored gap of 48 serves the next decision, not this position.
  EXPECT_EQ(placement.y, 1000 - 15 - 30);
  EXPECT_EQ(placement.height, 36);
  EXPECT_EQ(yGap, 48);
}

// Moving right: the tip flips to the left when less than the gap remains, and comes back only
// with 48 pixels of room.
TEST(BubbleLayout, HorizontalFlipIsSticky) {
  const int32_t lineWidth = 200;
  // Both gaps carry over from call to call. They are the memory that makes the flip sticky.
  int32_t xGap = kBubbleInitialGap;
  int32_t yGap = kBubbleInitialGap;
  BubblePlacement placement;
  // Before any tip the gap is 24: 1280 - 200 - 24 = 1056.
  PlaceBubble(1055, 300, kScreenWidth, kScreenHeight, lineWidth, 15, false, &xGap, &yGap,
              &placement);
  EXPECT_EQ(placement.x, 1079);
  EXPECT_EQ(xGap, 30);
  // Now 30: 1050 is the limit, so 1051 flips although it is below the first limit.
  PlaceBubble(1051, 300, kScreenWidth, kScreenHeight, lineWidth, 15, false, &xGap, &yGap,
              &placement);
  EXPECT_EQ(placement.x, 1051 - 200 - 30);
  EXPECT_EQ(xGap, 48);
  // On the left it needs cx < 1280 - 200 - 48 = 1032 to come back.
  PlaceBubble(1040, 300, kScreenWidth, kScreenHeight, lineWidth, 15, false, &xGap, &yGap,
              &placement);
  // 1040 is left of the 1050 that made it flip, but not below 1032, so the tip stays on the left.
  EXPECT_EQ(placement.x, 1040 - 230);
  PlaceBubble(1031, 300, kScreenWidth, kScreenHeight, lineWidth, 15, false, &xGap, &yGap,
              &placement);
  // Back on the right, the distance from the cursor is 24 again, although the stored gap is 30.
  EXPECT_EQ(placement.x, 1055);
  EXPECT_EQ(xGap, 30);
}

TEST(BubbleLayout, VerticalFlipIsSticky) {
  int32_t xGap = kBubbleInitialGap;
  int32_t yGap = kBubbleInitialGap;
  BubblePlacement placement;
  // One line of 20: below while cy < 1024 - 20 - gap.
  PlaceBubble(10, 979, kScreenWidth, kScreenHeight, 50, 20, false, &xGap, &yGap, &placement);
  // The first limit is 1024 - 20 - 24 = 980, so 979 still goes below.
  EXPECT_EQ(placement.y, 1003);
  // The gap is now 30 and the limit 974, so 975 flips above. From there the limit is 956: 960
  // stays above and 955 returns below.
  PlaceBubble(10, 975, kScreenWidth, kScreenHeight, 50, 20, false, &xGap, &yGap, &placement);
  EXPECT_EQ(placement.y, 975 - 50);
  PlaceBubble(10, 960, kScreenWidth, kScreenHeight, 50, 20, false, &xGap, &yGap, &placement);
  EXPECT_EQ(placement.y, 910);
  PlaceBubble(10, 955, kScreenWidth, kScreenHeight, 50, 20, false, &xGap, &yGap, &placement);
  EXPECT_EQ(placement.y, 979);
}

TEST(BubbleLayout, BufferGrowsByAQuarterAndStaysUntilHalfAgainTooBig) {
  int32_t bufferWidth;
  int32_t bufferHeight;
  BubbleBufferSize(100, 21, &bufferWidth, &bufferHeight);
  // A quarter more than 100 is 125, and 26.25 is cut to 26.
  EXPECT_EQ(bufferWidth, 125);
  EXPECT_EQ(bufferHeight, 26);
  EXPECT_TRUE(BubbleBufferFits(125, 26, 100, 21));
  // Half again of 84 is 126 and of 18 is 27, both still no smaller than the buffer.
  EXPECT_TRUE(BubbleBufferFits(125, 26, 84, 18));
  EXPECT_FALSE(BubbleBufferFits(125, 26, 83, 21));  // (6 x 83) >> 2 = 124
  EXPECT_FALSE(BubbleBufferFits(125, 26, 126, 21));
  EXPECT_FALSE(BubbleBufferFits(125, 26, 100, 27));
}

TEST(BubbleLayout, ShowsTwoSecondsThenFadesToHiddenAt2500) {
  // A tip shown while the timer runs at its slow period.
  int32_t age = 0;
  int32_t period = 100;
  std::vector<int32_t> fade;
  int ticks = 0;
  // Each step adds the period to the age. Steps of 100 lead to 2000, then steps of 25 lead to
  // 2500, where the tip is hidden.
  for (;;) {
    BubbleTick tick = BubbleTimerStep(&age, period);
    ++ticks;
    if (tick.hidden) break;
    if (age < 2000) {
      EXPECT_EQ(tick.opacity, 232);
      EXPECT_EQ(tick.nextPeriod, 100);
    } else {
      EXPECT_EQ(tick.nextPeriod, 25);
      fade.push_back(tick.opacity);
    }
    period = tick.nextPeriod;
    // Stops the loop if the tip never becomes hidden.
    ASSERT_LT(ticks, 1000);
  }
  EXPECT_EQ(age, 2500);
  // The ages 2000 to 2475 give 20 values. Opacity falls in proportion to the time left, cut to a
  // whole number: 232 x 475 / 500 gives 220, and 232 x 25 / 500 gives 11.
  ASSERT_EQ(fade.size(), 20u);
  EXPECT_EQ(fade.front(), 232);
  EXPECT_EQ(fade[1], 220);
  EXPECT_EQ(fade[2], 208);
  EXPECT_EQ(fade.back(), 11);
}

TEST(BubbleLayout, ClearedTipStaysHidden) {
  // This age marks a tip with nothing to show. Timer steps leave it unchanged, so the tip cannot
  // fade back in by itself.
  int32_t age = kBubbleClearedAge;
  for (int i = 0; i < 5; ++i) {
    BubbleTick tick = BubbleTimerStep(&age, 100);
    EXPECT_TRUE(tick.hidden);
    EXPECT_EQ(tick.opacity, 0);
    EXPECT_EQ(tick.nextPeriod, 100);
  }
  EXPECT_EQ(age, kBubbleClearedAge);
}

}  // namespace

namespace {

TEST(WindowPlacement, KeepWithinAreaMovesTheLeastIntoTheArea) {
  struct Case {
    int32_t start, size, areaStart, areaEnd, kept;
  };
  const Case cases[] = {
      {100, 200, 0, 1024, 100},      // inside: unchanged
      {0, 200, 0, 1024, 0},          // touching the start
      {824, 200, 0, 1024, 824},      // touching the end
      {900, 200, 0, 1024, 824},      // past the end: pulled back
      {-50, 200, 0, 1024, 0},        // before the start: pushed on
      {1500, 200, 1024, 2048, 1500}, // on a second monitor to the right
      {1900, 200, 1024, 2048, 1848},
      {1000, 200, 1024, 2048, 1024},
      {-900, 200, -1280, 0, -900},   // a monitor left of the primary one
      {-100, 200, -1280, 0, -200},
      {300, 1200, 0, 1024, 0},       // longer than the area: at its start
      {-300, 1200, 0, 1024, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeepWithinArea(c.start, c.size, c.areaStart, c.areaEnd), c.kept)
        << c.start << " + " << c.size << " in [" << c.areaStart << ", " << c.areaEnd << ")";
  }
}

// The main windows' sizing corner and smallest size scale with the DPI: 16 and 500 at 96,
// 20 and 625 at 120, 24 and 750 at 144, 32 and 1000 at 192; a window of that size at its own
// DPI is left as it is.
TEST(MainWindowLayout, SizingCornerAndSmallestSizeAtEachDpi) {
  struct Case {
    int32_t dpi, corner, least;
  };
  const Case cases[] = {{96, 16, 500}, {120, 20, 625}, {144, 24, 750}, {192, 32, 1000}};
  for (const Case& c : cases) {
    const int32_t right = 1200;
    const int32_t bottom = 900;
    EXPECT_TRUE(InSizingCorner(right - c.corner, bottom - 1, right, bottom, c.dpi)) << c.dpi;
    EXPECT_TRUE(InSizingCorner(right - 1, bottom - c.corner, right, bottom, c.dpi)) << c.dpi;
    EXPECT_FALSE(InSizingCorner(right - c.corner - 1, bottom - 1, right, bottom, c.dpi)) << c.dpi;
    EXPECT_FALSE(InSizingCorner(right - 1, bottom - c.corner - 1, right, bottom, c.dpi)) << c.dpi;
    int32_t left = 100, top = 50, wide = 110, low = 60;  // dragged far inwards
    KeepMinimumSize(&left, &top, &wide, &low, {false, false}, c.dpi);
    EXPECT_EQ(wide - left, c.least) << c.dpi;
    EXPECT_EQ(low - top, c.least) << c.dpi;
    left = 100, top = 50, wide = 100 + c.least, low = 50 + c.least;
    KeepMinimumSize(&left, &top, &wide, &low, {true, true}, c.dpi);
    EXPECT_EQ(left, 100) << c.dpi;
    EXPECT_EQ(top, 50) << c.dpi;
    left = 300, top = 250, wide = 310, low = 260;  // the top-left corner dragged
    KeepMinimumSize(&left, &top, &wide, &low, {true, true}, c.dpi);
    EXPECT_EQ(left, 310 - c.least) << c.dpi;
    EXPECT_EQ(top, 260 - c.least) << c.dpi;
  }
}

}  // namespace
