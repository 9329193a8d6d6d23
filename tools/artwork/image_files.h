// Writing canvases as the files the resource compiler takes: 24-bit BMP and 32-bit ICO.
#pragma once

#include "engine/engine.h"

// A bottom-up 24-bit BMP of the whole canvas (transparency dropped). Returns 1 on success.
int WriteBmp(const char* path, Canvas* canvas);

// An icon with one image per canvas (square, at most 256 pixels), 32 bits with the engine's
// transparency turned into alpha, and the matching mask. Returns 1 on success.
int WriteIco(const char* path, Canvas* const* canvases, int count);
