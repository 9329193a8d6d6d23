/*
 * Spreads an inclusive run of sub-pixels over per-column sample counts, working column by column
 * rather than sample by sample.
 */
#include "engine/polygon_coverage.h"

void CoverageAddSpan(CoverageRow* row, int64_t l, int64_t h) {
  const int64_t first = l >> kSubPixelShift;
  const int64_t last = h >> kSubPixelShift;
  uint8_t* counts = row->counts;
  if (first == last) {
    counts[first] = static_cast<uint8_t>(counts[first] + (h - l + 1));
    return;
  }
  // Sub-pixels 6 to 17 add 2, 8 and 2 to columns 0, 1 and 2.
  counts[first] = static_cast<uint8_t>(counts[first] + (kSubPixels - (l & kSubPixelMask)));
  for (int64_t c = first + 1; c < last; ++c) counts[c] = static_cast<uint8_t>(counts[c] + kSubPixels);
  counts[last] = static_cast<uint8_t>(counts[last] + ((h & kSubPixelMask) + 1));
}
