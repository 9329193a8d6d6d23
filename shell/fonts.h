// The suite's font factory and its test for an installed face.
#pragma once

#include <windows.h>

// size is a character height in pixels, or in points scaled by the screen's vertical
// resolution when scaleByDpi is set. Returns null when the font cannot be created.
HFONT CreateUiFont(const char* face, int size, bool bold, bool italic, bool underline,
                   bool strikeout, bool scaleByDpi, bool clearType);

// True when the font mapper, asked for the face, chooses a face whose name contains it
// (ignoring ASCII case); false when it falls back to another face.
bool FontFaceExists(const char* face);
