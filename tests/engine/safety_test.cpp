// Extreme arguments never touch memory outside a canvas. The canvas here is a record over the
// middle of a larger buffer, with a row gap (stride > width) and guard zones before and after;
// every guard pixel must keep its value whatever the fills are asked to do. Run under the
// sanitizers this also catches reads and arithmetic overflow.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/engine_test_support.h"

namespace {

// Aims fills, tiling and canvas creation at coordinates near the limits of int32_t. The fill test
// draws into a GuardedCanvas, whose constructor sets the whole buffer to the guard value and then
// paints the inside, and looks for changed guards once all fills for a size and level are done.
// The other two tests use canvases from CanvasCreate, which have no guard zones here, and check
// lock counts and size limits instead. The clip is engine state, so the tests that set it put it
// back to zeros.
constexpr Colour kGuard = 0x5a5a5a5a;
constexpr int32_t kGuardPixels = 64;

class GuardedCanvas {
 public:
  // For 3 x 2 with a gap of 3 the stride is 6 and the buffer holds 128 + 12 = 140 pixels; the rows
  // start at 64 and 70.
  GuardedCanvas(int32_t width, int32_t height, int32_t gap)
      : stride_(width + gap), buffer_(2 * kGuardPixels + static_cast<size_t>(stride_) * height, kGuard) {
    record_.width = width;
    record_.height = height;
    record_.stride = static_cast<uint32_t>(stride_);
    // Points into buffer_, which must therefore never be resized; a copied GuardedCanvas would
    // still draw into the first one's buffer.
    record_.pixels = buffer_.data() + kGuardPixels;
    record_.kind = kCanvasKindEngine;
    record_.bitsPerPixel = kCanvasBitsPerPixel;
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) record_.pixels[y * stride_ + x] = 0x10203040;
    }
  }
  Canvas* canvas() { return &record_; }
  // Positions of changed guard pixels (before, in the row gaps, after).
  std::vector<size_t> DamagedGuards() const {
    std::vector<size_t> out;
    for (size_t i = 0; i < buffer_.size(); ++i) {
      // The remainder is the column within a stride. With width 3 and stride 6, index 67 is column
      // 3 and so a guard, while 70 is column 0 of the next row.
      const bool inside = i >= kGuardPixels && i < buffer_.size() - kGuardPixels &&
                          static_cast<int32_t>((i - kGuardPixels) % stride_) < record_.width;
      if (!inside && buffer_[i] != kGuard) out.push_back(i);
    }
    return out;
  }

 private:
  // Must stay declared before buffer_, whose initializer reads it: members are initialized in
  // order of declaration.
  int32_t stride_;
  std::vector<Colour> buffer_;
  Canvas record_ = {};
};

// The outer values make 32-bit sizes overflow (INT32_MAX - INT32_MIN + 1 is 2^32); 0 to 3 fall on
// and just past the edges of the small canvases.
const int32_t kExtremes[] = {INT32_MIN, INT32_MIN + 1, -65536, -1, 0, 1, 2, 3, 65536, INT32_MAX - 1, INT32_MAX};

