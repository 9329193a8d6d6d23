// The scanline seed fill: each popped seed fills its run of matching pixels and pushes one seed
// per run of fillable pixels in the rows above and below. The seed stack starts in a fixed
// buffer and doubles into heap memory up to a cap.
#include "engine/flood_fill.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/limits.h"

namespace {

struct Seed {
  int32_t x;
  int32_t y;
};

constexpr size_t kFixedSeeds = 4096;
constexpr size_t kLastGrowableCapacity = 1048576;  // the stack doubles only up to twice this
constexpr size_t kSeedHeadroom = 15;

struct SeedStack {
  Seed* seeds;
  size_t pending;
  size_t capacity;
  Seed* heap;  // null while the fixed buffer is in use
};

bool Grow(SeedStack* s) {
  if (s->capacity > kLastGrowableCapacity) return false;
  Seed* grown = new (std::nothrow) Seed[s->capacity * 2];
  if (grown == nullptr) return false;
  std::memcpy(grown, s->seeds, s->pending * sizeof(Seed));
  delete[] s->heap;
  s->heap = grown;
  s->seeds = grown;
  s->capacity *= 2;
  return true;
}

struct FloodRule {
  bool matchSeed;  // mode 0: match the target colour; otherwise anything but the boundary
  Colour target;
  Colour boundary;
  Colour fill;

  bool Matches(Colour p) const { return matchSeed ? p == target : p != boundary; }

  // Follows the runs of the row above or below along the walk; pushes a seed where one opens.
  void Track(Colour p, int32_t x, int32_t y, bool* open, SeedStack* s) const {
    bool opens, closes;
    if (matchSeed) {
      opens = p == target;
      closes = !opens;
    } else {
      closes = p == boundary;
      opens = !closes && p != fill;
    }
    if (opens && !*open) {
      s->seeds[s->pending++] = Seed{x, y};
      *open = true;
    } else if (closes) {
      *open = false;
    }
  }
};

}  // namespace

int FloodFill(Canvas* canvas, int32_t x, int32_t y, int32_t mode, Colour newColour,
              Colour boundaryColour, FloodFillBounds* bounds) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_OK;
  if (bounds != nullptr) *bounds = FloodFillBounds{x, y, x, y};
  if (!CanvasHasPixels(canvas)) return 0;
  const int32_t width = canvas->width, height = canvas->height;
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  FloodRule rule;
  rule.matchSeed = (mode & kFloodModeMask) == kFloodMatchSeed;
  rule.target = CanvasRow(canvas, y)[x];
  rule.boundary = boundaryColour;
  rule.fill = newColour;
  if (newColour == (rule.matchSeed ? rule.target : boundaryColour)) return 0;

  Seed fixed[kFixedSeeds];
  SeedStack stack{fixed, 0, kFixedSeeds, nullptr};
  stack.seeds[stack.pending++] = Seed{x, y};
  bool filled = false;
  bool aborted = false;
  while (stack.pending > 0 && !aborted) {
    const Seed seed = stack.seeds[--stack.pending];
    const int32_t sy = std::min(std::max(seed.y, 0), height - 1);
    int32_t sx = std::min(std::max(seed.x, 0), width - 1);
    Colour* row = CanvasRow(canvas, sy);
    Colour* above = sy > 0 ? CanvasRow(canvas, sy - 1) : nullptr;
    Colour* below = sy < height - 1 ? CanvasRow(canvas, sy + 1) : nullptr;
    while (sx > 0 && rule.Matches(row[sx - 1])) --sx;
    bool aboveOpen = false, belowOpen = false;
    for (; sx < width && rule.Matches(row[sx]); ++sx) {
      row[sx] = newColour;
      filled = true;
      if (bounds != nullptr) {
        bounds->left = std::min(bounds->left, sx);
        bounds->right = std::max(bounds->right, sx);
        bounds->top = std::min(bounds->top, sy);
        bounds->bottom = std::max(bounds->bottom, sy);
      }
      if (stack.pending + kSeedHeadroom > stack.capacity && !Grow(&stack)) {
        aborted = true;
        break;
      }
      if (above != nullptr) rule.Track(above[sx], sx, sy - 1, &aboveOpen, &stack);
      if (below != nullptr) rule.Track(below[sx], sx, sy + 1, &belowOpen, &stack);
    }
  }
  delete[] stack.heap;
  const int result = bounds != nullptr && filled ? 1 : 0;
  return aborted ? -result : result;
}
