/*
 * Puts a GDI device context behind the layout's measure and draw callbacks. OpenGdiTypesetter must
 * come first: it saves the context's state and creates the fonts that both callbacks select from.
 * CloseGdiTypesetter undoes this, and the surface is of no use after it.
 */
#include "calculator/typeset_gdi.h"

#include "engine/engine_core.h"
#include "shell/fonts.h"

namespace {

constexpr UINT kDisplayCodePage = 1252;

void SelectFont(GdiTypesetter* typesetter, TypesetFont font) {
  if (typesetter->selectedFont == font) return;
  SelectObject(typesetter->dc, typesetter->fonts[font]);
  typesetter->selectedFont = font;
}

// The piece's Windows-1252 text in the platform's wide characters; returns the length.
int WideText(const char* text, WCHAR (&wide)[kTypesetPieceSize]) {
  // The length -1 makes the count include the terminator, so "sin" gives 4 and 3 is returned. A
  // failed conversion gives 0, and the piece is then empty.
  int length = MultiByteToWideChar(kDisplayCodePage, 0, text, -1, wide, kTypesetPieceSize);
  return length > 0 ? length - 1 : 0;
}

TypesetExtent MeasurePiece(void* context, TypesetFont font, const char* text) {
  GdiTypesetter* typesetter = static_cast<GdiTypesetter*>(context);
  SelectFont(typesetter, font);
  WCHAR wide[kTypesetPieceSize];
  SIZE size = {0, 0};
  GetTextExtentPoint32W(typesetter->dc, wide, WideText(text, wide), &size);
  return {size.cx, size.cy};
}

void DrawPiece(void* context, const TypesetPiece& piece) {
  GdiTypesetter* typesetter = static_cast<GdiTypesetter*>(context);
  SelectFont(typesetter, piece.font);
  SetTextColor(typesetter->dc, piece.colour);
  WCHAR wide[kTypesetPieceSize];
  TextOutW(typesetter->dc, piece.x, piece.y, wide, WideText(piece.text, wide));
}

}  // namespace

void OpenGdiTypesetter(GdiTypesetter* typesetter, HDC dc, int32_t size) {
  typesetter->dc = dc;
  typesetter->savedState = SaveDC(dc);
  // Callers pass an uninitialised struct; a stray value equal to a font's index would make
  // SelectFont skip the selection.
  typesetter->selectedFont = -1;
  const EngineThreadState* state = EngineGetThreadState();
  // GDI leaves out a rectangle's right and bottom edges, so a clipRight of 99 is passed as 100 to
  // keep column 99 drawable.
  IntersectClipRect(dc, state->clipLeft, state->clipTop, state->clipRight + 1,
                    state->clipBottom + 1);
  SetBkMode(dc, TRANSPARENT);
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  bool calibri = FontFaceExists("Calibri");
  bool referenceSerif = FontFaceExists("MS Reference Serif");
  for (int font = 0; font < kTypesetFontCount; ++font) {
    TypesetFontStyle style =
        TypesetFontStyleFor(static_cast<TypesetFont>(font), size, calibri, referenceSerif);
    typesetter->fonts[font] =
        CreateUiFont(style.face, style.height, false, style.italic, false, false, false, true);
  }
  SelectFont(typesetter, kTypesetNormal);
  SetTextColor(dc, kTypesetPlainColour);
}

void CloseGdiTypesetter(GdiTypesetter* typesetter) {
  // Restoring comes first because it selects the context's former font again; a font still
  // selected into a context cannot be deleted.
  RestoreDC(typesetter->dc, typesetter->savedState);
  for (HFONT& font : typesetter->fonts) {
    if (font) DeleteObject(font);
    font = nullptr;
  }
  typesetter->selectedFont = -1;
}

TypesetSurface GdiTypesetSurface(GdiTypesetter* typesetter) {
  return {typesetter, MeasurePiece, DrawPiece};
}
