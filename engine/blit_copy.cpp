// Nearest-neighbour copies: the plain copy and the copy with a blend mode.
#include <cstring>

#include "engine/blit.h"
#include "engine/blit_rows.h"
#include "engine/blit_setup.h"
#include "engine/limits.h"
#include "engine/pixel_math.h"

namespace {

constexpr uint32_t kMaxTransparency = 255;

// Combines destination pixel p with source pixel s. The position x, y matters only to the checker
// preview, which ignores p and blends s over the pattern instead. Masking with kCheckerSize - 1
// repeats the pattern, which relies on that size being a power of two.
Colour BlendByMode(uint32_t mode, Colour p, Colour s, int32_t x, int32_t y) {
  switch (mode) {
    case kBlitBehind:
      return BehindValue(p, s);
    case kBlitAverage:
      return AverageValue(p, s);
    case kBlitColourOnly:
      return (s & kColourBytes) | (p & kTransparencyByte);
    case kBlitCheckerPreview:
      return OverValue(CheckerPattern[(y & (kCheckerSize - 1)) * kCheckerSize + (x & (kCheckerSize - 1))], s);
    case kBlitAddTransparency: {
      // The sum is capped before the shift: 200 + 100 gives 300, stored as 255. Uncapped, the
      // ninth bit would be shifted out and leave 44.
      const uint32_t t = TransparencyOf(p) + TransparencyOf(s);
      return (s & kColourBytes) | ((t < kMaxTransparency ? t : kMaxTransparency) << 24);
    }
    default:
      return OverValue(p, s);
  }
}

// Runs over every visible row: with `runs` (same widths) each row is one call of
// run(destination pixels, source pixels, count); otherwise each pixel is one call of
// pixel(destination pixel, source pixel, x, y) with the stepped source column.
template <typename Run, typename Pixel>
void CopyRows(const BlitJob& job, bool runs, Run run, Pixel pixel) {
  // Clipping on the left must not shift the image, so stepping starts from the unclipped edge d1:
  // with d1 = -2 and left = 0, `first` is 2.
  const int64_t first = job.left - job.x.d1;  // offset of the first visible column
  const size_t count = static_cast<size_t>(job.right - job.left + 1);
  for (int32_t y = job.top; y <= job.bottom; ++y) {
    int64_t sy;
    // A row for which no source row is found is skipped, leaving the destination's pixels as they
    // were.
    if (!BlitSourceRow(job, y, &sy)) continue;
    Colour* d = CanvasRow(job.destination, y);
    const Colour* s = SourceRowPointer(job.source, sy);
    if (runs) {
      run(d + job.left, s + job.x.s1 + first, count);
      continue;
    }
    // `at` is a fixed-point source offset with k fraction bits, advanced by m per column. With a
    // step of 1.5, columns 0 to 3 read offsets 0, 1, 3 and 4; with `first` = 2 the walk begins at
    // offset 3, as it would unclipped.
    int64_t at = first * job.x.m;
    for (int32_t x = job.left; x <= job.right; ++x, at += job.x.m) pixel(&d[x], s[job.x.s1 + (at >> job.x.k)], x, y);
  }
}

}  // namespace

int BlitCopy(Canvas* destination, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Canvas* source,
             int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags) {
  BlitJob job;
  if (!BlitBegin(&job, destination, x1, y1, x2, y2, source, sx1, sy1, sx2, sy2, flags)) return 0;
  const int result = BlitHasColumns(job) || !job.clippedAway ? 1 : 0;
  if (BlitHasColumns(job)) {
    CopyRows(
        job, job.x.span == job.x.n,
        [](Colour* d, const Colour* s, size_t count) { std::memmove(d, s, count * sizeof(Colour)); },
        [](Colour* d, Colour s, int32_t, int32_t) { *d = s; });
  }
  // Each path after a successful BlitBegin must come through here; a failed one returns without
  // it.
  BlitEnd(&job);
  return result;
}

int BlitBlend(Canvas* destination, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Canvas* source,
              int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags) {
  BlitJob job;
  if (!BlitBegin(&job, destination, x1, y1, x2, y2, source, sx1, sy1, sx2, sy2, flags)) return 0;
  if (BlitHasColumns(job)) {
    const uint32_t mode = flags & kBlitModeMask;
    // Modes above kBlitAddTransparency count as over, matching the default case of BlendByMode.
    // Only over has a whole-row routine, so the other modes go pixel by pixel even at equal
    // widths.
    const bool over = mode == kBlitOver || mode > kBlitAddTransparency;
    CopyRows(
        job, over && job.x.span == job.x.n, BlendRowOver,
        [mode](Colour* d, Colour s, int32_t x, int32_t y) { *d = BlendByMode(mode, *d, s, x, y); });
  }
  BlitEnd(&job);
  return 1;
}
