// Canvas backing on Windows: a 32-bit top-down DIB section in a memory device context that is
// compatible with the display, optionally in a page-file-backed section, and the services that
// need the drawing library (device contexts, loading bitmaps, presenting).
#include <windows.h>

#include <cstdlib>

#include "engine/canvas_backing.h"
#include "engine/fill.h"
#include "engine/raster_op.h"

namespace {

constexpr LONG kPixelsPerMetre = 3780;  // 96 dots per inch
constexpr int kStretchAttempts = 10;
constexpr DWORD kStretchRetryDelayMs = 10;
constexpr Colour kOpaqueMask = 0xffffff;  // AND with it clears every transparency byte

HDC ContextOf(const Canvas* canvas) { return reinterpret_cast<HDC>(canvas->deviceContext); }
HBITMAP BitmapOf(const Canvas* canvas) { return reinterpret_cast<HBITMAP>(canvas->bitmap); }

// Serves both the creation of the section and GetDIBits, so that the two agree on the pixel
// layout.
BITMAPINFO TopDownHeader(LONG width, LONG height) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first in memory, as the indexing pixels[y * stride + x]
  // requires.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  info.bmiHeader.biXPelsPerMeter = kPixelsPerMetre;
  info.bmiHeader.biYPelsPerMeter = kPixelsPerMetre;
  return info;
}

// The canvas bitmap is selected into its context only when someone needs the context.
void SelectCanvasBitmap(const Canvas* canvas) {
  // The selection lasts until CanvasReleaseDC or BackingRelease puts the initial bitmap back.
  HDC dc = ContextOf(canvas);
  if (GetCurrentObject(dc, OBJ_BITMAP) != reinterpret_cast<HGDIOBJ>(BitmapOf(canvas))) {
    SelectObject(dc, BitmapOf(canvas));
  }
}

void SetStatus(int32_t status) { EngineGetThreadState()->status = status; }

// Copies the source bitmap onto the whole canvas with a halftone stretch, retrying a few times:
// the copy can fail transiently while the display driver is busy.
bool StretchOntoCanvas(Canvas* canvas, HBITMAP source, LONG width, LONG height) {
  CanvasDC dc = nullptr;
  if (!CanvasGetDC(canvas, &dc, nullptr)) return false;
  HDC target = reinterpret_cast<HDC>(dc);
  HDC scratch = CreateCompatibleDC(target);
  bool copied = false;
  if (scratch != nullptr) {
    // The scratch context's own bitmap is kept and selected again before DeleteDC, which leaves
    // the source free for its owner to delete.
    HGDIOBJ previous = SelectObject(scratch, source);
    const int mode = SetStretchBltMode(target, HALFTONE);
    // Windows requires the brush origin to be set after choosing HALFTONE, or the brush pattern
    // may be misaligned.
    SetBrushOrgEx(target, 0, 0, nullptr);
    // Only the retries wait, so ten failing attempts sleep nine times, nominally 90 ms in total.
    for (int attempt = 0; attempt < kStretchAttempts && !copied; ++attempt) {
      if (attempt > 0) {
        GdiFlush();
        Sleep(kStretchRetryDelayMs);
      }
      copied = StretchBlt(target, 0, 0, canvas->width, canvas->height, scratch, 0, 0, width, height,
                          SRCCOPY) != 0;
    }
    SetStretchBltMode(target, mode);
    SelectObject(scratch, previous);
    DeleteDC(scratch);
  }
  CanvasReleaseDC(canvas, &dc);
  return copied;
}

}  // namespace

int BackingCreate(Canvas* canvas, bool pagefile) {
  // The display context serves only as the model for the memory context and is deleted at once. If
  // it is null, CreateCompatibleDC falls back to the current screen.
  HDC display = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
  HDC memory = CreateCompatibleDC(display);
  if (display != nullptr) DeleteDC(display);
  if (memory == nullptr) return 0;

  HANDLE section = nullptr;
  // If the mapping cannot be created, section stays null and CreateDIBSection allocates the pixel
  // memory itself.
  if (pagefile) {
    section = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE | SEC_COMMIT, 0,
                                 static_cast<DWORD>(canvas->byteSize), nullptr);
  }
  BITMAPINFO info = TopDownHeader(canvas->width, canvas->height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, section, 0);
  if (bitmap == nullptr && section != nullptr) {
    // The section could not back the bitmap: ordinary memory will do.
    CloseHandle(section);
    section = nullptr;
    bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  }
  // A section that failed to back the bitmap is already closed by now, so the context is the only
  // object left to delete.
  if (bitmap == nullptr) {
    DeleteDC(memory);
    return 0;
  }
  // BackingRelease relies on this flag to know that there is a section handle to close, so it is
  // added only when the section really backs the bitmap.
  if (section != nullptr) canvas->kind = static_cast<uint8_t>(canvas->kind + kCanvasKindSection);
  canvas->deviceContext = reinterpret_cast<CanvasDC>(memory);
  canvas->bitmap = reinterpret_cast<CanvasBitmap>(bitmap);
  // The new bitmap has not been selected yet, so this is the one the context was born with. It
  // must be selected again before the canvas bitmap can be deleted.
  canvas->initialBitmap = reinterpret_cast<CanvasBitmap>(GetCurrentObject(memory, OBJ_BITMAP));
  GdiFlush();
  return 1;
}

