// Helpers shared by the engine tests: a platform-independent random stream, a CpuLevel override,
// a fixture owning one locked canvas, and per-channel reference formulas written out literally.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/engine.h"

// xorshift64*: the same sequence in every build, unlike the standard distributions.
struct TestRandom {
  uint64_t state;
  explicit TestRandom(uint64_t seed) : state(seed * 0x9e3779b97f4a7c15ull + 1) {}
  uint32_t Next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<uint32_t>((state * 0x2545f4914f6cdd1dull) >> 32);
  }
  // lo to hi inclusive.
  int32_t Range(int32_t lo, int32_t hi) {
    return lo + static_cast<int32_t>(Next() % static_cast<uint32_t>(hi - lo + 1));
  }
  // Colours with a bias towards the special transparencies 0 and 255.
  Colour AnyColour() {
    const Colour c = Next();
    switch (Next() % 4) {
      case 0: return c & 0x00ffffff;
      case 1: return c | 0xff000000;
      default: return c;
    }
  }
};

class ScopedCpuLevel {
 public:
  explicit ScopedCpuLevel(int32_t level) : saved_(CpuLevel) { CpuLevel = level; }
  ~ScopedCpuLevel() { CpuLevel = saved_; }
  ScopedCpuLevel(const ScopedCpuLevel&) = delete;
  ScopedCpuLevel& operator=(const ScopedCpuLevel&) = delete;

 private:
  int32_t saved_;
};

// The level the processor reports; the vector paths exist when it is at least 2.
inline int32_t DetectedCpuLevel() {
  EngineInit();
  return CpuLevel;
}

void FillRandomPixels(Canvas* canvas, TestRandom* random);
std::vector<Colour> CopyPixels(const Canvas* canvas);
uint64_t HashPixels(const Canvas* canvas);

// A fixture with one canvas, created and locked in MakeCanvas, destroyed after the test.
class CanvasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineInit();
    EngineSetClip(0, 0, -1, -1);
  }
  void TearDown() override { CanvasDestroy(&canvas_); }

  void MakeCanvas(int32_t width, int32_t height, Colour background = 0) {
    CanvasDestroy(&canvas_);
    ASSERT_EQ(CanvasCreate(&canvas_, width, height, 0), 1);
    ASSERT_NE(CanvasLock(&canvas_, 0), nullptr);
    for (int32_t y = 0; y < height; ++y) FillSpan(Row(y), 0, width - 1, background);
  }
  Colour* Row(int32_t y) { return canvas_.pixels + static_cast<size_t>(y) * canvas_.stride; }
  Colour At(int32_t x, int32_t y) { return Row(y)[x]; }
  // Pixels that differ from the background, as (x, y) pairs in row order.
  std::vector<std::pair<int32_t, int32_t>> Changed(Colour background) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t y = 0; y < canvas_.height; ++y) {
      for (int32_t x = 0; x < canvas_.width; ++x) {
        if (At(x, y) != background) out.emplace_back(x, y);
      }
    }
    return out;
  }

  Canvas canvas_ = {};
};

// Literal per-channel forms of the formulas (floor divisions written out), used to check the
// packed and vector implementations.
namespace reference {

inline int Channel(Colour c, int index) { return static_cast<int>((c >> (8 * index)) & 0xff); }
inline int Weight(int t) { return t + (t >> 7); }
inline int FloorDiv256(int v) { return v >= 0 ? v / 256 : -((-v + 255) / 256); }

Colour Over(Colour p, Colour c);
Colour Behind(Colour p, Colour c);
Colour Average(Colour p, Colour c);
Colour Lerp(Colour a, Colour b, int f);
// Raster operations other than 10 to 12; vector selects the vector rounding of 7 and 13.
Colour RasterOp(Colour p, Colour c, int operation, int x, int y, bool vector);

}  // namespace reference
