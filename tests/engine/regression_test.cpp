// A seeded stream of random operations over random canvases, hashed at the end. Any change in
// the result of any operation changes the hash; a deliberate change of a formula means
// recording the new value here.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/fnv1a.h"

namespace {

constexpr int kCanvases = 40;
constexpr int kOperationsPerCanvas = 150;

// Recorded with the current formulas; the plain and vector paths differ in operations 7 and 13.
constexpr uint64_t kPlainHash = 0xd00573bd1ed1a28aull;
constexpr uint64_t kVectorHash = 0xaf9c97cd641dfca1ull;

void RandomOperation(Canvas* canvas, Canvas* tile, TestRandom* r) {
  const int32_t w = canvas->width, h = canvas->height;
  const int32_t x1 = r->Range(-4, w + 3), y1 = r->Range(-4, h + 3);
  const int32_t x2 = r->Range(-4, w + 3), y2 = r->Range(-4, h + 3);
  const Colour a = r->AnyColour(), b = r->AnyColour(), c = r->AnyColour(), d = r->AnyColour();
  uint32_t flags = (r->Next() & EXCLUSIVE_END) | (r->Next() % 3 == 0 ? CLIP_TO_STATE : 0);
  if (r->Next() % 8 == 0) EngineSetClip(r->Range(-3, w), r->Range(-3, h), r->Range(-1, w + 2), r->Range(-1, h + 2));
  Colour* row = canvas->pixels + static_cast<size_t>(r->Range(0, h - 1)) * canvas->stride;
  const int32_t s1 = r->Range(0, w - 1), s2 = r->Range(0, w - 1);
  switch (r->Next() % 12) {
    case 0: FillRect(canvas, x1, y1, x2, y2, a, flags); break;
    case 1: FillRectBlend(canvas, x1, y1, x2, y2, a, flags); break;
    case 2: FillRectGradient(canvas, x1, y1, x2, y2, a, b, c, d, flags); break;
    case 3: FillRectGradientBlend(canvas, x1, y1, x2, y2, a, b, c, d, flags); break;
    case 4:
    case 5: FillRectOp(canvas, x1, y1, x2, y2, a, r->Range(-1, 16), flags); break;
    case 6: {
      flags |= r->Next() & TILE_MIRROR;
      FillTiled(canvas, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), tile,
                r->Range(-1, 3), r->Range(-1, 3), r->Range(0, 6), r->Range(0, 6), flags);
      break;
    }
    case 7: FillSpan(row, s1, s2, a); break;
    case 8: BlendSpan(row, s1, s2, a); break;
    case 9: PixelOver(&row[s1], a); PixelBehind(&row[s2], b); break;
    case 10: PixelAverage(&row[s1], a); row[s2] = ColourLerp(row[s2], b, r->Range(0, 256)); break;
    default: SetCheckerPattern(a, ColourSwapRB(b)); break;
  }
}

uint64_t RunStream() {
  TestRandom random(20261216);
  uint64_t combined = 0;
  for (int i = 0; i < kCanvases; ++i) {
    Canvas canvas = {}, tile = {};
    EXPECT_NE(CanvasCreate(&canvas, random.Range(1, 70), random.Range(1, 20), 0), 0);
    EXPECT_NE(CanvasCreate(&tile, random.Range(1, 6), random.Range(1, 6), 0), 0);
    CanvasLock(&canvas, 0);
    CanvasLock(&tile, 0);
    FillRandomPixels(&canvas, &random);
    FillRandomPixels(&tile, &random);
    for (int k = 0; k < kOperationsPerCanvas; ++k) RandomOperation(&canvas, &tile, &random);
    combined = combined * kFnvPrime ^ HashPixels(&canvas);
    CanvasDestroy(&tile);
    CanvasDestroy(&canvas);
  }
  SetCheckerPattern(0xffffff, 0);
  return combined;
}

TEST(RegressionTest, RandomOperationStreamHash) {
  EngineInit();
  {
    ScopedCpuLevel plain(0);
    EXPECT_EQ(RunStream(), kPlainHash) << std::hex << "0x" << RunStream();
  }
  if (DetectedCpuLevel() < 2) return;
  EXPECT_EQ(RunStream(), kVectorHash) << std::hex << "0x" << RunStream();
}

}  // namespace
