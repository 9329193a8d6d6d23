// Canvas-level operations built on the copies: resizing with a choice of scaler, and cloning.
#include <cstring>

#include "engine/blit.h"

namespace {

// Copies the whole of `from` onto the whole of `to` with the mode's scaler.
void CopyScaled(Canvas* to, Canvas* from, int32_t mode) {
  // Corners are inclusive, so a canvas 640 wide ends at column 639. The target's own size is read,
  // not the size asked for, because creation may have produced a smaller canvas.
  const int32_t x2 = to->width - 1, y2 = to->height - 1;
  const int32_t sx2 = from->width - 1, sy2 = from->height - 1;
  if (mode == kResizeNearest) {
    BlitCopy(to, 0, 0, x2, y2, from, 0, 0, sx2, sy2, 0);
  } else {
    BlitResample(to, 0, 0, x2, y2, from, 0, 0, sx2, sy2,
                 mode == kResizeResampleHighQuality ? HIGH_QUALITY : 0);
  }
}

void DestroyIfValid(Canvas* canvas) {
  if (CanvasIsValid(canvas)) CanvasDestroy(canvas);
}

}  // namespace

// The old pixels survive only when the canvas refreshes and the mode is not kResizeDiscard;
// otherwise it is destroyed and created anew.
int CanvasResize(Canvas* canvas, int32_t width, int32_t height, int32_t mode) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_BAD_CANVAS;
  if (canvas == nullptr) return 0;
  state->status = ENGINE_OK;
  if (width <= 0 || height <= 0) return 0;
  const bool refreshed = CanvasRefresh(canvas) != 0;
  if (refreshed && canvas->width == width && canvas->height == height) return 1;
  if (refreshed && mode != kResizeDiscard) {
    // The new canvas is built beside the old one, so a failed creation returns with the old canvas
    // still intact. Once the pixels are scaled across, the old canvas is destroyed and the struct
    // assignment hands the new one to the caller; destroying `resized` here as well would release
    // what the caller now holds.
    Canvas resized = {};
    const int created = CanvasCreate(&resized, width, height, 0);
    if (created == 0) return 0;
    CopyScaled(&resized, canvas, mode);
    DestroyIfValid(canvas);
    *canvas = resized;
    return created == kCanvasCreatedSmaller ? kResizeSmaller : 1;
  }
  DestroyIfValid(canvas);
  return CanvasCreate(canvas, width, height, 0);
}

int CanvasClone(Canvas* destination, Canvas* source) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = ENGINE_BAD_CANVAS;
  if (destination == nullptr || source == nullptr || !CanvasRefresh(source)) return 0;
  if (destination == source) return 1;  // already its own copy
  // The self-clone test has to come before this, or the source's own pixels would be destroyed.
  DestroyIfValid(destination);
  if (CanvasCreate(destination, source->width, source->height, 0) == 0) return 0;
  Colour* to = CanvasLock(destination, 0);
  const Colour* from = CanvasLock(source, 0);
  // One memcpy is right only if neither canvas has padding between rows and both sizes match. A
  // destination created smaller than asked fails this test and is filled by the scaling copy
  // below.
  if (to != nullptr && from != nullptr && destination->stride == static_cast<uint32_t>(destination->width) &&
      source->stride == static_cast<uint32_t>(source->width) && destination->width == source->width &&
      destination->height == source->height) {
    std::memcpy(to, from, static_cast<size_t>(source->width) * static_cast<size_t>(source->height) * sizeof(Colour));
    CanvasUnlock(source);
    CanvasUnlock(destination);
    return 1;
  }
  // BlitCopy takes its own locks, so whichever lock succeeded here is released first.
  if (from != nullptr) CanvasUnlock(source);
  if (to != nullptr) CanvasUnlock(destination);
  BlitCopy(destination, 0, 0, destination->width - 1, destination->height - 1, source, 0, 0,
           source->width - 1, source->height - 1, 0);
  return 1;
}
