// The look Calculator and Matrix share: four fonts, the window brush, the graph-paper tile and
// the status bar skin. One per program run, loaded at start-up (RunProgram keeps it) and
// reached through the windows' state records.
#pragma once

#include <windows.h>

#include "engine/engine.h"

struct Theme {
  HFONT fontNormal;     // Calibri 14 px, or Arial 12 px
  HFONT fontItalic;     // the same, italic
  HFONT fontSmallBold;  // Calibri 11 px bold, or Arial 10 px bold
  HFONT fontLarge;      // Calibri 19 px, or Comic Sans MS 16 px
  HBRUSH windowBrush;   // RGB(215, 217, 233)
  Canvas tileCanvas;        // bitmap 103, 128 x 128
  Canvas statusSkinCanvas;  // bitmap 101, 240 x 24
};

constexpr Colour kWindowBackground = 0xd7d9e9;

// The faces and pixel sizes of the four fonts, with or without Calibri installed.
struct FontStyle {
  const char* face;
  int size;
  bool bold;
  bool italic;
};
struct ThemeFontChoice {
  FontStyle normal;
  FontStyle italic;
  FontStyle smallBold;
  FontStyle large;
};
void ChooseThemeFonts(bool calibri, ThemeFontChoice* choice);

// Loads both bitmaps into the theme's canvases and creates the brush and the fonts. False when
// a bitmap is missing.
bool LoadTheme(Theme& theme);
// Deletes the brush and the fonts; the canvases live until the process ends.
void FreeTheme(Theme& theme);
