// Helpers of the drawing tests: a platform-independent random stream, a CpuLevel override, a
// fixture with locked canvases, and hashing of pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/engine.h"

// xorshift64*: the same sequence on every build.
struct DrawRandom {
  uint64_t state;
  explicit DrawRandom(uint64_t seed) : state(seed * 0x9e3779b97f4a7c15ull + 1) {}
  uint32_t Next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<uint32_t>((state * 0x2545f4914f6cdd1dull) >> 32);
  }
  int32_t Range(int32_t lo, int32_t hi) {
    return lo + static_cast<int32_t>(Next() % (static_cast<uint32_t>(hi - lo) + 1));
  }
  // Biased towards the special transparencies 0 and 255.
  Colour AnyColour() {
    const Colour c = Next();
    switch (Next() % 4) {
      case 0: return c & 0x00ffffff;
      case 1: return c | 0xff000000;
      default: return c;
    }
  }
};

class CpuLevelOverride {
 public:
  explicit CpuLevelOverride(int32_t level) : saved_(CpuLevel) { CpuLevel = level; }
  ~CpuLevelOverride() { CpuLevel = saved_; }
  CpuLevelOverride(const CpuLevelOverride&) = delete;
  CpuLevelOverride& operator=(const CpuLevelOverride&) = delete;

 private:
  int32_t saved_;
};

// True when this processor has the vector paths (level 2 or more after initialisation).
bool HasVectorPath();

void FillRandom(Canvas* canvas, DrawRandom* random);
std::vector<Colour> Snapshot(const Canvas* canvas);
uint64_t HashCanvas(const Canvas* canvas, uint64_t hash = 14695981039346656037ull);

// A fixture owning canvases that stay locked for the test; canvas_ is the main one.
class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineInit();
    EngineSetClip(0, 0, -1, -1);
  }
  void TearDown() override {
    for (Canvas& c : extra_) CanvasDestroy(&c);
    CanvasDestroy(&canvas_);
  }
  static void Make(Canvas* canvas, int32_t width, int32_t height, Colour background) {
    CanvasDestroy(canvas);
    ASSERT_EQ(CanvasCreate(canvas, width, height, 0), 1);
    ASSERT_NE(CanvasLock(canvas, 0), nullptr);
    for (int32_t y = 0; y < height; ++y) FillSpan(PixelRow(canvas, y), 0, width - 1, background);
  }
  void MakeCanvas(int32_t width, int32_t height, Colour background = 0xffffff) {
    Make(&canvas_, width, height, background);
  }
  // A further canvas owned by the fixture.
  Canvas* MakeExtra(int32_t width, int32_t height, Colour background = 0) {
    extra_.emplace_back();
    Canvas* c = &extra_.back();
    *c = Canvas{};
    Make(c, width, height, background);
    return c;
  }
  static Colour* PixelRow(const Canvas* c, int32_t y) { return c->pixels + static_cast<size_t>(y) * c->stride; }
  Colour At(int32_t x, int32_t y) const { return PixelRow(&canvas_, y)[x]; }
  void Set(int32_t x, int32_t y, Colour c) { PixelRow(&canvas_, y)[x] = c; }
  // Positions whose pixel differs from the background, in row order.
  std::vector<std::pair<int32_t, int32_t>> Changed(Colour background) const;

  Canvas canvas_ = {};
  std::deque<Canvas> extra_;  // a deque keeps the records in place as it grows
};

using Points = std::vector<std::pair<int32_t, int32_t>>;