// Asks the system instead of trusting the record; GetObjectA returns 0 for a handle that no longer
// names a bitmap.
int BackingQuery(const Canvas* canvas, BitmapFacts* facts) {
  if (canvas->bitmap == nullptr) return 0;
  DIBSECTION dib = {};
  if (GetObjectA(BitmapOf(canvas), sizeof(dib), &dib) == 0) return 0;
  facts->width = dib.dsBm.bmWidth;
  facts->height = std::abs(dib.dsBm.bmHeight);
  // Converts bytes per row into pixels per row: 2560 bytes make a stride of 640.
  facts->stride = static_cast<uint32_t>(dib.dsBm.bmWidthBytes) / sizeof(Colour);
  facts->pixels = static_cast<Colour*>(dib.dsBm.bmBits);
  return 1;
}

// Clears the handles it releases, so a repeated call finds nothing more to free. It also copes
// with a record whose context was set to null, as CanvasIsValid passes it.
void BackingRelease(Canvas* canvas) {
  // The record has no field for the section handle, so it is read from the bitmap while that still
  // exists.
  HANDLE section = nullptr;
  if ((canvas->kind & kCanvasKindSection) != 0 && canvas->bitmap != nullptr) {
    DIBSECTION dib = {};
    if (GetObjectA(BitmapOf(canvas), sizeof(dib), &dib) != 0) section = dib.dshSection;
  }
  GdiFlush();
  if (canvas->deviceContext != nullptr) {
    // A bitmap cannot be deleted while it is selected into a context, so the initial one goes back
    // first.
    SelectObject(ContextOf(canvas), reinterpret_cast<HGDIOBJ>(canvas->initialBitmap));
    DeleteDC(ContextOf(canvas));
    canvas->deviceContext = nullptr;
  }
  if (canvas->bitmap != nullptr) {
    DeleteObject(BitmapOf(canvas));
    canvas->bitmap = nullptr;
  }
  // The section is closed last, after the bitmap that uses its memory.
  if (section != nullptr) CloseHandle(section);
}

void BackingProbe(const Canvas* canvas, bool* contextUsable, bool* bitmapUsable) {
  // GetObjectType returns 0 for an invalid handle, which matches none of the kinds tested below.
  const DWORD context = canvas->deviceContext ? GetObjectType(ContextOf(canvas)) : 0;
  *contextUsable = context == OBJ_DC || context == OBJ_MEMDC;
  *bitmapUsable = canvas->bitmap != nullptr && GetObjectType(BitmapOf(canvas)) == OBJ_BITMAP;
}

// On success the canvas bitmap is selected into the context, and CanvasReleaseDC should follow. On
// failure the caller's dc and bitmap variables are left untouched.
CanvasDC CanvasGetDC(Canvas* canvas, CanvasDC* dc, CanvasBitmap* bitmap) {
  SetStatus(ENGINE_BAD_CANVAS);
  if (canvas == nullptr) return nullptr;
  SetStatus(ENGINE_OK);
  if (dc == nullptr) {
    SetStatus(ENGINE_BAD_ARGUMENT);
    return nullptr;
  }
  if (!CanvasRefresh(canvas) || canvas->deviceContext == nullptr) return nullptr;
  SelectCanvasBitmap(canvas);
  *dc = canvas->deviceContext;
  if (bitmap != nullptr) *bitmap = canvas->bitmap;
  return canvas->deviceContext;
}

int CanvasReleaseDC(Canvas* canvas, CanvasDC* dc) {
  SetStatus(ENGINE_BAD_CANVAS);
  if (canvas == nullptr) return 0;
  SetStatus(ENGINE_OK);
  // GDI batches its drawing, so the flush completes it before the pixels are addressed directly
  // again.
  GdiFlush();
  if (canvas->deviceContext != nullptr) {
    SelectObject(ContextOf(canvas), reinterpret_cast<HGDIOBJ>(canvas->initialBitmap));
  }
  if (dc != nullptr) *dc = nullptr;
  return 1;
}

