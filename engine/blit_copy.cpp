// Nearest-neighbour copies: the plain copy and the copy with a blend mode.
#include <cstring>

#include "engine/blit.h"
#include "engine/blit_rows.h"
#include "engine/blit_setup.h"
#include "engine/limits.h"
#include "engine/pixel_math.h"

namespace {

constexpr uint32_t kMaxTransparency = 255;

Colour BlendByMode(uint32_t mode, Colour p, Colour s, int32_t x, int32_t y) {
  switch (mode) {
    case BLIT_BEHIND:
      return BehindValue(p, s);
    case BLIT_AVERAGE:
      return AverageValue(p, s);
    case BLIT_COLOUR_ONLY:
      return (s & kColourBytes) | (p & kTransparencyByte);
    case BLIT_CHECKER_PREVIEW:
      return OverValue(CheckerPattern[(y & (CHECKER_SIZE - 1)) * CHECKER_SIZE + (x & (CHECKER_SIZE - 1))], s);
    case BLIT_ADD_TRANSPARENCY: {
      const uint32_t t = TransparencyOf(p) + TransparencyOf(s);
      return (s & kColourBytes) | ((t < kMaxTransparency ? t : kMaxTransparency) << 24);
    }
    default:
      return OverValue(p, s);
  }
}

// Calls row(destination row, source row, y) for every visible row.
template <typename Row>
void ForEachRow(const BlitJob& job, Row row) {
  for (int32_t y = job.top; y <= job.bottom; ++y) {
    int64_t sy;
    if (!BlitSourceRow(job, y, &sy)) continue;
    row(CanvasRow(job.destination, y), SourceRowPointer(job.source, sy), y);
  }
}

}  // namespace

int BlitCopy(Canvas* destination, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Canvas* source,
             int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags) {
  BlitJob job;
  if (!BlitBegin(&job, destination, x1, y1, x2, y2, source, sx1, sy1, sx2, sy2, flags)) return 0;
  if (!BlitHasColumns(job)) {
    BlitEnd(&job);
    return job.clippedAway ? 0 : 1;
  }
  const int64_t first = job.left - job.x.d1;  // offset of the first visible column
  const size_t count = static_cast<size_t>(job.right - job.left + 1);
  if (job.x.span == job.x.n) {
    const int64_t sourceLeft = job.x.s1 + first;
    ForEachRow(job, [&](Colour* d, const Colour* s, int32_t) {
      std::memmove(d + job.left, s + sourceLeft, count * sizeof(Colour));
    });
  } else {
    ForEachRow(job, [&](Colour* d, const Colour* s, int32_t) {
      int64_t at = first * job.x.m;
      for (int32_t x = job.left; x <= job.right; ++x, at += job.x.m) d[x] = s[job.x.s1 + (at >> job.x.k)];
    });
  }
  BlitEnd(&job);
  return 1;
}

int BlitBlend(Canvas* destination, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Canvas* source,
              int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags) {
  BlitJob job;
  if (!BlitBegin(&job, destination, x1, y1, x2, y2, source, sx1, sy1, sx2, sy2, flags)) return 0;
  if (!BlitHasColumns(job)) {
    BlitEnd(&job);
    return 1;
  }
  const uint32_t mode = flags & BLIT_MODE_MASK;
  const int64_t first = job.left - job.x.d1;
  const size_t count = static_cast<size_t>(job.right - job.left + 1);
  const bool over = mode == BLIT_OVER || mode > BLIT_ADD_TRANSPARENCY;
  if (over && job.x.span == job.x.n) {
    const int64_t sourceLeft = job.x.s1 + first;
    ForEachRow(job, [&](Colour* d, const Colour* s, int32_t) { BlendRowOver(d + job.left, s + sourceLeft, count); });
  } else {
    ForEachRow(job, [&](Colour* d, const Colour* s, int32_t y) {
      int64_t at = first * job.x.m;
      for (int32_t x = job.left; x <= job.right; ++x, at += job.x.m) {
        d[x] = BlendByMode(mode, d[x], s[job.x.s1 + (at >> job.x.k)], x, y);
      }
    });
  }
  BlitEnd(&job);
  return 1;
}
