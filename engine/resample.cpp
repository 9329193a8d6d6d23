// BlitResample: picks the filter from the spans and the flag; equal sizes are plain copies.
#include "engine/resample.h"

#include "engine/blit.h"

ResampleFilter ChooseResampleFilter(int64_t sourceWidth, int64_t width, int64_t sourceHeight,
                                    int64_t height, uint32_t flags) {
  // Both axes must keep or lose size; growth in either one counts as enlarging.
  const bool reducing = sourceWidth >= width && sourceHeight >= height;
  if (!(flags & HIGH_QUALITY)) return reducing ? ResampleFilter::kPairAverage : ResampleFilter::kBilinear;
  // One axis at least halved is enough for the box: 100 to 50 qualifies, while 100 to 60 on both
  // axes stays bicubic.
  if (reducing && (sourceWidth >= 2 * width || sourceHeight >= 2 * height)) return ResampleFilter::kBox;
  return ResampleFilter::kBicubic;
}

int BlitResample(Canvas* destination, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                 Canvas* source, int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags) {
  // The corners are inclusive, hence the added 1, and 64 bits hold the span of any two 32-bit
  // coordinates.
  const int64_t width = static_cast<int64_t>(x2) - x1 + 1, height = static_cast<int64_t>(y2) - y1 + 1;
  const int64_t sourceWidth = static_cast<int64_t>(sx2) - sx1 + 1;
  const int64_t sourceHeight = static_cast<int64_t>(sy2) - sy1 + 1;
  if (width == sourceWidth && height == sourceHeight) {
    return BlitCopy(destination, x1, y1, x2, y2, source, sx1, sy1, sx2, sy2, flags);
  }
  BlitJob job;
  if (!BlitBegin(&job, destination, x1, y1, x2, y2, source, sx1, sy1, sx2, sy2, flags)) return 0;
  // With no visible column the filters are skipped, but the begun job is still ended and the call
  // returns 1.
  if (BlitHasColumns(job)) {
    // The choice uses the requested sizes, not the visible part, so clipping does not change the
    // filter.
    switch (ChooseResampleFilter(sourceWidth, width, sourceHeight, height, flags)) {
      case ResampleFilter::kPairAverage:
        ResamplePairAverage(job);
        break;
      case ResampleFilter::kBox:
        ResampleBox(job);
        break;
      case ResampleFilter::kBilinear:
        ResampleBilinear(job);
        break;
      case ResampleFilter::kBicubic:
        ResampleBicubic(job);
        break;
    }
  }
  BlitEnd(&job);
  return 1;
}
