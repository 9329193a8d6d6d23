// The typeset reading of the input line as the window keeps it: laid out when the input, the
// angle mode or the window's width changes, and drawn by the paint as it was laid out.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/typeset_layout.h"
#include "engine/engine.h"

// A rectangle of client pixels, right and bottom exclusive.
struct TypesetBox {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

struct TypesetReading {
  std::vector<TypesetPiece> pieces;  // in drawing order, the cursor last
  TypesetBox bounds;                 // what the pieces cover, each at its measured extent
  int32_t lastLineY;                 // the y of the last line
  int32_t size;                      // the font height the pieces were measured in
};

// Lays out the lower-cased text from (x0, y0), wrapping before right with the lengths of wrap,
// in fonts of height size with mode's angle marks (LayOutExpression), measured with the
// display's fonts on a memory device context. The tokenizer's warning is left in message
// (which may be null).
void LayOutTypesetReading(TypesetReading& reading, int32_t x0, int32_t y0, int32_t right,
                          int32_t size, const char* text, char* message, AngleMode mode,
                          const TypesetWrap& wrap = kTypesetDesignWrap);

// Draws the pieces into the canvas, inside the calling thread's engine clip rectangle; under
// a high-contrast theme all in the system's window text colour over its window colour.
void DrawTypesetReading(Canvas* canvas, const TypesetReading& reading, bool highContrast = false);
