#include "shell/dpi_scale.h"

#include <limits>

namespace {

constexpr int32_t kLeastDpi = 24;
constexpr int32_t kGreatestDpi = 1920;

}  // namespace

int32_t UsableDpi(int32_t dpi) {
  return dpi >= kLeastDpi && dpi <= kGreatestDpi ? dpi : kDesignDpi;
}

int32_t ScaleForDpi(int32_t value, int32_t dpi) {
  dpi = UsableDpi(dpi);
  if (dpi == kDesignDpi) return value;
  const int64_t product = static_cast<int64_t>(value) * dpi;
  const int64_t half = kDesignDpi / 2;
  const int64_t rounded =
      product >= 0 ? (product + half) / kDesignDpi : -((-product + half) / kDesignDpi);
  if (rounded > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (rounded < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

int32_t ScaleFontHeightForDpi(int32_t height, int32_t dpi) { return ScaleForDpi(height, dpi); }

DpiRect ScaleRectForDpi(const DpiRect& rect, int32_t dpi) {
  return {ScaleForDpi(rect.left, dpi), ScaleForDpi(rect.top, dpi), ScaleForDpi(rect.right, dpi),
          ScaleForDpi(rect.bottom, dpi)};
}
