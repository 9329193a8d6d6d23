// Calculator's typeset reading of its input line, drawn into a back-buffer canvas.
#pragma once

#include <cstdint>

#include "complex/complex.h"
#include "engine/canvas.h"

// Draws the lower-cased text from (x0, y0) into the canvas in fonts of height s (exponents
// 6/10 of it), wrapping lines before right, with the angle marks of mode, and ends with the
// cursor. Drawing stays inside the calling thread's engine clip rectangle (EngineSetClip), as
// the paint's other drawing does. The tokenizer's warning is left in message (which may be
// null) and not shown. Creates and frees its fonts and the canvas's device context within the
// call. Returns the y of the last line (y0 when the canvas has no device context).
int32_t TypesetExpression(Canvas* canvas, int32_t x0, int32_t y0, int32_t right, int32_t s,
                          const char* text, char* message, AngleMode mode);
