// Setup's pixel lengths at 96, 120, 144 and 192 DPI, and the background picture's placement on
// screens of those DPIs.
#include "setup/page_geometry.h"

#include <gtest/gtest.h>

#include "setup/letterbox.h"
#include "shell/dpi_scale.h"

namespace {

constexpr double kPictureAspect = 1600.0 / 900.0;

struct DpiCase {
  int32_t dpi;
  PixelSize banner;
  int32_t overhang;
};
// 70 x 1.25 = 87.5 rounds away from zero.
const DpiCase kDpis[] = {
    {96, {320, 70}, 1}, {120, {400, 88}, 1}, {144, {480, 105}, 2}, {192, {640, 140}, 2}};

TEST(PageGeometry, BannerAndOverhangScaleFromTheir96DpiSizes) {
  for (const DpiCase& c : kDpis) {
    SCOPED_TRACE(c.dpi);
    const PixelSize banner = BannerSizeForDpi(c.dpi);
    EXPECT_EQ(banner.width, c.banner.width);
    EXPECT_EQ(banner.height, c.banner.height);
    const PixelSize window = BackgroundSizeForDpi(1280, 1024, c.dpi);
    EXPECT_EQ(window.width, 1280 + c.overhang);
    EXPECT_EQ(window.height, 1024 + c.overhang);
  }
}

TEST(PageGeometry, AnUnusableDpiIsTheDesignDpi) {
  for (int32_t dpi : {0, -96, 5000}) {
    EXPECT_EQ(BannerSizeForDpi(dpi).width, kBannerWidth) << dpi;
    EXPECT_EQ(BannerSizeForDpi(dpi).height, kBannerHeight) << dpi;
  }
}

// A 1280 x 1024 screen of 96 DPI at each DPI: the picture and its bars scale with the screen,
// and the bars and the picture still cover every row.
TEST(PageGeometry, LetterboxOfAScaledScreenIsTheScaledLetterbox) {
  const Letterbox design = PlaceLetterbox(1280, 1024, kPictureAspect);
  for (const DpiCase& c : kDpis) {
    SCOPED_TRACE(c.dpi);
    const int32_t width = ScaleForDpi(1280, c.dpi);
    const int32_t height = ScaleForDpi(1024, c.dpi);
    const Letterbox box = PlaceLetterbox(width, height, kPictureAspect);
    EXPECT_EQ(box.pictureTop, ScaleForDpi(design.pictureTop, c.dpi));
    EXPECT_EQ(box.pictureHeight, ScaleForDpi(design.pictureHeight, c.dpi));
    EXPECT_EQ(height - box.pictureTop - box.pictureHeight, box.pictureTop);
  }
}

}  // namespace
