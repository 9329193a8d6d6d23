// Canvas: a 32-bit, top-down pixel surface that the engine addresses directly and that the
// platform's drawing library can draw text into and copy to a window.
#pragma once

#include <cstdint>

#include "engine/engine_core.h"

// Platform handles, declared so that Windows code can pass its HDC and HBITMAP values directly
// while portable code never sees <windows.h>.
struct HDC__;
struct HBITMAP__;
typedef HDC__* CanvasDC;
typedef HBITMAP__* CanvasBitmap;

constexpr uint32_t CANVAS_PAGEFILE = 0x1;  // CanvasCreate: page-file-backed pixel memory
constexpr uint32_t LOCK_NO_COUNT = 0x10;   // CanvasLock: refresh without counting the lock

constexpr uint8_t kCanvasKindEngine = 1;
constexpr uint8_t kCanvasKindSection = 2;  // added when the pixels live in a page-file section
constexpr uint8_t kCanvasBitsPerPixel = 32;

constexpr int64_t kCanvasPixelBudget = 54000000;
constexpr int64_t kCanvasPixelBudgetPagefile = 108000000;
constexpr int32_t kCanvasMaxSide = 32768;

// CanvasCreate and CanvasLoadBitmap results besides 0 (failure).
constexpr int kCanvasCreated = 1;
constexpr int kCanvasCreatedSmaller = 3;

struct Canvas {
  int32_t width;
  int32_t height;
  uint32_t stride;  // pixels between rows
  Colour* pixels;   // pixel (x, y) is pixels[y * stride + x]
  uint8_t kind;     // 0 only in an empty (all-zero) record
  uint8_t bitsPerPixel;
  uint8_t lockCount;
  CanvasDC deviceContext;
  CanvasBitmap bitmap;
  CanvasBitmap initialBitmap;
  int32_t byteSize;
};

int CanvasCreate(Canvas* canvas, int32_t width, int32_t height, uint32_t flags);
int CanvasDestroy(Canvas* canvas);
Colour* CanvasLock(Canvas* canvas, uint32_t flags);
int CanvasUnlock(Canvas* canvas);
int CanvasRefresh(Canvas* canvas);
bool CanvasIsValid(Canvas* canvas);

// Device-context services. Where the platform has no drawing library they fail cleanly: null
// or 0, and the canvas is left as it was.
CanvasDC CanvasGetDC(Canvas* canvas, CanvasDC* dc, CanvasBitmap* bitmap);
int CanvasReleaseDC(Canvas* canvas, CanvasDC* dc);
int CanvasLoadBitmap(Canvas* canvas, CanvasBitmap bitmap);
int CanvasPresent(CanvasDC target, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                  Canvas* canvas, int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2);
