// The boxes of Calculator's main window beside the typeset input: the variables panel and the
// angle-mode indicator, and the text drawing into the back buffer they share with the paint.
#pragma once

#include <windows.h>

#include <cstdint>

#include "engine/engine.h"

// The back buffer's device context for text, transparent background; null when the buffer
// has none. Released with EndCanvasText before the buffer's pixels are locked.
HDC BeginCanvasText(Canvas* buffer);
void EndCanvasText(Canvas* buffer, HDC dc);

// The variables a to f, x, y and ans in a box whose right edge is 16 pixels left of the
// client's right edge and whose bottom is 16 pixels above the panel.
void DrawVariablesPanel(Canvas* buffer, int32_t right, int32_t panelTop);

// " Deg | Rad | Cos(Z) " 32 pixels above the panel, the current mode in black.
void DrawAngleModeIndicator(Canvas* buffer, int32_t panelTop);
