// The coverage row of the anti-aliased operations: 8 x 8 samples per pixel, one byte per pixel
// column counting the samples covered in the current group of sub-scanlines (0 to 64).
#pragma once

#include <cstdint>

constexpr int32_t kSubPixelShift = 3;
constexpr int32_t kSubPixels = 1 << kSubPixelShift;  // per pixel, in each direction
constexpr int32_t kSubPixelMask = kSubPixels - 1;
constexpr int32_t kFullCoverage = kSubPixels * kSubPixels;
constexpr int32_t kCoverageColumns = 32768;  // the widest canvas

// Sentinels of a group extent that has seen no span yet.
constexpr int64_t kNoExtentLow = 9999999;
constexpr int64_t kNoExtentHigh = -9999999;

struct CoverageRow {
  uint8_t counts[kCoverageColumns];
};

// Adds one sample to column s >> 3 for every sub-pixel s from l to h (0 <= l <= h, h within
// the row): 8 at a time to the columns wholly inside, one per sub-pixel at the ends.
void CoverageAddSpan(CoverageRow* row, int64_t l, int64_t h);

// Smallest and largest sub-pixel of the spans added since the last reset.
struct CoverageExtent {
  int64_t low;
  int64_t high;
};

inline void CoverageExtentReset(CoverageExtent* e) {
  e->low = kNoExtentLow;
  e->high = kNoExtentHigh;
}

inline void CoverageExtentAdd(CoverageExtent* e, int64_t l, int64_t h) {
  if (l < e->low) e->low = l;
  if (h > e->high) e->high = h;
}

// The pixel columns a canvas of the given width can use for coverage.
inline int32_t CoverageWidth(int32_t canvasWidth) {
  return canvasWidth < kCoverageColumns ? canvasWidth : kCoverageColumns;
}
