// Text drawn with the platform into a back buffer's device context.
#pragma once

#include <windows.h>

#include "engine/engine.h"

// The buffer's device context for text, transparent background; null when the buffer has
// none. Released with EndCanvasText before the buffer's pixels are locked.
HDC BeginCanvasText(Canvas* buffer);
void EndCanvasText(Canvas* buffer, HDC dc);
