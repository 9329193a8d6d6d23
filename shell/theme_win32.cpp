/*
 * Builds and frees the theme's drawing resources. The bitmaps come from the executable's resources
 * and are copied into canvases; brush and fonts are GDI objects that FreeTheme deletes, so no
 * window may still be using them by then.
 */
#include "shell/theme.h"

#include "resources/shell_resources.h"
#include "shell/fonts.h"
#include "shell/shell_program.h"

void ChooseThemeFonts(bool calibri, ThemeFontChoice* choice) {
  const char* face = calibri ? "Calibri" : "Arial";
  choice->normal = {face, calibri ? 14 : 12, false, false};
  choice->italic = {face, calibri ? 14 : 12, false, true};
  choice->smallBold = {face, calibri ? 11 : 10, true, false};
  choice->large = {calibri ? "Calibri" : "Comic Sans MS", calibri ? 19 : 16, false, false};
}

namespace {

bool LoadBitmapCanvas(int id, Canvas* canvas) {
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(ShellInstance(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE));
  if (!bitmap) return false;
  // An earlier canvas is given up only once the new bitmap has been found, so a missing resource
  // leaves it as it was.
  if (CanvasIsValid(canvas)) CanvasDestroy(canvas);
  int loaded = CanvasLoadBitmap(canvas, bitmap);
  // The bitmap was loaded without LR_SHARED and is ours to delete, whether or not the canvas took
  // it.
  DeleteObject(bitmap);
  return loaded != 0;
}

HFONT ThemeFont(const FontStyle& style) {
  return CreateUiFont(style.face, style.size, style.bold, style.italic, false, false, false, true);
}

void DeleteFont(HFONT* font) {
  // Skipping null and clearing the handle afterwards lets FreeTheme run twice, or on a zeroed
  // theme that was never loaded.
  if (*font) DeleteObject(*font);
  *font = nullptr;
}

}  // namespace

bool LoadTheme(Theme& theme) {
  // The bitmaps go first, so a failure returns before any brush or font has been created.
  if (!LoadBitmapCanvas(IDB_PAPER_TILE, &theme.tileCanvas)) return false;
  if (!LoadBitmapCanvas(IDB_STATUS_SKIN, &theme.statusSkinCanvas)) return false;
  // Colour holds red in its high byte, COLORREF in its low one: 0xd7d9e9 becomes 0xe9d9d7.
  theme.windowBrush = CreateSolidBrush(ColourSwapRB(kWindowBackground));
  ThemeFontChoice choice;
  ChooseThemeFonts(FontFaceExists("Calibri"), &choice);
  theme.fontNormal = ThemeFont(choice.normal);
  theme.fontItalic = ThemeFont(choice.italic);
  theme.fontSmallBold = ThemeFont(choice.smallBold);
  theme.fontLarge = ThemeFont(choice.large);
  return true;
}

void FreeTheme(Theme& theme) {
  if (theme.windowBrush) DeleteObject(theme.windowBrush);
  theme.windowBrush = nullptr;
  DeleteFont(&theme.fontNormal);
  DeleteFont(&theme.fontItalic);
  DeleteFont(&theme.fontSmallBold);
  DeleteFont(&theme.fontLarge);
}
