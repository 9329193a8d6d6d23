// The four filters of BlitResample. Column positions, footprints and fractions are worked out
// once per call for the visible columns; every index is kept inside the source canvas.
#include <algorithm>
#include <vector>

#include "engine/blit_rows.h"
#include "engine/limits.h"
#include "engine/pixel_math.h"
#include "engine/resample.h"
#include "engine/row_kernels.h"

namespace {

constexpr int32_t kTaps = 4;  // bicubic samples per axis, at offsets -1 to 2

int32_t ClampIndex(int64_t v, int64_t size) {
  return static_cast<int32_t>(std::max<int64_t>(0, std::min(v, size - 1)));
}

// Per visible column: the footprint of the reducing filters or the taps of the enlarging ones.
struct ColumnPlan {
  int32_t count;  // visible columns
  std::vector<int32_t> from, to, middle;  // footprint (clamped) and the middle column
  std::vector<int32_t> taps[kTaps];       // columns at offsets -1..2 (clamped)
  std::vector<uint16_t> fraction;
};

ColumnPlan PlanColumns(const BlitJob& job) {
  ColumnPlan plan;
  plan.count = job.right - job.left + 1;
  const int64_t size = job.source->width;
  for (int32_t c = 0; c < plan.count; ++c) {
    const int64_t i = job.left - job.x.d1 + c;
    const int64_t start = BlitPosition(job.x, i), end = BlitFootprintEnd(job.x, i);
    plan.from.push_back(ClampIndex(start, size));
    plan.to.push_back(ClampIndex(end, size));
    plan.middle.push_back(ClampIndex((start - 1 + end + 1) >> 1, size));
    for (int32_t t = 0; t < kTaps; ++t) plan.taps[t].push_back(ClampIndex(start - 1 + t, size));
    plan.fraction.push_back(static_cast<uint16_t>(BlitFraction(job.x, i)));
  }
  return plan;
}

// The same quantities for one destination row; false when its source row is outside.
struct RowPlan {
  int32_t from, to, middle;
  int32_t taps[kTaps];
  uint32_t fraction;
};

bool PlanRow(const BlitJob& job, int32_t y, RowPlan* row) {
  int64_t start;
  if (!BlitSourceRow(job, y, &start)) return false;
  const int64_t j = y - job.y.d1, size = job.source->height;
  const int64_t end = BlitFootprintEnd(job.y, j);
  row->from = ClampIndex(start, size);
  row->to = ClampIndex(end, size);
  row->middle = ClampIndex((start - 1 + end + 1) >> 1, size);
  for (int32_t t = 0; t < kTaps; ++t) row->taps[t] = ClampIndex(start - 1 + t, size);
  row->fraction = BlitFraction(job.y, j);
  return true;
}

template <typename Row>
void ForEachPlannedRow(const BlitJob& job, Row row) {
  for (int32_t y = job.top; y <= job.bottom; ++y) {
    RowPlan plan;
    if (PlanRow(job, y, &plan)) row(CanvasRow(job.destination, y) + job.left, plan);
  }
}

const Colour* SourceRow(const BlitJob& job, int32_t y) { return SourceRowPointer(job.source, y); }

// floor(sum / 4) per channel of four pixels; each 16-bit lane sum stays below 1024.
Colour QuarterSum(Colour a, Colour b, Colour c, Colour d) {
  const uint32_t rb = ((a & kLaneMask) + (b & kLaneMask) + (c & kLaneMask) + (d & kLaneMask)) >> 2;
  const uint32_t tg = (((a >> 8) & kLaneMask) + ((b >> 8) & kLaneMask) + ((c >> 8) & kLaneMask) +
                       ((d >> 8) & kLaneMask)) >> 2;
  return (rb & kLaneMask) | ((tg & kLaneMask) << 8);
}

}  // namespace

void ResamplePairAverage(const BlitJob& job) {
  const ColumnPlan cols = PlanColumns(job);
  ForEachPlannedRow(job, [&](Colour* d, const RowPlan& row) {
    const Colour* last = SourceRow(job, row.to);
    const Colour* middle = SourceRow(job, row.middle);
    for (int32_t c = 0; c < cols.count; ++c) {
      d[c] = QuarterSum(last[cols.to[c]], last[cols.middle[c]], middle[cols.to[c]], middle[cols.middle[c]]);
    }
  });
}