// Makes a canvas of the bitmap's size and fills it with GetDIBits, which converts to 32 bits, or
// by a stretch if no rows arrive. The caller keeps ownership of the bitmap.
int CanvasLoadBitmap(Canvas* canvas, CanvasBitmap bitmap) {
  SetStatus(ENGINE_BAD_CANVAS);
  if (canvas == nullptr) return 0;
  SetStatus(ENGINE_OK);
  GdiFlush();

  SetStatus(ENGINE_BAD_ARGUMENT);
  BITMAP description = {};
  HBITMAP source = reinterpret_cast<HBITMAP>(bitmap);
  if (source == nullptr || GetObjectA(source, sizeof(description), &description) == 0) return 0;
  const LONG width = std::abs(description.bmWidth);
  const LONG height = std::abs(description.bmHeight);
  // CanvasCreate zeroes the record without releasing anything, so old handles that are still
  // needed must be copied first, as CanvasIsValid does.
  if (!CanvasCreate(canvas, width, height, 0)) return 0;
  CanvasRefresh(canvas);

  HBITMAP scaled = nullptr;
  // A 10000 x 10000 bitmap exceeds the budget of 54000000 pixels, for example, and gets a canvas
  // of 7348 x 7348.
  if (canvas->width != width || canvas->height != height) {
    // The budget made the canvas smaller: let the system scale the picture to it first.
    scaled = reinterpret_cast<HBITMAP>(
        CopyImage(source, IMAGE_BITMAP, canvas->width, canvas->height, LR_CREATEDIBSECTION));
    // If CopyImage failed, source is now null and the transfer is skipped.
    source = scaled;
  }

  bool loaded = false;
  if (source != nullptr) {
    SetStatus(ENGINE_PIXEL_TRANSFER);
    int rows = 0;
    if (CanvasLock(canvas, 0) != nullptr) {
      BITMAPINFO info = TopDownHeader(canvas->width, canvas->height);
      rows = GetDIBits(ContextOf(canvas), source, 0, static_cast<UINT>(canvas->height),
                       canvas->pixels, &info, DIB_RGB_COLORS);
      CanvasUnlock(canvas);
    }
    // A scaled copy already has the canvas size, so its stretch is one to one.
    loaded = rows != 0 || StretchOntoCanvas(canvas, source, scaled ? canvas->width : width,
                                            scaled ? canvas->height : height);
  }
  if (loaded) {
    const int depth = description.bmPlanes * description.bmBitsPixel;
    // A 24-bit bitmap has its top bytes cleared, 0xff123456 becoming 0x00123456, while depths 32
    // and 16 keep what the transfer wrote.
    if (depth != 32 && depth != 16 && CanvasLock(canvas, 0) != nullptr) {
      FillRectOp(canvas, 0, 0, canvas->width - 1, canvas->height - 1, kOpaqueMask, kRopAnd, 0);
      CanvasUnlock(canvas);
    }
  }
  // Only the copy made here is deleted, never the caller's bitmap.
  if (scaled != nullptr) DeleteObject(scaled);
  if (!loaded) {
    if (CanvasIsValid(canvas)) CanvasDestroy(canvas);
    return 0;
  }
  // The result of CanvasCreate was tested only for failure, so the existence of a scaled copy
  // tells whether the canvas is smaller.
  return scaled != nullptr ? kCanvasCreatedSmaller : kCanvasCreated;
}

int CanvasPresent(CanvasDC target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Canvas* canvas,
                  int32_t sx1, int32_t sy1, int32_t sx2, int32_t sy2) {
  SetStatus(ENGINE_BAD_CANVAS);
  if (canvas == nullptr || canvas->deviceContext == nullptr) return 0;
  SetStatus(ENGINE_OK);
  SelectCanvasBitmap(canvas);
  // Spans of any corners, wrapped to the int the drawing library takes (never overflowing here).
  auto span = [](int32_t from, int32_t to) { return static_cast<int>(static_cast<int64_t>(to) - from + 1); };
  // Both corners are included, so 0 to 639 spans 640 pixels.
  const int width = span(x1, x2), height = span(y1, y2);
  const int sourceWidth = span(sx1, sx2), sourceHeight = span(sy1, sy2);
  HDC to = reinterpret_cast<HDC>(target);
  if (width == sourceWidth && height == sourceHeight) {
    return BitBlt(to, x1, y1, width, height, ContextOf(canvas), sx1, sy1, SRCCOPY);
  }
  // The stretch uses whatever mode the target context has; unlike StretchOntoCanvas, nothing sets
  // it here.
  return StretchBlt(to, x1, y1, width, height, ContextOf(canvas), sx1, sy1, sourceWidth,
                    sourceHeight, SRCCOPY);
}
