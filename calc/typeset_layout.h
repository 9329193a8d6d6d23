// The typeset reading of an input line: which piece of text goes where, in which font and
// colour. The platform measures and draws the pieces through a TypesetSurface; this layout
// never evaluates anything and never touches a device.
#pragma once

#include <cstdint>

#include "complex/complex.h"
#include "complex/complex_text.h"

// The five fonts of the display.
enum TypesetFont : uint8_t {
  kTypesetNormal,       // numbers, operators, brackets, function names
  kTypesetSmall,        // the same inside an exponent
  kTypesetTiny,         // the raised "-1" of the arc functions
  kTypesetSerif,        // constants, variables and the "y=" marker, italic
  kTypesetSerifSmall,   // the same inside an exponent
  kTypesetFontCount
};

// Face, pixel height and slant of a font; the preferred faces fall back to Arial.
struct TypesetFontStyle {
  const char* face;
  int32_t height;
  bool italic;
};
TypesetFontStyle TypesetFontStyleFor(TypesetFont font, int32_t size, bool calibri,
                                     bool referenceSerif);

// Text colours in the platform's layout: red in the low byte, then green, then blue.
constexpr uint32_t TypesetRgb(uint32_t red, uint32_t green, uint32_t blue) {
  return red | (green << 8) | (blue << 16);
}
constexpr uint32_t kTypesetNumberColour = TypesetRgb(0, 0, 128);
constexpr uint32_t kTypesetConstantColour = TypesetRgb(192, 128, 128);
constexpr uint32_t kTypesetFactorialColour = TypesetRgb(0, 128, 0);
constexpr uint32_t kTypesetDotColour = TypesetRgb(127, 0, 0);
constexpr uint32_t kTypesetMarkColour = TypesetRgb(192, 0, 0);
constexpr uint32_t kTypesetCursorColour = TypesetRgb(255, 0, 0);
constexpr uint32_t kTypesetPlainColour = TypesetRgb(0, 0, 0);

// Line wrapping: a token ends its line when the pen plus the last piece's width plus the
// margin passes the right edge; the next line is indented and a fixed distance lower.
constexpr int32_t kTypesetWrapMargin = 64;
constexpr int32_t kTypesetWrapIndent = 32;
constexpr int32_t kTypesetLineAdvance = 50;

// The three wrapping lengths as one layout uses them: the values above at 96 DPI, each scaled
// by the caller for another DPI.
struct TypesetWrap {
  int32_t margin;
  int32_t indent;
  int32_t lineAdvance;
};
constexpr TypesetWrap kTypesetDesignWrap = {kTypesetWrapMargin, kTypesetWrapIndent,
                                            kTypesetLineAdvance};

// The longest piece: a number in its full text form.
constexpr int kTypesetPieceSize = kComplexTextSize;

// One text drawn with its top-left corner at (x, y). The text is Windows-1252.
struct TypesetPiece {
  char text[kTypesetPieceSize];
  TypesetFont font;
  uint32_t colour;
  int32_t x;
  int32_t y;
};

struct TypesetExtent {
  int32_t width;
  int32_t height;
};

// The platform side: measure a text in a font, draw a piece. context is passed back as given.
struct TypesetSurface {
  void* context;
  TypesetExtent (*measure)(void* context, TypesetFont font, const char* text);
  void (*draw)(void* context, const TypesetPiece& piece);
};

// Tokenizes the lower-cased text (leaving the tokenizer's warning in message, which may be
// null) and lays it out from (x0, y0), wrapping before right with the lengths of wrap; angle
// marks follow mode. Every piece is measured and then drawn, in order, the cursor last.
// Returns the pen's final y.
int32_t LayOutExpression(const TypesetSurface& surface, int32_t x0, int32_t y0, int32_t right,
                         const char* text, char* message, AngleMode mode,
                         const TypesetWrap& wrap = kTypesetDesignWrap);
