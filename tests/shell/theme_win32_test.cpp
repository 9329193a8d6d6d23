#include <gtest/gtest.h>

#include <string>

#include "shell/fonts.h"
#include "shell/theme.h"
#include "tests/shell/shell_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

LOGFONTA Describe(HFONT font) {
  LOGFONTA description = {};
  // The structure starts zeroed, so a handle that cannot be described yields an empty face name
  // and zero height, which the callers' expectations reject.
  GetObjectA(font, sizeof description, &description);
  return description;
}

TEST(Theme, LoadsBitmapsBrushAndCalibriFonts) {
  PrepareShell();
  const Theme& theme = ShellTheme();
  EXPECT_EQ(theme.tileCanvas.width, 128);
  EXPECT_EQ(theme.tileCanvas.height, 128);
  EXPECT_EQ(theme.statusSkinCanvas.width, 240);
  EXPECT_EQ(theme.statusSkinCanvas.height, 24);
  LOGBRUSH brush = {};
  GetObjectA(theme.windowBrush, sizeof brush, &brush);
  EXPECT_EQ(brush.lbColor, RGB(215, 217, 233));

  struct Expected {
    HFONT font;
    LONG height;
    LONG weight;
    BYTE italic;
  };
  // A negative lfHeight asks for a character height in pixels without internal leading; a positive
  // one would mean the cell height and give smaller letters.
  const Expected fonts[] = {{theme.fontNormal, -14, FW_NORMAL, 0},
                            {theme.fontItalic, -14, FW_NORMAL, 1},
                            {theme.fontSmallBold, -11, FW_BOLD, 0},
                            {theme.fontLarge, -19, FW_NORMAL, 0}};
  for (const Expected& expected : fonts) {
    LOGFONTA description = Describe(expected.font);
    EXPECT_STREQ(description.lfFaceName, "Calibri");
    EXPECT_EQ(description.lfHeight, expected.height);
    EXPECT_EQ(description.lfWeight, expected.weight);
    EXPECT_EQ(description.lfItalic, expected.italic);
    EXPECT_EQ(description.lfQuality, CLEARTYPE_QUALITY);
  }
}

