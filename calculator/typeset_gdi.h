// The typesetting's platform side: a canvas device context prepared with the display's five
// fonts, measuring and drawing the layout's pieces with GDI.
#pragma once

#include <windows.h>

#include "calc/typeset_layout.h"

struct GdiTypesetter {
  HDC dc;
  int savedState;  // SaveDC's result, restored by CloseGdiTypesetter
  HFONT fonts[kTypesetFontCount];
  int selectedFont;  // -1 until a font of the display is selected
};

// Saves the context's state, limits drawing to the calling thread's engine clip rectangle,
// makes text transparent and creates the fonts for the normal height size.
void OpenGdiTypesetter(GdiTypesetter* typesetter, HDC dc, int32_t size);

// Gives the context its state back and deletes the fonts.
void CloseGdiTypesetter(GdiTypesetter* typesetter);

// Measures and draws pieces (Windows-1252 text) through the prepared context.
TypesetSurface GdiTypesetSurface(GdiTypesetter* typesetter);
