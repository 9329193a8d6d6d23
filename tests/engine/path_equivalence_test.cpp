// Every routine with a vector path runs on the same random canvases with CpuLevel 0 and with
// the vector level; the results must be identical, except raster operations 7 and 13, whose
// paths are each checked against their own formula.
#include <gtest/gtest.h>

#include <functional>

#include "engine/engine.h"
#include "tests/engine/engine_test_support.h"

namespace {

// Replays one drawing call on two identical canvases, once per CPU level, and compares the pixels.
// The tests pick corners, colours and flags once per seed and capture them in a lambda, so both
// runs get the same arguments, while the fixture rebuilds the background from the seed before each
// run. The clip and the checker pattern are engine state, set outside the lambda and shared by
// both runs.
constexpr int32_t kWidth = 75;  // not a multiple of any vector width
constexpr int32_t kHeight = 9;

class PathEquivalenceTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    // A skip in SetUp keeps the test body from running. With a detected level of 0, both turns of
    // the loop in RunBothPaths would write plain and leave vector empty.
    if (DetectedCpuLevel() < 2) GTEST_SKIP() << "no vector path on this processor";
  }

  // Runs draw on the same random canvas at both levels and returns the two results.
  void RunBothPaths(uint64_t seed, const std::function<void(Canvas*)>& draw, std::vector<Colour>* plain,
                    std::vector<Colour>* vector) {
    for (int32_t level : {0, DetectedCpuLevel()}) {
      ScopedCpuLevel scoped(level);
      // Seeded afresh for each level, so the second run starts from the same pixels and not from
      // the first run's drawing.
      TestRandom random(seed);
      MakeCanvas(kWidth, kHeight);
      FillRandomPixels(&canvas_, &random);
      draw(&canvas_);
      *(level == 0 ? plain : vector) = CopyPixels(&canvas_);
    }
  }

  void ExpectSame(uint64_t seed, const std::function<void(Canvas*)>& draw, const char* what) {
    std::vector<Colour> plain, vector;
    RunBothPaths(seed, draw, &plain, &vector);
    // ASSERT_EQ returns from this helper only, so the calling test goes on with its next routine
    // and seed.
    ASSERT_EQ(plain, vector) << what << " seed " << seed;
  }
};

struct Rect {
  int32_t x1, y1, x2, y2;
  uint32_t flags;
};

Rect RandomRect(TestRandom* random) {
  // Corners may lie outside the canvas and in either order. Braces evaluate left to right, so a
  // seed gives the same corners with any compiler.
  Rect r = {random->Range(-5, kWidth + 4), random->Range(-2, kHeight + 1), random->Range(-5, kWidth + 4),
            random->Range(-2, kHeight + 1), 0};
  r.flags = (random->Next() & EXCLUSIVE_END) | (random->Next() % 4 == 0 ? CLIP_TO_STATE : 0);
  return r;
}

TEST_F(PathEquivalenceTest, SpansAndRectangleFills) {
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    // The factor keeps the arguments' stream apart from the background's, which is seeded with the
    // plain seed.
    TestRandom random(seed * 977);
    const Rect r = RandomRect(&random);
    const Colour c[4] = {random.AnyColour(), random.AnyColour(), random.AnyColour(), random.AnyColour()};
    // The left edge can land beyond the right one (30 against 20). Only rectangles that drew
    // CLIP_TO_STATE, about one in four, ask for this clip.
    EngineSetClip(random.Range(0, 30), random.Range(0, 4), random.Range(20, 80), random.Range(3, 9));
    // The span calls get a bare pixel pointer and no width, so both ends must stay within the row;
    // from may exceed to.
    const int32_t from = random.Range(0, kWidth - 1), to = random.Range(0, kWidth - 1);
    ExpectSame(seed, [&](Canvas* canvas) { FillSpan(canvas->pixels, from, to, c[0]); }, "FillSpan");
    ExpectSame(seed, [&](Canvas* canvas) { BlendSpan(canvas->pixels + canvas->stride, from, to, c[1]); }, "BlendSpan");
    ExpectSame(seed, [&](Canvas* canvas) { FillRect(canvas, r.x1, r.y1, r.x2, r.y2, c[0], r.flags); }, "FillRect");
    ExpectSame(seed, [&](Canvas* canvas) { FillRectBlend(canvas, r.x1, r.y1, r.x2, r.y2, c[1], r.flags); },
               "FillRectBlend");
    ExpectSame(seed, [&](Canvas* canvas) {
      FillRectGradient(canvas, r.x1, r.y1, r.x2, r.y2, c[0], c[1], c[2], c[3], r.flags);
    }, "FillRectGradient");
    ExpectSame(seed, [&](Canvas* canvas) {
      FillRectGradientBlend(canvas, r.x1, r.y1, r.x2, r.y2, c[0], c[1], c[2], c[3], r.flags);
    }, "FillRectGradientBlend");
  }
}

TEST_F(PathEquivalenceTest, EveryRasterOperation) {
  SetCheckerPattern(0x00ebebf5, 0x009391bf);
  for (int32_t operation = -1; operation <= 17; ++operation) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      // operation + 1 runs from 0 to 18, below the factor 31, so no two pairs share a seed: seed 2
      // with operation 3 gives 62 + 4 = 66.
      TestRandom random(seed * 31 + static_cast<uint64_t>(operation + 1));
      const Rect r = RandomRect(&random);
      const Colour colour = random.AnyColour();
      auto draw = [&](Canvas* canvas) { FillRectOp(canvas, r.x1, r.y1, r.x2, r.y2, colour, operation, r.flags); };
      if (operation != kRopMultiply && operation != kRopScreen) {
        ExpectSame(seed, draw, "FillRectOp");
        continue;
      }
      // Each path against its own formula, pixel by pixel.
      std::vector<Colour> plain, vector, before;
      RunBothPaths(seed, draw, &plain, &vector);
      {
        // The same seed and size bring back the pixels as they were before the drawing, which the
        // formulas need as input.
        TestRandom again(seed);
        MakeCanvas(kWidth, kHeight);
        FillRandomPixels(&canvas_, &again);
        before = CopyPixels(&canvas_);
      }
      for (size_t i = 0; i < before.size(); ++i) {
        const int x = static_cast<int>(i % kWidth), y = static_cast<int>(i / kWidth);
        // Pixels outside the rectangle or the clip keep their value, and the formula does not
        // apply to them. If just one path changed a pixel, both are still checked.
        if (plain[i] == before[i] && vector[i] == before[i]) continue;
        ASSERT_EQ(plain[i], reference::RasterOp(before[i], colour, operation, x, y, false));
        ASSERT_EQ(vector[i], reference::RasterOp(before[i], colour, operation, x, y, true));
      }
    }
  }
  SetCheckerPattern(0xffffff, 0);
}

}  // namespace
