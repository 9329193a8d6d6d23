/*
 * Scales Setup's 96 DPI lengths to a given DPI; desktop sizes are already pixels and enter the
 * sums unscaled.
 */
#include "setup/page_geometry.h"

#include "shell/dpi_scale.h"

PixelSize BannerSizeForDpi(int32_t dpi) {
  return {ScaleForDpi(kBannerWidth, dpi), ScaleForDpi(kBannerHeight, dpi)};
}

PixelSize BackgroundSizeForDpi(int32_t desktopWidth, int32_t desktopHeight, int32_t dpi) {
  const int32_t overhang = ScaleForDpi(kBackgroundOverhang, dpi);
  return {desktopWidth + overhang, desktopHeight + overhang};
}