TEST(SafetyTest, FillsWithExtremeCornersStayInsideTheCanvas) {
  EngineInit();
  const Colour opaque = 0x00abcdef, half = 0x80fedcba;
  for (int32_t level : {0, DetectedCpuLevel()}) {
    ScopedCpuLevel scoped(level);
    for (auto [width, height] : {std::pair<int32_t, int32_t>{1, 1}, {3, 2}, {37, 5}}) {
      GuardedCanvas guarded(width, height, 3);
      Canvas* canvas = guarded.canvas();
      for (int32_t a : kExtremes) {
        for (int32_t b : kExtremes) {
          for (uint32_t flags : {0u, EXCLUSIVE_END, CLIP_TO_STATE, CLIP_TO_STATE | EXCLUSIVE_END}) {
            // Whenever a and b differ, the corners are in reverse order on exactly one axis.
            EngineSetClip(b, a, a, b);
            FillRect(canvas, a, b, b, a, opaque, flags);
            FillRectBlend(canvas, b, a, a, b, half, flags);
            FillRectGradient(canvas, a, a, b, b, opaque, half, 0, 0x00ffffff, flags);
            FillRectGradient(canvas, a, b, b, a, 1, 2, 3, 4, flags);
            FillRectGradientBlend(canvas, b, b, a, a, half, opaque, 0xff000000, 0x40000000, flags);
            // Both corners are the same point here, unlike in the other calls.
            FillRectGradientBlend(canvas, a, b, a, b, half, opaque, 0xff000000, 0x40000000, flags);
            // The remainder keeps the sign of a, so these values give operations from -9 to 8,
            // negative ones included. 15 never comes up, hence the separate call below.
            FillRectOp(canvas, a, b, b, a, half, static_cast<int32_t>(a % 17), flags);
            FillRectOp(canvas, a, a, b, b, half, kRopCheckerPreview, flags);
          }
        }
      }
      // Checked once after 484 rounds of corners and flags, so a failure names the size and level
      // but not the arguments.
      ASSERT_TRUE(guarded.DamagedGuards().empty()) << width << " x " << height << " level " << level;
    }
  }
  EngineSetClip(0, 0, 0, 0);
}

TEST(SafetyTest, TilingWithExtremeArgumentsStaysInsideBothCanvases) {
  EngineInit();
  Canvas canvas = {}, tile = {};
  ASSERT_EQ(CanvasCreate(&canvas, 5, 4, 0), 1);
  ASSERT_EQ(CanvasCreate(&tile, 3, 2, 0), 1);
  for (int32_t a : kExtremes) {
    for (int32_t b : kExtremes) {
      for (uint32_t flags : {0u, TILE_MIRROR, CLIP_TO_STATE | TILE_MIRROR}) {
        EngineSetClip(a, 0, b, 3);
        FillTiled(&canvas, a, a, b, b, &tile, a, b, b, a, flags);
        // Ordered corners over all four rows, so that only x is extreme; the next call does the
        // same for y over all five columns.
        FillTiled(&canvas, std::min(a, b), 0, std::max(a, b), 3, &tile, a, a, b, b, flags);
        FillTiled(&canvas, 0, std::min(a, b), 4, std::max(a, b), &tile, 0, 0, b, a, flags);
      }
    }
  }
  // The test itself takes no lock, so any other count means that FillTiled kept one.
  EXPECT_EQ(canvas.lockCount, 0);
  EXPECT_EQ(tile.lockCount, 0);
  CanvasDestroy(&tile);
  CanvasDestroy(&canvas);
  EngineSetClip(0, 0, 0, 0);
}

TEST(SafetyTest, CanvasCreateWithExtremeSizes) {
  EngineInit();
  for (int32_t w : {INT32_MIN, -1, 0, 1, 32769, INT32_MAX}) {
    for (int32_t h : {INT32_MIN, -1, 0, 1, 32769, INT32_MAX}) {
      Canvas canvas = {};
      const int result = CanvasCreate(&canvas, w, h, 0);
      // Either outcome is accepted: a refusal, or a canvas whose actual sides are within the
      // limits.
      if (result != 0) {
        EXPECT_GT(canvas.width, 0);
        EXPECT_GT(canvas.height, 0);
        EXPECT_LE(canvas.width, kCanvasMaxSide);
        EXPECT_LE(canvas.height, kCanvasMaxSide);
        EXPECT_LE(int64_t{canvas.width} * canvas.height, kCanvasPixelBudget);
        ASSERT_NE(CanvasLock(&canvas, 0), nullptr);
        // Ends at row 0, so even the largest canvas has just one row filled.
        FillRect(&canvas, INT32_MIN, INT32_MIN, INT32_MAX, 0, 0x00ffffff, 0);
      }
      // Also runs after a refused create, so it must cope with the record that leaves behind.
      CanvasDestroy(&canvas);
    }
  }
}

}  // namespace