// The icon group carries 16, 32 and 48 pixel images of 32 bits, each one loadable.
TEST(Theme, ProgramIconHasItsSizes) {
  HMODULE module = GetModuleHandleA(nullptr);
  HRSRC group = FindResourceA(module, MAKEINTRESOURCEA(110), MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
  ASSERT_NE(group, nullptr);
  const BYTE* directory = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
  ASSERT_NE(directory, nullptr);
  // The directory is read byte by byte, low byte first: two 16-bit words come before the count,
  // which therefore sits at offsets 4 and 5.
  int count = directory[4] | (directory[5] << 8);
  ASSERT_EQ(count, 3);
  const int sizes[] = {16, 32, 48};
  for (int i = 0; i < count; ++i) {
    // The header takes 6 bytes and each entry 14, so the second entry starts at byte 20. The bit
    // depth is the 16-bit value at offset 6 of an entry, after four single bytes and the planes
    // word.
    const BYTE* entry = directory + 6 + 14 * i;  // width, height, colours, reserved, planes,
    EXPECT_EQ(entry[0], sizes[i]);               // bits, bytes, id
    EXPECT_EQ(entry[1], sizes[i]);
    EXPECT_EQ(entry[6] | (entry[7] << 8), 32);
    // Loaded without LR_SHARED, the icon belongs to this test and has to be destroyed here.
    HICON icon = static_cast<HICON>(
        LoadImageA(module, MAKEINTRESOURCEA(110), IMAGE_ICON, sizes[i], sizes[i], 0));
    EXPECT_NE(icon, nullptr);
    DestroyIcon(icon);
  }
}

TEST(Theme, FontChoiceWithoutCalibri) {
  ThemeFontChoice choice;
  // Passing false selects the fallback set. The large font does not follow the others to Arial, so
  // it is checked by its own face name.
  ChooseThemeFonts(false, &choice);
  EXPECT_STREQ(choice.normal.face, "Arial");
  EXPECT_EQ(choice.normal.size, 12);
  EXPECT_STREQ(choice.italic.face, "Arial");
  EXPECT_TRUE(choice.italic.italic);
  EXPECT_STREQ(choice.smallBold.face, "Arial");
  EXPECT_EQ(choice.smallBold.size, 10);
  EXPECT_TRUE(choice.smallBold.bold);
  EXPECT_STREQ(choice.large.face, "Comic Sans MS");
  EXPECT_EQ(choice.large.size, 16);
}

TEST(Theme, FreeThemeDeletesFontsAndBrushOnce) {
  PrepareShell();
  Theme theme = {};  // a theme of the test's own beside the shared one
  ASSERT_TRUE(LoadTheme(theme, kDesignDpi));
  FreeTheme(theme);
  EXPECT_EQ(theme.fontNormal, nullptr);
  EXPECT_EQ(theme.windowBrush, nullptr);
  FreeTheme(theme);  // a second call finds nothing to delete
  EXPECT_EQ(GetObjectType(ShellTheme().fontNormal), static_cast<DWORD>(OBJ_FONT));
  CanvasDestroy(&theme.tileCanvas);
  CanvasDestroy(&theme.statusSkinCanvas);
}

// A theme of the test's own at dpi, freed with its canvases at the end of the scope.
struct OwnTheme {
  Theme theme = {};
  explicit OwnTheme(int32_t dpi) { EXPECT_TRUE(LoadTheme(theme, dpi)); }
  ~OwnTheme() {
    FreeTheme(theme);
    if (CanvasIsValid(&theme.tileCanvas)) CanvasDestroy(&theme.tileCanvas);
    if (CanvasIsValid(&theme.statusSkinCanvas)) CanvasDestroy(&theme.statusSkinCanvas);
  }
};

// Channel shift of a Colour (0xTTRRGGBB) byte.
int Channel(Colour colour, int shift) { return static_cast<int>((colour >> shift) & 0xff); }

// Whether every channel of two canvas pixels differs by at most tolerance.
bool PixelNear(Colour a, Colour b, int tolerance) {
  for (int shift = 0; shift < 32; shift += 8) {
    int difference = Channel(a, shift) - Channel(b, shift);
    if (difference < -tolerance || difference > tolerance) return false;
  }
  return true;
}

// At another DPI the fonts are their 96-DPI heights scaled and rounded (half away from zero),
// and the pictures are their 96-DPI sizes scaled; the brush is the same colour.
TEST(Theme, AtEachDpiFontsAndPicturesScale) {
  PrepareShell();
  struct Case {
    int32_t dpi;
    LONG normal, smallBold, large;
    int32_t tile, skinWidth, skinHeight;
  };
  const Case cases[] = {
      {96, -14, -11, -19, 128, 240, 24},  {120, -18, -14, -24, 160, 300, 30},
      {144, -21, -17, -29, 192, 360, 36}, {192, -28, -22, -38, 256, 480, 48},
      {0, -14, -11, -19, 128, 240, 24},  // no usable DPI: the design's
  };
  for (const Case& c : cases) {
    OwnTheme own(c.dpi);
    const Theme& theme = own.theme;
    EXPECT_EQ(theme.dpi, c.dpi ? c.dpi : 96);
    EXPECT_EQ(Describe(theme.fontNormal).lfHeight, c.normal) << c.dpi;
    EXPECT_EQ(Describe(theme.fontItalic).lfHeight, c.normal) << c.dpi;
    EXPECT_EQ(Describe(theme.fontItalic).lfItalic, 1) << c.dpi;
    EXPECT_EQ(Describe(theme.fontSmallBold).lfHeight, c.smallBold) << c.dpi;
    EXPECT_EQ(Describe(theme.fontLarge).lfHeight, c.large) << c.dpi;
    EXPECT_EQ(Describe(theme.fontLarge).lfQuality, CLEARTYPE_QUALITY) << c.dpi;
    EXPECT_EQ(theme.tileCanvas.width, c.tile) << c.dpi;
    EXPECT_EQ(theme.tileCanvas.height, c.tile) << c.dpi;
    EXPECT_EQ(theme.statusSkinCanvas.width, c.skinWidth) << c.dpi;
    EXPECT_EQ(theme.statusSkinCanvas.height, c.skinHeight) << c.dpi;
    LOGBRUSH brush = {};
    GetObjectA(theme.windowBrush, sizeof brush, &brush);
    EXPECT_EQ(brush.lbColor, RGB(215, 217, 233));
  }
}

// The bicubic filter of the engine (parameter -1) halfway between p1 and p2, per channel.
Colour HalfwayCubic(Colour p0, Colour p1, Colour p2, Colour p3) {
  Colour result = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    int value = (5 * (Channel(p1, shift) + Channel(p2, shift)) -
                 (Channel(p0, shift) + Channel(p3, shift)) + 4) / 8;
    value = value < 0 ? 0 : value > 255 ? 255 : value;
    result |= static_cast<Colour>(value) << shift;
  }
  return result;
}

