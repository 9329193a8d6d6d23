#include "shell/theme.h"

#include "resources/shell_resources.h"
#include "shell/dpi_scale.h"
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

// A 96-DPI bitmap resource as a canvas of its own size.
bool LoadBitmapCanvas(int id, Canvas* canvas) {
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(ShellInstance(), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE));
  if (!bitmap) return false;
  int loaded = CanvasLoadBitmap(canvas, bitmap);
  DeleteObject(bitmap);
  return loaded != 0;
}

// How a picture of the theme is scaled from its 96-DPI size.
enum class Scaling { kWhole, kSeamlessTile };

// Replaces picture (a 96-DPI canvas) by itself at dpi. The engine's high-quality filters
// (BlitResample with HIGH_QUALITY): bicubic when enlarging, which keeps the graph paper's thin
// lines and the skin's logo sharper than bilinear filtering would, and a box average over each
// pixel's whole footprint when reducing to half or less, which drops no line. A seamless tile
// is scaled as the middle of a 3 x 3 tiling of itself, so that the filter sees the tile's
// neighbours across its edges and the scaled tile meets itself without a seam.
bool ScalePicture(Canvas* picture, int32_t dpi, Scaling scaling) {
  if (dpi == kDesignDpi) return true;
  const int32_t width = picture->width;
  const int32_t height = picture->height;
  const int32_t scaledWidth = ScaleForDpi(width, dpi);
  const int32_t scaledHeight = ScaleForDpi(height, dpi);
  Canvas scaled = {};
  if (CanvasCreate(&scaled, scaledWidth, scaledHeight, 0) != kCanvasCreated) {
    if (CanvasIsValid(&scaled)) CanvasDestroy(&scaled);
    return false;
  }
  bool done = false;
  if (scaling == Scaling::kWhole) {
    done = BlitResample(&scaled, 0, 0, scaledWidth - 1, scaledHeight - 1, picture, 0, 0,
                        width - 1, height - 1, HIGH_QUALITY) != 0;
  } else {
    Canvas tiling = {};
    done = CanvasCreate(&tiling, 3 * width, 3 * height, 0) == kCanvasCreated &&
           FillTiled(&tiling, 0, 0, 3 * width - 1, 3 * height - 1, picture, 0, 0, width - 1,
                     height - 1, 0) != 0 &&
           BlitResample(&scaled, -scaledWidth, -scaledHeight, 2 * scaledWidth - 1,
                        2 * scaledHeight - 1, &tiling, 0, 0, 3 * width - 1, 3 * height - 1,
                        HIGH_QUALITY) != 0;
    if (CanvasIsValid(&tiling)) CanvasDestroy(&tiling);
  }
  if (!done) {
    CanvasDestroy(&scaled);
    return false;
  }
  CanvasDestroy(picture);
  *picture = scaled;
  return true;
}

// Both pictures of a theme at dpi into tile and skin (empty records on entry).
bool LoadPictures(int32_t dpi, Canvas* tile, Canvas* skin) {
  bool loaded = LoadBitmapCanvas(IDB_PAPER_TILE, tile) &&
                ScalePicture(tile, dpi, Scaling::kSeamlessTile) &&
                LoadBitmapCanvas(IDB_STATUS_SKIN, skin) && ScalePicture(skin, dpi, Scaling::kWhole);
  if (!loaded) {
    if (CanvasIsValid(tile)) CanvasDestroy(tile);
    if (CanvasIsValid(skin)) CanvasDestroy(skin);
  }
  return loaded;
}

HFONT ThemeFont(const FontStyle& style, int32_t dpi) {
  return CreateUiFont(style.face, ScaleFontHeightForDpi(style.size, dpi), style.bold,
                      style.italic, false, false, false, true);
}

void DeleteFont(HFONT* font) {
  // Skipping null and clearing the handle afterwards lets FreeTheme run twice, or on a zeroed
  // theme that was never loaded.
  if (*font) DeleteObject(*font);
  *font = nullptr;
}

void DeleteFonts(Theme& theme) {
  DeleteFont(&theme.fontNormal);
  DeleteFont(&theme.fontItalic);
  DeleteFont(&theme.fontSmallBold);
  DeleteFont(&theme.fontLarge);
}

void CreateFonts(Theme& theme, int32_t dpi) {
  ThemeFontChoice choice;
  ChooseThemeFonts(FontFaceExists("Calibri"), &choice);
  theme.fontNormal = ThemeFont(choice.normal, dpi);
  theme.fontItalic = ThemeFont(choice.italic, dpi);
  theme.fontSmallBold = ThemeFont(choice.smallBold, dpi);
  theme.fontLarge = ThemeFont(choice.large, dpi);
}

// Moves the fonts and pictures of from into to, deleting those to had.
void ReplaceFontsAndPictures(Theme& to, Theme& from) {
  DeleteFonts(to);
  to.fontNormal = from.fontNormal;
  to.fontItalic = from.fontItalic;
  to.fontSmallBold = from.fontSmallBold;
  to.fontLarge = from.fontLarge;
  if (CanvasIsValid(&to.tileCanvas)) CanvasDestroy(&to.tileCanvas);
  if (CanvasIsValid(&to.statusSkinCanvas)) CanvasDestroy(&to.statusSkinCanvas);
  to.tileCanvas = from.tileCanvas;
  to.statusSkinCanvas = from.statusSkinCanvas;
  to.dpi = from.dpi;
}

}  // namespace

bool LoadTheme(Theme& theme, int32_t dpi) {
  dpi = UsableDpi(dpi);
  Theme loaded = {};
  if (!LoadPictures(dpi, &loaded.tileCanvas, &loaded.statusSkinCanvas)) return false;
  loaded.dpi = dpi;
  CreateFonts(loaded, dpi);
  ReplaceFontsAndPictures(theme, loaded);
  theme.windowBrush = CreateSolidBrush(ColourSwapRB(kWindowBackground));
  theme.highContrast = SystemHighContrast();
  return true;
}

bool SystemHighContrast() {
  HIGHCONTRASTA contrast = {};
  contrast.cbSize = sizeof contrast;
  return SystemParametersInfoA(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
         (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

COLORREF ThemeTextColour(const Theme& theme, COLORREF designed) {
  return theme.highContrast ? GetSysColor(COLOR_WINDOWTEXT) : designed;
}

COLORREF ThemeDimTextColour(const Theme& theme, COLORREF designed) {
  return theme.highContrast ? GetSysColor(COLOR_GRAYTEXT) : designed;
}

void FillThemeTextBackground(HDC dc, const Theme& theme, const RECT& box) {
  if (theme.highContrast) FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
}

bool ChangeThemeDpi(Theme& theme, int32_t dpi) {
  dpi = UsableDpi(dpi);
  if (dpi == theme.dpi) return true;
  Theme changed = {};
  if (!LoadPictures(dpi, &changed.tileCanvas, &changed.statusSkinCanvas)) return false;
  changed.dpi = dpi;
  CreateFonts(changed, dpi);
  ReplaceFontsAndPictures(theme, changed);
  return true;
}

void FreeTheme(Theme& theme) {
  if (theme.windowBrush) DeleteObject(theme.windowBrush);
  theme.windowBrush = nullptr;
  DeleteFonts(theme);
}
