/*
 * Checks the GDI objects behind the shell's look by asking Windows what was really created.
 * Handles from the shared theme, from a theme local to one test or straight from CreateUiFont are
 * read back with GetObjectA and compared field by field. The tests that use a loaded theme call
 * PrepareShell first, and they leave the shared theme intact for those that follow. Objects that a
 * test creates itself are released in that test. The icon is read from the resources of the
 * running module, so it has to be linked into the test program.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/fonts.h"
#include "shell/theme.h"
#include "tests/shell/shell_fixture_win32.h"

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
  ASSERT_TRUE(LoadTheme(theme));
  FreeTheme(theme);
  EXPECT_EQ(theme.fontNormal, nullptr);
  EXPECT_EQ(theme.windowBrush, nullptr);
  FreeTheme(theme);  // a second call finds nothing to delete
  // GetObjectType returns 0 for a deleted handle, so this shows that freeing the local theme did
  // not take the shared theme's font with it.
  EXPECT_EQ(GetObjectType(ShellTheme().fontNormal), static_cast<DWORD>(OBJ_FONT));
  // The two canvases are released separately, after the calls that deal with the fonts and the
  // brush.
  CanvasDestroy(&theme.tileCanvas);
  CanvasDestroy(&theme.statusSkinCanvas);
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