// At 192 DPI (twice the design) the pictures are resampled, not copied: each even pixel is
// the 96-DPI pixel it came from, each odd one lies between its neighbours as the bicubic filter
// puts it, and the tile's last odd column is made from the tile's first columns too (the next
// tile along), so that the scaled tile meets itself without a seam.
TEST(Theme, PicturesAt192DpiAreBicubicAndTheTileIsSeamless) {
  PrepareShell();
  Theme& design = ShellTheme();
  OwnTheme own(192);
  Canvas* tile = &design.tileCanvas;
  Canvas* scaled = &own.theme.tileCanvas;
  int misses = 0;
  for (int y = 0; y < 128; y += 3) {
    for (int x = 0; x < 128; ++x) {
      if (!PixelNear(CanvasPixel(scaled, 2 * x, 2 * y), CanvasPixel(tile, x, y), 1)) ++misses;
    }
    for (int x : {60, 126, 127}) {  // inside, and the seam (columns 127 | 0 of the next tile)
      Colour expected =
          HalfwayCubic(CanvasPixel(tile, (x + 127) % 128, y), CanvasPixel(tile, x, y),
                       CanvasPixel(tile, (x + 1) % 128, y), CanvasPixel(tile, (x + 2) % 128, y));
      if (!PixelNear(CanvasPixel(scaled, 2 * x + 1, 2 * y), expected, 2)) ++misses;
    }
  }
  EXPECT_EQ(misses, 0);
  Canvas* skin = &design.statusSkinCanvas;
  Canvas* scaledSkin = &own.theme.statusSkinCanvas;
  misses = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 240; ++x) {
      if (!PixelNear(CanvasPixel(scaledSkin, 2 * x, 2 * y), CanvasPixel(skin, x, y), 1)) ++misses;
    }
  }
  EXPECT_EQ(misses, 0);
}

