// The About box for real: opened with DialogBoxParam, inspected and closed from its own modal
// loop; its frames composed and read back.
#include <gtest/gtest.h>

#include "resources/shell_resources.h"
#include "shell/about_dialog.h"
#include "shell/theme.h"
#include "tests/shell/shell_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

struct AboutView {
  std::string title;
  RECT client = {};
  RECT window = {};
  int framesAfterHalfASecond = 0;
  int creditsWidth = 0;
  int creditsHeight = 0;
  int opaqueCredits = 0;
  int clearCredits = 0;
  // The two flags that start true are cleared by a mismatch, while textShowsMidway starts false
  // and is set by a dark pixel.
  bool backgroundIsTiled = true;
  bool firstFrameShowsOnlyBackgroundAndBands = true;
  bool textShowsMidway = false;
};

Colour Over(Colour pixel, Colour colour) {
  PixelOver(&pixel, colour);
  return pixel;
}

void Inspect(HWND dialog, AboutState& about, AboutView* view) {
  view->title = WindowText(dialog);
  GetClientRect(dialog, &view->client);
  GetWindowRect(dialog, &view->window);
  PumpFor(500);
  // Taken before the frame is set by hand below; later it would no longer tell how far the
  // animation came by itself.
  view->framesAfterHalfASecond = about.frame;
  view->creditsWidth = about.credits.width;
  view->creditsHeight = about.credits.height;
  for (int y = 0; y < about.credits.height; ++y) {
    for (int x = 0; x < about.credits.width; ++x) {
      Colour pixel = CanvasPixel(&about.credits, x, y);
      // The top byte runs the other way from usual alpha: 0 is opaque and 0xFF fully clear. Pixels
      // between the two count in neither sum.
      view->opaqueCredits += (pixel >> 24) == 0;
      view->clearCredits += (pixel >> 24) == 0xFF;
    }
  }
  // The steps of 13 and 17 sample the picture instead of reading each pixel. The tile repeats
  // every 128 pixels, so x = 136 has to match the tile's x = 8.
  for (int y = 0; y < kAboutHeight; y += 13) {
    for (int x = 0; x < kAboutWidth; x += 17) {
      if (CanvasPixel(&about.background, x, y) !=
          CanvasPixel(&ShellTheme().tileCanvas, x % 128, y % 128)) {
        view->backgroundIsTiled = false;
      }
    }
  }
  // Frame 0: the credits are still below the window; only the bands darken the background.
  about.frame = 0;
  RECT all = {0, 0, kAboutWidth, kAboutHeight};
  ComposeAboutFrame(about, &all);
  // Reads one column. Rows 4 and 265 must show the darkening colour over the background; rows 5 to
  // 40 and 229 to 264 are passed over, and the rest must equal the background.
  for (int y = 0; y < kAboutHeight; ++y) {
    Colour background = CanvasPixel(&about.background, 150, y);
    Colour expected = background;
    if (y == 4 || y == 265) expected = Over(background, 0xc0000040);
    if (y < 4 || (y > 40 && y < 229) || y > 265) expected = background;
    if (y == 4 || y == 265 || y < 4 || (y > 40 && y < 229) || y > 265) {
      if (CanvasPixel(&about.composition, 150, y) != expected) {
        view->firstFrameShowsOnlyBackgroundAndBands = false;
      }
    }
  }
  // Half-way through the cycle the credits fill the middle: dark text pixels appear there.
  about.frame = kAboutHeight + about.credits.height / 2 - 130;
  ComposeAboutFrame(about, &all);
  for (int y = 60; y < 200; ++y) {
    for (int x = 4; x < 316; ++x) {
      if ((CanvasPixel(&about.composition, x, y) & 0xFFFFFF) < 0x202020) view->textShowsMidway = true;
    }
  }
  PressDialogButton(dialog, IDCANCEL);
}

TEST(AboutBox, OpensSizedTitledAnimatedAndCloses) {
  PrepareShell();
  AboutState about = {};  // as ShowAboutDialog hands it over
  about.theme = &ShellTheme();
  about.programName = "Matrix";
  HWND owner = CreateHostWindow(500, 400, 50, 50);
  AboutView view;
  OnNextDialog([&about, &view](HWND dialog) { Inspect(dialog, about, &view); });
  INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_ABOUT), owner,
                                   AboutDialogProc, reinterpret_cast<LPARAM>(&about));
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(view.title, "About Orvelle Math 1.41 | Matrix");
  EXPECT_EQ(view.client.right, kAboutWidth);
  EXPECT_EQ(view.client.bottom, kAboutHeight);
  RECT ownerRect;
  GetWindowRect(owner, &ownerRect);
  int width = view.window.right - view.window.left;
  // The half width is rounded up: a box 327 pixels wide starts 164 left of the owner's middle, not
  // 163.
  EXPECT_EQ(view.window.left, (ownerRect.left + ownerRect.right) / 2 - (width + 1) / 2);
  EXPECT_GE(view.framesAfterHalfASecond, 2);  // animating; timers may run late on a busy machine
  EXPECT_LE(view.framesAfterHalfASecond, 20);
  EXPECT_EQ(view.creditsWidth, 312);
  EXPECT_GT(view.creditsHeight, 312);  // many lines of text: taller than wide
  EXPECT_GT(view.opaqueCredits, 1000);
  EXPECT_GT(view.clearCredits, view.opaqueCredits);
  EXPECT_TRUE(view.backgroundIsTiled);
  EXPECT_TRUE(view.firstFrameShowsOnlyBackgroundAndBands);
  EXPECT_TRUE(view.textShowsMidway);
  // Closing the box has to release both canvases, though about itself lives on here.
  EXPECT_FALSE(CanvasIsValid(&about.composition));
  EXPECT_FALSE(CanvasIsValid(&about.credits));
  EXPECT_EQ(CancelDialogActions(), 0);
  DestroyWindow(owner);
  PumpUntilIdle();
}

}  // namespace
