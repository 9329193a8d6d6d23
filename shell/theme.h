// The look Calculator and Matrix share: four fonts, the window brush, the graph-paper tile and
// the status bar skin, at the DPI the program draws at. One per program run, loaded at start-up
// at the DPI of the monitor the main window opens on (RunProgram keeps it), rebuilt when the
// window meets another DPI (WM_DPICHANGED, shell/main_window.h), and reached through the
// windows' state records. The sizes below are those at 96 DPI; at another DPI each is scaled
// by ScaleForDpi / ScaleFontHeightForDpi (shell/dpi_scale.h).
#pragma once

#include <windows.h>

#include <cstdint>

#include "engine/engine.h"
#include "shell/dpi_scale.h"

struct Theme {
  HFONT fontNormal;     // Calibri 14 px, or Arial 12 px
  HFONT fontItalic;     // the same, italic
  HFONT fontSmallBold;  // Calibri 11 px bold, or Arial 10 px bold
  HFONT fontLarge;      // Calibri 19 px, or Comic Sans MS 16 px
  HBRUSH windowBrush;   // RGB(215, 217, 233); the same at every DPI
  Canvas tileCanvas;        // bitmap 103, 128 x 128
  Canvas statusSkinCanvas;  // bitmap 101, 240 x 24
  int32_t dpi;  // what the fonts and canvases are made for; every window of the program
                // lays out and draws at it
  bool highContrast;  // Windows runs a high-contrast theme: texts in the system's colours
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

// Loads both bitmaps into the theme's canvases and creates the brush and the fonts, all at dpi
// (UsableDpi, shell/dpi_scale.h; kept in theme.dpi). At 96 DPI the canvases are the bitmaps
// as they are; at another DPI they are scaled with the engine's high-quality filters, the tile
// so that it still meets itself seamlessly. False when a bitmap is missing or a canvas cannot
// be made.
bool LoadTheme(Theme& theme, int32_t dpi);
// Rebuilds the fonts and canvases of a loaded theme for dpi; the brush stays. The new fonts
// are made before the old ones are deleted, so a window that was handed an old font (a
// WM_SETFONT) must be handed the new one before it next paints: the main window's dpiChanged
// handler does that. Nothing to do when dpi is the theme's already. False, with the theme as
// it was, when the new canvases cannot be made.
bool ChangeThemeDpi(Theme& theme, int32_t dpi);
// Whether Windows runs a high-contrast theme now (SPI_GETHIGHCONTRAST). LoadTheme keeps it in
// theme.highContrast, and the main windows bring it up to date when the system's settings or
// colours change.
bool SystemHighContrast();

// Texts under a high-contrast theme: drawn in the system's window text colour (dim texts in its
// grey text colour) over an opaque rectangle of its window colour, the glass look around them
// left as it is. The colour a text is drawn in: designed, or the system's under high contrast.
COLORREF ThemeTextColour(const Theme& theme, COLORREF designed);
COLORREF ThemeDimTextColour(const Theme& theme, COLORREF designed);
// Under high contrast, fills box of dc with the system's window colour (the opaque background
// behind a text); otherwise nothing.
void FillThemeTextBackground(HDC dc, const Theme& theme, const RECT& box);

// Deletes the brush and the fonts; the canvases live until the process ends.
void FreeTheme(Theme& theme);
