/*
 * Turns a destination and a source rectangle into the stepping and bounds that a copy loops over.
 * BlitBegin refreshes and locks both canvases, sets up one axis per direction and trims the
 * columns to source, destination and drawing limits. Rows are trimmed only on the destination
 * side, because BlitSourceRow tests the source row.
 */
#include "engine/blit_setup.h"

#include <algorithm>

#include "engine/limits.h"

namespace {

constexpr int32_t kFirstShift = 11;
constexpr int32_t kLastShift = 24;
constexpr int64_t kStepPrecision = int64_t{1} << 29;  // the span times the step reaches this

// Rounds up only for a not negative and b positive, which both callers ensure.
int64_t CeilDiv(int64_t a, int64_t b) { return (a + b - 1) / b; }

// Destination offsets [*first, *last] whose source position lies in [0, sourceSize - 1].
void VisibleOffsets(const BlitAxis& a, int64_t sourceSize, int64_t* first, int64_t* last) {
  *first = 0;
  *last = a.n - 1;
  // The first offset i with i * m >= -s1 << k. For s1 = -2 and a step of one half that is 4; with
  // a zero step no offset gets there, and n empties the range.
  if (a.s1 < 0) *first = a.m == 0 ? a.n : CeilDiv((-a.s1) << a.k, a.m);
  // The last offset whose product stays below (sourceSize - s1) << k: size 10, s1 = 4 and a step
  // of 2 give 2, the positions being 4, 6 and 8.
  if (a.s1 > sourceSize - 1) {
    *last = -1;
  } else if (a.m != 0) {
    *last = std::min(*last, ((((sourceSize - a.s1) << a.k) - 1) / a.m));
  }
}

}  // namespace

void BlitAxisSetup(BlitAxis* axis, int32_t d1, int32_t d2, int32_t s1, int32_t s2) {
  axis->d1 = d1;
  axis->n = static_cast<int64_t>(d2) - d1 + 1;
  axis->s1 = s1;
  axis->span = static_cast<int64_t>(s2) - s1 + 1;
  // The smallest shift whose step, times the destination span, reaches about 29 bits.
  const int64_t needed = axis->n > 1 ? CeilDiv(kStepPrecision, axis->n - 1) : INT64_MAX;
  // Stays in force when no shift reaches the target, as for a single destination pixel. For 100
  // source pixels on 200, the loop stops at k = 23 with m = 4194304.
  axis->k = kLastShift;
  for (int32_t k = kFirstShift; k <= kLastShift; ++k) {
    if (((axis->span << k) / axis->n) >= needed) {
      axis->k = k;
      break;
    }
  }
  // Rounding down keeps the last offset, n - 1, from stepping past s2.
  axis->m = (axis->span << axis->k) / axis->n;
}

bool BlitBegin(BlitJob* job, Canvas* destination, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
               Canvas* source, int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_BAD_ARGUMENT;
  if (x1 > x2 || y1 > y2 || sx1 > sx2 || sy1 > sy2) return false;
  if (!CanvasRefresh(destination) || !CanvasRefresh(source)) return false;
  // The refresh has set the status and updated the width, so the error is stored again here.
  if (sx2 < 0 || sx1 >= source->width) {
    state->status = ENGINE_BAD_ARGUMENT;
    return false;
  }
  state->status = ENGINE_BAD_CANVAS;
  if (CanvasLock(destination, 0) == nullptr) return false;
  if (CanvasLock(source, 0) == nullptr) {
    CanvasUnlock(destination);
    return false;
  }
  state->status = ENGINE_OK;
  job->destination = destination;
  job->source = source;
  BlitAxisSetup(&job->x, x1, x2, sx1, sx2);
  BlitAxisSetup(&job->y, y1, y2, sy1, sy2);
  int64_t first, last;
  VisibleOffsets(job->x, source->width, &first, &last);
  const int64_t left = std::max<int64_t>(x1 + first, 0);
  const int64_t right = std::min<int64_t>(x1 + last, destination->width - 1);
  EngineRect lim = {0, 0, destination->width - 1, destination->height - 1};
  DrawingLimits(destination, flags, state, &lim);
  const int64_t clippedLeft = std::max<int64_t>(left, lim.left);
  const int64_t clippedRight = std::min<int64_t>(right, lim.right);
  job->clippedAway = left <= right && clippedLeft > clippedRight;
  // An empty range for BlitHasColumns; the bounds are narrowed to 32 bits only once they are known
  // to lie inside the canvas.
  job->left = 0;
  job->right = -1;
  if (clippedLeft <= clippedRight) {
    job->left = static_cast<int32_t>(clippedLeft);
    job->right = static_cast<int32_t>(clippedRight);
  }
  job->top = std::max(y1, lim.top);
  job->bottom = std::min(y2, lim.bottom);
  return true;
}

void BlitEnd(BlitJob* job) {
  CanvasUnlock(job->source);
  CanvasUnlock(job->destination);
}
