/*
 * Checks where PlaceLetterbox puts a picture that spans the full width of a client area. Each test
 * passes a client size and an aspect, then compares the returned top row and height with fixed
 * numbers. The tests share only the aspect constant, and nothing is drawn.
 */
#include "setup/letterbox.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPictureAspect = 1600.0 / 900.0;

TEST(Letterbox, PictureFillsTheWidthBetweenEqualBars) {
  struct Case {
    int width, height;
    int top, pictureHeight;
  };
  // For 1280 x 1024 the height is 1280 / (16 / 9) = 720, which leaves 304 rows, 152 of them above.
  const Case cases[] = {
      {1280, 1024, 152, 720},  // 5:4
      {1024, 768, 96, 576},    // 4:3
      {1600, 900, 0, 900},     // the picture's own size: no bars
      {1920, 1080, 0, 1080},   // 16:9
  };
  for (const Case& c : cases) {
    Letterbox box = PlaceLetterbox(c.width, c.height, kPictureAspect);
    EXPECT_EQ(box.pictureTop, c.top) << c.width << "x" << c.height;
    EXPECT_EQ(box.pictureHeight, c.pictureHeight) << c.width << "x" << c.height;
  }
}

TEST(Letterbox, OddLeftoverRowGoesAboveAndBarsCoverTheRest) {
  // 1280 x 1023: 303 rows left, 152 above, 151 below.
  Letterbox box = PlaceLetterbox(1280, 1023, kPictureAspect);
  EXPECT_EQ(box.pictureTop, 152);
  EXPECT_EQ(1023 - box.pictureTop - box.pictureHeight, 151);
}

TEST(Letterbox, ScreenFlatterThanThePictureCutsTopAndBottom) {
  // 2560 x 1080 (21:9): the picture is 1440 high; (1080 - 1440 + 1) / 2 truncates towards
  // zero, so 179 rows are cut above and 181 below.
  Letterbox box = PlaceLetterbox(2560, 1080, kPictureAspect);
  EXPECT_EQ(box.pictureHeight, 1440);
  EXPECT_EQ(box.pictureTop, -179);
}

TEST(Letterbox, HeightIsTruncatedNotRounded) {
  // 1000 / (16 / 9) = 562.5 -> 562.
  EXPECT_EQ(PlaceLetterbox(1000, 600, kPictureAspect).pictureHeight, 562);
  // 600 - 562 leaves 38 rows; (38 + 1) / 2 truncates to 19.
  EXPECT_EQ(PlaceLetterbox(1000, 600, kPictureAspect).pictureTop, 19);
}

TEST(Letterbox, NoAspectFillsTheClientArea) {
  // Zero cannot serve as a divisor for the height, so it stands for no fixed shape.
  Letterbox box = PlaceLetterbox(800, 600, 0);
  EXPECT_EQ(box.pictureTop, 0);
  EXPECT_EQ(box.pictureHeight, 600);
}

}  // namespace
