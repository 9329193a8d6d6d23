/*
 * Fills canvases with random pixels, copies or hashes them and lists the pixels that differ from a
 * background. Rows are found through the stride but walked only up to the width, so padding after
 * a row is neither written nor hashed.
 */
#include "draw_test_support.h"

bool HasVectorPath() {
  EngineInit();
  return CpuLevel >= 2;
}

void FillRandom(Canvas* canvas, DrawRandom* random) {
  for (int32_t y = 0; y < canvas->height; ++y) {
    Colour* row = canvas->pixels + static_cast<size_t>(y) * canvas->stride;
    for (int32_t x = 0; x < canvas->width; ++x) row[x] = random->AnyColour();
  }
}

std::vector<Colour> Snapshot(const Canvas* canvas) {
  std::vector<Colour> out;
  for (int32_t y = 0; y < canvas->height; ++y) {
    const Colour* row = canvas->pixels + static_cast<size_t>(y) * canvas->stride;
    out.insert(out.end(), row, row + canvas->width);
  }
  return out;
}

uint64_t HashCanvas(const Canvas* canvas, uint64_t hash) {
  for (const Colour c : Snapshot(canvas)) {
    // Hashing each colour from its low byte up keeps the result independent of the machine's byte
    // order.
    for (int i = 0; i < 4; ++i) {
      hash ^= (c >> (8 * i)) & 0xff;
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

std::vector<std::pair<int32_t, int32_t>> DrawTest::Changed(Colour background) const {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (int32_t y = 0; y < canvas_.height; ++y) {
    for (int32_t x = 0; x < canvas_.width; ++x) {
      if (At(x, y) != background) out.emplace_back(x, y);
    }
  }
  return out;
}
