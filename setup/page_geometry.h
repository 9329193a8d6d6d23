// Setup's own pixel lengths, written for 96 DPI and scaled to a window's DPI by the suite's one
// rule (shell/dpi_scale.h). The pages' templates are in dialog units, which follow the dialog
// font and so the DPI by themselves; these are the lengths that do not.
#pragma once

#include <cstdint>

constexpr int32_t kBannerWidth = 320;  // bitmap 113, the banner at the top of every page
constexpr int32_t kBannerHeight = 70;
constexpr int32_t kBackgroundOverhang = 1;  // the background window beyond the desktop, each way

struct PixelSize {
  int32_t width;
  int32_t height;
};

// The banner bitmap's size at dpi: 320 x 70 at 96 DPI, 480 x 105 at 144.
PixelSize BannerSizeForDpi(int32_t dpi);

// The background window's size over a desktop of desktopWidth x desktopHeight pixels at dpi:
// the desktop's size and the overhang on each of its sides.
PixelSize BackgroundSizeForDpi(int32_t desktopWidth, int32_t desktopHeight, int32_t dpi);
