// A seeded stream of random drawing operations on random canvases, hashed: any change in what
// these operations draw changes the hash. The plain and the vector paths have their own values
// because the box and bicubic filters round differently.
#include "draw_test_support.h"
#include "tests/support/fnv1a.h"

namespace {

// Both hashes depend on these two counts, on the seed and on the sequence of random draws, so
// changing one of them means new values even when drawing is unchanged.
constexpr int kCanvases = 4;
constexpr int kOperations = 4000;
constexpr uint64_t kPlainHash = 4561568763274185670ull;
constexpr uint64_t kVectorHash = 605625829665620800ull;

// Six values in eight lie within 8 pixels of the canvas, where clipping is busiest. One is far
// away and one is an extreme of int32_t, to reach overflow cases.
int32_t Coordinate(TestRandom* r, int32_t size) {
  switch (r->Next() % 8) {
    case 0: return r->Range(-100000, 100000);
    case 1: return r->Next() % 2 ? INT32_MIN : INT32_MAX;
    default: return r->Range(-8, size + 8);
  }
}

uint64_t RunStream(uint64_t seed) {
  TestRandom r(seed);
  Canvas canvases[kCanvases] = {};
  for (Canvas& c : canvases) {
    CanvasCreate(&c, r.Range(1, 48), r.Range(1, 40), 0);
    // The canvases stay locked for the whole stream, so the operations below can read c->pixels
    // directly.
    CanvasLock(&c, 0);
    FillRandomPixels(&c, &r);
  }
  for (int op = 0; op < kOperations; ++op) {
    Canvas* c = &canvases[r.Next() % kCanvases];
    // Both picks may give the same canvas, so blits from a canvas onto itself are part of the
    // stream.
    Canvas* other = &canvases[r.Next() % kCanvases];
    const int32_t w = c->width, h = c->height;
    // Four points as x, y pairs, x scaled to the width and y to the height. They are drawn for
    // each operation, even one that uses none of them.
    int32_t v[8];
    for (int i = 0; i < 8; i += 2) {
      v[i] = Coordinate(&r, w);
      v[i + 1] = Coordinate(&r, h);
    }
    const Colour a = r.AnyColour(), b = r.AnyColour();
    uint32_t flags = r.Next() % 4 == 0 ? CLIP_TO_STATE : 0;
    // A new clip stays in force for later operations until another replaces it, but only calls
    // carrying CLIP_TO_STATE obey it.
    if (r.Next() % 8 == 0) EngineSetClip(r.Range(-2, w), r.Range(-2, h), r.Range(-2, w), r.Range(-2, h));
    switch (r.Next() % 16) {
      case 0: DrawLine(c, v[0], v[1], v[2], v[3], a, flags); break;
      case 1: DrawLineBlend(c, v[0], v[1], v[2], v[3], a, flags); break;
      case 2: DrawLineGradientBlend(c, v[0], v[1], v[2], v[3], a, b, flags); break;
      case 3: DrawLineOp(c, v[0], v[1], v[2], v[3], a, r.Range(0, 15), flags); break;
      case 4: DrawFrameGradient(c, v[0], v[1], v[2], v[3], r.Range(0, 6), a, b, b ^ a, a + b, flags); break;
      case 5: DrawFrameBlend(c, v[0], v[1], v[2], v[3], r.Range(-1, 8), a, flags); break;
      case 6: DrawThickLine(c, r.Range(-5, w + 5), r.Range(-5, h + 5), r.Range(-5, w + 5), r.Range(-5, h + 5), r.Range(0, 9), a, flags); break;
      case 7: {
        PointList list;
        PointListCreate(&list, 0);
        const int32_t n = r.Range(0, 12);
        for (int32_t i = 0; i < n; ++i) PointListAppend(&list, r.Range(-10, w + 10), r.Range(-10, h + 10));
        FillPolygonAA(c, &list, a, flags | (r.Next() % 4) * POLY_OUTSIDE);
        PointListFree(&list);
        break;
      }
      case 8: FillTriangleBlend(c, v[0], v[1], v[2], v[3], v[4], v[5], a, flags | (r.Next() % 2)); break;
      // Left can reach w while right starts at w / 2, so some rectangles come out reversed and
      // exercise the rejection path too.
      case 9: BlitCopy(c, r.Range(-5, w), r.Range(-5, h), r.Range(w / 2, w + 40), r.Range(h / 2, h + 40), other, r.Range(-5, 5), r.Range(-5, 5), r.Range(5, 60), r.Range(5, 60), flags); break;
      case 10: BlitBlend(c, r.Range(-5, w), r.Range(-5, h), r.Range(w / 2, w + 40), r.Range(h / 2, h + 40), other, r.Range(-5, 5), r.Range(-5, 5), r.Range(5, 60), r.Range(5, 60), flags | r.Range(0, 15)); break;
      case 11:
      // Two of the sixteen cases lead here, giving resampling twice the weight of the other
      // operations.
      case 12: BlitResample(c, r.Range(-5, w), r.Range(-5, h), r.Range(w / 2, w + 40), r.Range(h / 2, h + 40), other, r.Range(-5, 5), r.Range(-5, 5), r.Range(5, 90), r.Range(5, 90), flags | (r.Next() % 2) * HIGH_QUALITY); break;
      case 13: FillEllipseRadialBlend(c, r.Range(-9, w + 9), r.Range(-9, h + 9), r.Range(-9, w + 9), r.Range(-9, h + 9), a, b, flags); break;
      case 14: FillEllipse(c, r.Range(-9, w + 9), r.Range(-9, h + 9), r.Range(-9, w + 9), r.Range(-9, h + 9), a, flags); break;
      case 15: {
        FloodFillBounds bounds;
        // The first pixel serves as the boundary colour, so boundary mode looks for a colour that
        // occurs on the canvas.
        FloodFill(c, r.Range(-1, w), r.Range(-1, h), r.Range(0, 1), a, c->pixels[0], &bounds);
        break;
      }
    }
  }
  uint64_t hash = 0;
  for (Canvas& c : canvases) {
    // Multiplying after each XOR makes the order of the canvases count, so swapping two pictures
    // changes the result.
    hash = (hash ^ HashPixels(&c)) * kFnvPrime;
    CanvasDestroy(&c);
  }
  return hash;
}

TEST(DrawRegressionTest, PlainPathsDrawWhatTheyAlwaysDrew) {
  EngineInit();
  // The stream may use the clip before it sets one, so both tests must start from the same
  // rectangle, whatever ran earlier.
  EngineSetClip(0, 0, -1, -1);
  ScopedCpuLevel plain(0);
  EXPECT_EQ(RunStream(2026), kPlainHash);
}

TEST(DrawRegressionTest, VectorPathsDrawWhatTheyAlwaysDrew) {
  if (!HasVectorPath()) GTEST_SKIP() << "no vector path on this processor";
  EngineSetClip(0, 0, -1, -1);
  // No level is forced here; the processor's own level, found to be at least 2, selects the paths.
  EXPECT_EQ(RunStream(2026), kVectorHash);
}

}  // namespace
