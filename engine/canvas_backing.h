// The platform side of a canvas (canvas_host.cpp, canvas_win32.cpp): the objects that hold its
// pixels. canvas.cpp keeps the rules that do not depend on the platform.
#pragma once

#include <cstdint>

#include "engine/canvas.h"

struct BitmapFacts {
  int32_t width;
  int32_t height;
  uint32_t stride;
  Colour* pixels;
};

// Creates the context and bitmap for a record whose width, height and byte size are set (both
// sides positive), filling in deviceContext, bitmap and initialBitmap and adding
// CANVAS_KIND_SECTION to kind when the pixels live in a page-file-backed section. Returns 0 and
// leaves no object behind when no bitmap could be made.
int BackingCreate(Canvas* canvas, bool pagefile);
// What the bitmap reports now; 0 when it is no longer a valid object.
int BackingQuery(const Canvas* canvas, BitmapFacts* facts);
// Releases context, bitmap and section; the record itself is left to the caller.
void BackingRelease(Canvas* canvas);
// Whether the context and the bitmap are still objects of their kind.
void BackingProbe(const Canvas* canvas, bool* contextUsable, bool* bitmapUsable);
