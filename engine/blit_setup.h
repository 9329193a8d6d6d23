// What the three copies share: the fixed-point source stepping of one axis, the checks and
// locking before a copy, and the visible destination columns and rows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/canvas.h"

constexpr int32_t kFractionBits = 8;
constexpr uint32_t kFractionMask = (1u << kFractionBits) - 1;

// Destination offset i maps to source position s1 + ((i * m) >> k), with the fraction taken
// from the kFractionBits below the integer part.
struct BlitAxis {
  int64_t d1;
  int64_t n;  // destination pixels
  int64_t s1;
  int64_t span;  // source pixels
  int64_t m;
  int32_t k;
};

void BlitAxisSetup(BlitAxis* axis, int32_t d1, int32_t d2, int32_t s1, int32_t s2);

inline int64_t BlitPosition(const BlitAxis& a, int64_t i) { return a.s1 + ((i * a.m) >> a.k); }
inline uint32_t BlitFraction(const BlitAxis& a, int64_t i) {
  return static_cast<uint32_t>((i * a.m) >> (a.k - kFractionBits)) & kFractionMask;
}
// The last source pixel of the footprint of offset i (reducing filters); i = -1 gives s1 - 1.
inline int64_t BlitFootprintEnd(const BlitAxis& a, int64_t i) { return BlitPosition(a, i + 1) - 1; }

struct BlitJob {
  Canvas* destination;
  Canvas* source;
  BlitAxis x;
  BlitAxis y;
  int32_t left, right;  // visible destination columns
  int32_t top, bottom;  // destination rows inside the canvas (and clip); test the source row too
  bool clippedAway;     // the clip rectangle alone removed every column
};

// Validates, locks both canvases and works out the visible area. False on failure, with
// nothing locked; otherwise BlitEnd must follow.
bool BlitBegin(BlitJob* job, Canvas* destination, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
               Canvas* source, int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2, uint32_t flags);
void BlitEnd(BlitJob* job);

inline bool BlitHasColumns(const BlitJob& job) { return job.left <= job.right; }

// The source row of destination row y, or false when it lies outside the source canvas.
inline bool BlitSourceRow(const BlitJob& job, int32_t y, int64_t* row) {
  *row = BlitPosition(job.y, y - job.y.d1);
  return *row >= 0 && *row < job.source->height;
}

// Source pixel (x, y) of a locked canvas.
inline const Colour* SourceRowPointer(const Canvas* c, int64_t y) {
  return c->pixels + static_cast<size_t>(y) * c->stride;
}