void ResampleBox(const BlitJob& job) {
  const ColumnPlan cols = PlanColumns(job);
  const bool vector = UseVectorPath();
  ForEachPlannedRow(job, [&](Colour* d, const RowPlan& row) {
    for (int32_t c = 0; c < cols.count; ++c) {
      const uint64_t n = static_cast<uint64_t>(cols.to[c] - cols.from[c] + 1) *
                         static_cast<uint64_t>(row.to - row.from + 1);
      if (n < 2) {
        d[c] = SourceRow(job, row.to)[cols.to[c]];
        continue;
      }
      uint64_t sums[4] = {0, 0, 0, 0};
      for (int32_t y = row.from; y <= row.to; ++y) {
        const Colour* s = SourceRow(job, y);
        uint32_t rowSums[4] = {0, 0, 0, 0};  // one row of at most 32768 pixels fits 32 bits
        for (int32_t x = cols.from[c]; x <= cols.to[c]; ++x) {
          const Colour p = s[x];
          rowSums[0] += p & 0xff;
          rowSums[1] += (p >> 8) & 0xff;
          rowSums[2] += (p >> 16) & 0xff;
          rowSums[3] += p >> 24;
        }
        for (int i = 0; i < 4; ++i) sums[i] += rowSums[i];
      }
      d[c] = vector ? BoxAverageVector(sums, n) : BoxAveragePlain(sums, n);
    }
  });
}

void ResampleBilinear(const BlitJob& job) {
  const ColumnPlan cols = PlanColumns(job);
  const int32_t lastColumn = job.source->width - 1;
  // The second column is the next one, or the same one on the source's last column.
  std::vector<int32_t> second(cols.from);
  for (int32_t& c : second) c = std::min(c + 1, lastColumn);
  const BilinearColumns columns{cols.from.data(), second.data(), cols.fraction.data()};
  // The vector path reads both columns at once wherever the second is the next one: every
  // column before those that map onto the last source column.
  const size_t paired = static_cast<size_t>(
      std::lower_bound(cols.from.begin(), cols.from.end(), lastColumn) - cols.from.begin());
  // Weights for the vertical fractions met most recently (an enlargement repeats a few).
  struct WeightTable {
    int32_t fy = -1;
    std::vector<uint16_t> lanes;
  };
  WeightTable tables[2];
  int32_t nextTable = 0;
  ForEachPlannedRow(job, [&](Colour* d, const RowPlan& row) {
    const Colour* upper = SourceRow(job, row.from);
    const Colour* lower = SourceRow(job, std::min(row.from + 1, job.source->height - 1));
    size_t done = 0;
#if ENGINE_HAS_SSE2_PATH
    if (UseVectorPath() && paired > 0) {
      WeightTable* table = &tables[0];
      if (tables[0].fy != static_cast<int32_t>(row.fraction)) table = &tables[1];
      if (table->fy != static_cast<int32_t>(row.fraction)) {
        table = &tables[nextTable];
        nextTable ^= 1;
        table->fy = static_cast<int32_t>(row.fraction);
        table->lanes.resize(paired * kBilinearWeightLanes);
        BilinearWeights(table->lanes.data(), cols.fraction.data(), paired, row.fraction);
      }
      BilinearRowSse2(d, upper, lower, cols.from.data(), table->lanes.data(), paired, row.fraction);
      done = paired;
    }
#endif
    const BilinearColumns rest{columns.first + done, columns.second + done, columns.fx + done};
    BilinearRowPlain(d + done, upper, lower, rest, static_cast<size_t>(cols.count) - done, row.fraction);
  });
}

void ResampleBicubic(const BlitJob& job) {
  const ColumnPlan cols = PlanColumns(job);
  const bool vector = UseVectorPath();
  ForEachPlannedRow(job, [&](Colour* d, const RowPlan& row) {
    const Colour* rows[kTaps];
    for (int32_t t = 0; t < kTaps; ++t) rows[t] = SourceRow(job, row.taps[t]);
    for (int32_t c = 0; c < cols.count; ++c) {
      Colour n[kTaps][kTaps];
      for (int32_t r = 0; r < kTaps; ++r) {
        for (int32_t t = 0; t < kTaps; ++t) n[r][t] = rows[r][cols.taps[t][c]];
      }
      d[c] = vector ? BicubicPixelVector(n, cols.fraction[c], row.fraction)
                    : BicubicPixelPlain(n, cols.fraction[c], row.fraction);
    }
  });
}
