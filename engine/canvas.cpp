// The platform-independent rules of canvases: size budget, lock counting, refresh, validity.
#include "engine/canvas.h"

#include <cmath>
#include <cstring>

#include "engine/canvas_backing.h"

namespace {

constexpr int32_t kBytesPerPixel = 4;

// Sets the convention status for a canvas operation: bad canvas until the record is known to be
// there, then OK.
EngineThreadState* EnterCanvasOperation(const Canvas* canvas) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = canvas == nullptr ? ENGINE_BAD_CANVAS : ENGINE_OK;
  return state;
}

void StoreFacts(Canvas* canvas, const BitmapFacts& facts) {
  canvas->width = facts.width;
  canvas->height = facts.height;
  canvas->stride = facts.stride;
  canvas->pixels = facts.pixels;
}

bool RecordIsEmpty(const Canvas* canvas) {
  static const Canvas zero = {};
  return std::memcmp(canvas, &zero, sizeof(Canvas)) == 0;
}

}  // namespace

int CanvasCreate(Canvas* canvas, int32_t width, int32_t height, uint32_t flags) {
  EnterCanvasOperation(canvas);
  if (canvas == nullptr) return 0;
  std::memset(canvas, 0, sizeof(Canvas));  // whatever the record held is not released
  const bool pagefile = (flags & CANVAS_PAGEFILE) != 0;
  const int64_t budget = pagefile ? kCanvasPixelBudgetPagefile : kCanvasPixelBudget;
  int64_t w = width, h = height;
  bool reduced = false;
  if (w * h > budget) {
    const double scale = std::sqrt(static_cast<double>(budget) / static_cast<double>(w * h));
    w = static_cast<int64_t>(scale * static_cast<double>(w));
    h = static_cast<int64_t>(scale * static_cast<double>(h));
    reduced = true;
  }
  // Only one side is corrected; the ratio is kept.
  if (w > kCanvasMaxSide) {
    h = static_cast<int64_t>(static_cast<double>(h) / static_cast<double>(w) * kCanvasMaxSide + 0.5);
    w = kCanvasMaxSide;
    reduced = true;
  } else if (h > kCanvasMaxSide) {
    w = static_cast<int64_t>(static_cast<double>(w) / static_cast<double>(h) * kCanvasMaxSide + 0.5);
    h = kCanvasMaxSide;
    reduced = true;
  }
  canvas->width = static_cast<int32_t>(w);
  canvas->height = static_cast<int32_t>(h);
  canvas->kind = kCanvasKindEngine;
  canvas->bitsPerPixel = kCanvasBitsPerPixel;
  canvas->lockCount = 0;
  // No bitmap has a side of zero or less.
  if (w <= 0 || h <= 0) return 0;
  canvas->byteSize = static_cast<int32_t>(w * h * kBytesPerPixel);
  if (!BackingCreate(canvas, pagefile)) return 0;
  BitmapFacts facts;
  if (!BackingQuery(canvas, &facts)) return 0;
  StoreFacts(canvas, facts);
  return reduced ? kCanvasCreatedSmaller : kCanvasCreated;
}

int CanvasDestroy(Canvas* canvas) {
  EnterCanvasOperation(canvas);
  if (canvas == nullptr) return 0;
  BackingRelease(canvas);
  std::memset(canvas, 0, sizeof(Canvas));
  return 1;
}

Colour* CanvasLock(Canvas* canvas, uint32_t flags) {
  EngineThreadState* state = EnterCanvasOperation(canvas);
  if (canvas == nullptr) return nullptr;
  if (canvas->lockCount == 0 || canvas->pixels == nullptr) {
    BitmapFacts facts;
    if (!BackingQuery(canvas, &facts) || facts.pixels == nullptr) {
      state->status = ENGINE_BAD_CANVAS;
      return nullptr;
    }
    StoreFacts(canvas, facts);
  }
  // Touch the first pixel, so that memory that went away shows here rather than in a fill.
  volatile Colour* first = canvas->pixels;
  *first = *first;
  if ((flags & LOCK_NO_COUNT) == 0) ++canvas->lockCount;
  return canvas->pixels;
}

int CanvasUnlock(Canvas* canvas) {
  EnterCanvasOperation(canvas);
  if (canvas == nullptr) return 0;
  if (canvas->lockCount > 0) --canvas->lockCount;
  return 1;
}

int CanvasRefresh(Canvas* canvas) {
  EngineThreadState* state = EnterCanvasOperation(canvas);
  if (canvas == nullptr) return 0;
  BitmapFacts facts;
  if (!BackingQuery(canvas, &facts)) {
    state->status = ENGINE_BAD_CANVAS;
    return 0;
  }
  StoreFacts(canvas, facts);
  return 1;
}

bool CanvasIsValid(Canvas* canvas) {
  EnterCanvasOperation(canvas);
  if (canvas == nullptr || RecordIsEmpty(canvas)) return false;
  bool contextUsable = false, bitmapUsable = false;
  BackingProbe(canvas, &contextUsable, &bitmapUsable);
  if (contextUsable && bitmapUsable) return true;
  if (bitmapUsable) {
    // The context went away behind the engine's back: rebuild the picture from the bitmap into
    // a fresh canvas, which the caller then destroys. The old bitmap (and its section) are
    // released afterwards, since nothing refers to them any more.
    Canvas old = *canvas;
    const int rebuilt = CanvasLoadBitmap(canvas, old.bitmap);
    CanvasDestroy(canvas);
    old.deviceContext = nullptr;
    BackingRelease(&old);
    return rebuilt != 0;
  }
  if (contextUsable) CanvasDestroy(canvas);
  return false;
}
