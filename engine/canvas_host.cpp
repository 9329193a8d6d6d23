// Canvas backing without a windowing system: the pixels live in heap memory, or, for
// CANVAS_PAGEFILE, in an anonymous shared mapping (the counterpart of a page-file-backed
// section). There is no drawing library, so the device-context services fail cleanly and the
// canvas's context stays null.
#include <sys/mman.h>

#include <cstdlib>
#include <new>

#include "engine/canvas_backing.h"

namespace {

// What stands behind a canvas's bitmap handle here.
struct HostBitmap {
  BitmapFacts facts;
  void* block;         // the allocation (heap) or the mapping
  size_t mappedBytes;  // nonzero for a mapping
};

HostBitmap* HostBitmapOf(const Canvas* canvas) { return reinterpret_cast<HostBitmap*>(canvas->bitmap); }

// Zero-filled like a new bitmap section; calloc leaves large blocks to untouched zero pages.
// Its alignment (16 bytes) suits the vector paths, and the block is exactly the pixels, so the
// address sanitizer sees any access past the last one.
bool AllocateHeapPixels(HostBitmap* bitmap, size_t bytes) {
  bitmap->block = std::calloc(bytes, 1);
  bitmap->facts.pixels = static_cast<Colour*>(bitmap->block);
  return bitmap->block != nullptr;
}

bool MapSharedPixels(HostBitmap* bitmap, size_t bytes) {
  void* mapping = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (mapping == MAP_FAILED) return false;
  bitmap->block = mapping;
  bitmap->mappedBytes = bytes;
  bitmap->facts.pixels = static_cast<Colour*>(mapping);
  return true;
}

}  // namespace

int BackingCreate(Canvas* canvas, bool pagefile) {
  HostBitmap* bitmap = new (std::nothrow) HostBitmap{};
  if (bitmap == nullptr) return 0;
  const size_t bytes = static_cast<size_t>(canvas->byteSize);
  bool mapped = pagefile && MapSharedPixels(bitmap, bytes);
  if (!mapped && !AllocateHeapPixels(bitmap, bytes)) {
    delete bitmap;
    return 0;
  }
  bitmap->facts.width = canvas->width;
  bitmap->facts.height = canvas->height;
  bitmap->facts.stride = static_cast<uint32_t>(canvas->width);
  canvas->bitmap = reinterpret_cast<CanvasBitmap>(bitmap);
  if (mapped) canvas->kind = static_cast<uint8_t>(canvas->kind + kCanvasKindSection);
  return 1;
}

int BackingQuery(const Canvas* canvas, BitmapFacts* facts) {
  const HostBitmap* bitmap = HostBitmapOf(canvas);
  if (bitmap == nullptr) return 0;
  *facts = bitmap->facts;
  return 1;
}

void BackingRelease(Canvas* canvas) {
  HostBitmap* bitmap = HostBitmapOf(canvas);
  if (bitmap == nullptr) return;
  if (bitmap->mappedBytes != 0) {
    munmap(bitmap->block, bitmap->mappedBytes);
  } else {
    std::free(bitmap->block);
  }
  delete bitmap;
  canvas->bitmap = nullptr;
}

void BackingProbe(const Canvas* canvas, bool* contextUsable, bool* bitmapUsable) {
  // Without a drawing library the context stands or falls with the bitmap.
  *bitmapUsable = canvas->bitmap != nullptr;
  *contextUsable = *bitmapUsable;
}

CanvasDC CanvasGetDC(Canvas* canvas, CanvasDC* dc, CanvasBitmap* bitmap) {
  EngineThreadState* state = EngineGetThreadState();
  state->status = canvas == nullptr ? ENGINE_BAD_CANVAS : ENGINE_OK;
  if (canvas != nullptr && dc == nullptr) state->status = ENGINE_BAD_ARGUMENT;
  if (dc != nullptr) *dc = nullptr;
  if (bitmap != nullptr) *bitmap = nullptr;
  return nullptr;
}

int CanvasReleaseDC(Canvas* canvas, CanvasDC* dc) {
  EngineGetThreadState()->status = canvas == nullptr ? ENGINE_BAD_CANVAS : ENGINE_OK;
  if (dc != nullptr) *dc = nullptr;
  return canvas == nullptr ? 0 : 1;
}

int CanvasLoadBitmap(Canvas* canvas, CanvasBitmap /*bitmap: none can exist here*/) {
  EngineGetThreadState()->status = canvas == nullptr ? ENGINE_BAD_CANVAS : ENGINE_BAD_ARGUMENT;
  return 0;
}

int CanvasPresent(CanvasDC /*target*/, int32_t, int32_t, int32_t, int32_t, Canvas* canvas, int32_t,
                  int32_t, int32_t, int32_t) {
  EngineGetThreadState()->status = canvas == nullptr ? ENGINE_BAD_CANVAS : ENGINE_OK;
  return 0;
}
