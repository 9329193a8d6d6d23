// The drawing tests build on the engine tests' helpers (random stream, CpuLevel override, pixel
// copies and hashes, the locked-canvas fixture) and add further canvases and pixel writes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "tests/engine/engine_test_support.h"

// True when this processor has the vector paths.
inline bool HasVectorPath() {
  EngineInit();
  return CpuLevel >= 2;
}

class DrawTest : public CanvasTest {
 protected:
  void TearDown() override {
    for (Canvas& c : extra_) CanvasDestroy(&c);
    CanvasTest::TearDown();
  }
  // The drawing tests start from white unless they say otherwise.
  void MakeCanvas(int32_t width, int32_t height, Colour background = 0x00ffffff) {
    CanvasTest::MakeCanvas(width, height, background);
  }
  // A further locked canvas owned by the fixture.
  Canvas* MakeExtra(int32_t width, int32_t height, Colour background = 0) {
    extra_.emplace_back();
    Canvas* c = &extra_.back();
    *c = Canvas{};
    EXPECT_EQ(CanvasCreate(c, width, height, 0), 1);
    EXPECT_NE(CanvasLock(c, 0), nullptr);
    for (int32_t y = 0; y < height; ++y) FillSpan(PixelRow(c, y), 0, width - 1, background);
    return c;
  }
  static Colour* PixelRow(const Canvas* c, int32_t y) { return c->pixels + static_cast<size_t>(y) * c->stride; }
  void Set(int32_t x, int32_t y, Colour c) { Row(y)[x] = c; }

  std::deque<Canvas> extra_;  // a deque keeps the records in place as it grows
};

using Points = std::vector<std::pair<int32_t, int32_t>>;