// ChangeThemeDpi rebuilds the fonts and pictures: new fonts, the old ones deleted, the same
// brush; the same DPI again keeps everything; back at 96 DPI the pictures are the bitmaps
// pixel for pixel.
TEST(Theme, ChangeThemeDpiReplacesFontsAndPictures) {
  PrepareShell();
  OwnTheme own(kDesignDpi);
  Theme& theme = own.theme;
  const HFONT normal96 = theme.fontNormal;
  const HFONT large96 = theme.fontLarge;
  const HBRUSH brush = theme.windowBrush;
  ASSERT_TRUE(ChangeThemeDpi(theme, 144));
  EXPECT_EQ(theme.dpi, 144);
  EXPECT_EQ(GetObjectType(normal96), 0u);
  EXPECT_EQ(GetObjectType(large96), 0u);
  EXPECT_EQ(Describe(theme.fontNormal).lfHeight, -21);
  EXPECT_EQ(Describe(theme.fontSmallBold).lfHeight, -17);
  EXPECT_EQ(theme.windowBrush, brush);
  EXPECT_EQ(theme.tileCanvas.width, 192);
  const HFONT normal144 = theme.fontNormal;
  ASSERT_TRUE(ChangeThemeDpi(theme, 144));
  EXPECT_EQ(theme.fontNormal, normal144);

  ASSERT_TRUE(ChangeThemeDpi(theme, 96));
  EXPECT_EQ(Describe(theme.fontNormal).lfHeight, -14);
  Theme& design = ShellTheme();
  ASSERT_EQ(theme.tileCanvas.width, 128);
  ASSERT_EQ(theme.statusSkinCanvas.width, 240);
  int differences = 0;
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      differences += CanvasPixel(&theme.tileCanvas, x, y) != CanvasPixel(&design.tileCanvas, x, y);
    }
  }
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 240; ++x) {
      differences += CanvasPixel(&theme.statusSkinCanvas, x, y) !=
                     CanvasPixel(&design.statusSkinCanvas, x, y);
    }
  }
  EXPECT_EQ(differences, 0);
}

struct FaceCase {
  const char* face;
  bool exists;
};

TEST(FontFaceExists, MappedFacesAndFallbacks) {
  const FaceCase cases[] = {
      {"Calibri", true},        {"calibri", true},           {"CALIBRI", true},
      {"Arial", true},          {"Times New Roman", true},
      {"Comic Sans MS", false}, {"MS Reference Serif", false}, {"Orvelle Imaginary Face", false},
  };
  for (const FaceCase& entry : cases) {
    EXPECT_EQ(FontFaceExists(entry.face), entry.exists) << entry.face;
  }
  EXPECT_FALSE(FontFaceExists(nullptr));
}

TEST(CreateUiFont, PixelAndPointSizes) {
  HFONT font = CreateUiFont("Times New Roman", 16, true, true, true, true, true, false);
  LOGFONTA description = Describe(font);
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // This call takes its size in points, scaled by the screen's resolution: at 96 dpi, 16 * 96 / 72
  // = 21.33, which MulDiv rounds to 21. The Calibri call below takes 14 as pixels and is not
  // scaled.
  EXPECT_EQ(description.lfHeight, -MulDiv(16, dpi, 72));
  if (dpi == 96) {
    EXPECT_EQ(description.lfHeight, -21);
  }
  EXPECT_EQ(description.lfWeight, FW_BOLD);
  EXPECT_EQ(description.lfItalic, 1);
  EXPECT_EQ(description.lfUnderline, 1);
  EXPECT_EQ(description.lfStrikeOut, 1);
  EXPECT_EQ(description.lfQuality, DEFAULT_QUALITY);
  EXPECT_EQ(description.lfCharSet, DEFAULT_CHARSET);
  DeleteObject(font);

  font = CreateUiFont("Calibri", 14, false, false, false, false, false, true);
  description = Describe(font);
  EXPECT_EQ(description.lfHeight, -14);
  EXPECT_EQ(description.lfWeight, FW_NORMAL);
  EXPECT_EQ(description.lfQuality, CLEARTYPE_QUALITY);
  // The character height asked for is what the face gets.
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICA metrics;
  GetTextMetricsA(dc, &metrics);
  // tmHeight is the cell height; taking off the internal leading leaves the character height that
  // a negative lfHeight requests.
  EXPECT_EQ(metrics.tmHeight - metrics.tmInternalLeading, 14);
  // The font must leave the device context before it is deleted, since GDI objects should not be
  // deleted while selected.
  SelectObject(dc, previous);
  DeleteDC(dc);
  DeleteObject(font);
}

}  // namespace
