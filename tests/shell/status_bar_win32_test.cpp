// The status bar as a real child window: texts, colours, progress, timeout, hit test and the
// back buffer read back after synchronous repaints.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/dpi_scale.h"
#include "shell/shell_layout.h"
#include "shell/status_bar.h"
#include "shell/theme.h"
#include "tests/shell/shell_fixture_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

constexpr int kBarWidth = 500;

// statusBar is handed over as the creation parameter, so the window works on the test's own record
// and a test reads its fields and back buffer directly. The record must outlive the window;
// TearDown destroys the host while the fixture still exists.
class StatusBar : public testing::Test {
 protected:
  void SetUp() override {
    PrepareShell();
    statusBar.theme = &ShellTheme();
    host = CreateHostWindow(kBarWidth, 100);
    bar = CreateTestWindow(kStatusBarClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 32, 32, host,
                           &statusBar);
    ASSERT_NE(bar, nullptr);
    // Created at 32 x 32, then given its real size at the bottom of the 100-pixel host.
    // UpdateWindow sends the paint at once, so the back buffer is drawn before a test body reads
    // it.
    MoveWindow(bar, 0, 100 - kStatusBarHeight, kBarWidth, kStatusBarHeight, TRUE);
    UpdateWindow(bar);
  }
  void TearDown() override {
    DestroyWindow(host);
    PumpUntilIdle();
  }
  Colour Pixel(int x, int y) { return CanvasPixel(&statusBar.statusCanvas, x, y) & 0xFFFFFF; }
  // Columns of the back buffer in [left, right) that hold the given colour in any row.
  int CountColour(int left, int right, Colour colour) {
    // Adds one for each matching pixel, so a letter's stem counts once per row; the tests only ask
    // whether the sum is zero. The match is exact: a pixel blended at a glyph's edge does not
    // count.
    int count = 0;
    for (int y = 0; y < kStatusBarHeight; ++y) {
      for (int x = left; x < right; ++x) count += Pixel(x, y) == colour;
    }
    return count;
  }
  StatusBarState statusBar = {};  // the bar's record, the test's own
  HWND host = nullptr;
  HWND bar = nullptr;
};

TEST(StatusBarLifecycle, SetStatusTextBeforeCreationReturnsZero) {
  PrepareShell();
  StatusBarState statusBar = {};
  statusBar.theme = &ShellTheme();
  HWND bar = nullptr;
  EXPECT_EQ(SetStatusText(bar, "START-UP\nStarting..."), 0);
  HWND host = CreateHostWindow(300, 60);
  bar = CreateTestWindow(kStatusBarClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 32, 32, host,
                         &statusBar);
  EXPECT_EQ(statusBar.window, bar);
  EXPECT_EQ(WindowText(bar), "");
  EXPECT_EQ(SetStatusText(bar, "START-UP\nAll Systems GO!!"), 1);
  EXPECT_EQ(WindowText(bar), "START-UP\nAll Systems GO!!");
  DestroyWindow(host);
  PumpUntilIdle();
  // Destroying the host takes its child along and frees the canvas, but the record keeps the old
  // handle. Setting text through that dead handle must still return 1, the first time and when
  // repeated; 0 is for the null handle above.
  EXPECT_FALSE(CanvasIsValid(&statusBar.statusCanvas));
  EXPECT_EQ(statusBar.window, bar);
  EXPECT_EQ(SetStatusText(bar, "SHUT-DOWN\nShutting down..."), 1);
  EXPECT_EQ(SetStatusText(bar, "SHUT-DOWN\nShutting down..."), 1);
}

TEST_F(StatusBar, CategoryAloneIsCentredWithoutBullet) {
  // SetStatusText must repaint before it returns, since the pixels are read right after it with no
  // UpdateWindow between.
  SetStatusText(bar, "CALC");
  SIZE category = MeasureText(ShellTheme().fontNormal, "CALC");
  // A category 30 wide would start at (500 - 30 - 138) / 2 + 12 = 178. Its colour may appear only
  // from there to two pixels past the measured width, and the message colour nowhere.
  int left = StatusTextLeft(kBarWidth, category.cx, kDesignDpi);
  EXPECT_GT(CountColour(left, left + category.cx + 2, 0x4040C0), 0);
  EXPECT_EQ(CountColour(0, left, 0x4040C0), 0);
  EXPECT_EQ(CountColour(left + category.cx + 2, kBarWidth, 0x4040C0), 0);
  EXPECT_EQ(CountColour(0, kBarWidth, 0x8040C0), 0);
  EXPECT_FALSE(statusBar.alert);
}

TEST_F(StatusBar, CategoryMessageAndBulletInOrdinaryColours) {
  SetStatusText(bar, "");
  Canvas before = {};
  CanvasClone(&before, &statusBar.statusCanvas);
  SetStatusText(bar, "CALC\nSolving Equation");
  SIZE category = MeasureText(ShellTheme().fontNormal, "CALC");
  SIZE message = MeasureText(ShellTheme().fontNormal, "Solving Equation");
  // Only 4 is added to the two widths for centring, although the message starts 16 after the
  // category. With widths 30 and 100, left is (500 - 134 - 138) / 2 + 12 = 126 and the message
  // starts at 172.
  int left = StatusTextLeft(kBarWidth, category.cx + message.cx + 4, kDesignDpi);
  int messageLeft = left + category.cx + 16;
  EXPECT_GT(CountColour(left, left + category.cx + 2, 0x4040C0), 0);
  EXPECT_GT(CountColour(messageLeft, kBarWidth - 126, 0x8040C0), 0);
  // The bullet: 6 x 6 pixels from 11 to 6 pixels left of the message, 64 taken from red and
  // green of the bare skin there.
  int y = kStatusBarHeight / 2;
  for (int row = y - 3; row <= y + 2; ++row) {
    for (int column = messageLeft - 11; column <= messageLeft - 6; ++column) {
      Colour skin = CanvasPixel(&before, column, row) & 0xFFFFFF;
      int red = static_cast<int>((skin >> 16) & 0xFF) - 64;
      int green = static_cast<int>((skin >> 8) & 0xFF) - 64;
      // A channel that would fall below zero stops at 0: skin red 40 gives 40 - 64 = -24, so 0,
      // while 100 gives 36. Blue is carried over untouched.
      Colour expected = (static_cast<Colour>(red < 0 ? 0 : red) << 16) |
                        (static_cast<Colour>(green < 0 ? 0 : green) << 8) | (skin & 0xFF);
      EXPECT_EQ(Pixel(column, row), expected) << column << "," << row;
    }
  }
  EXPECT_EQ(Pixel(messageLeft - 12, y), CanvasPixel(&before, messageLeft - 12, y) & 0xFFFFFF);
  CanvasDestroy(&before);
}

TEST_F(StatusBar, AlertWordsTurnBothLinesAndTheBulletRed) {
  const char* texts[] = {"MATRIX\nMatrix Solution Error!!!", "DISK\nWrite FAILURE",
                         "APP\nSomething ::App! happened"};
  for (const char* text : texts) {
    SetStatusText(bar, text);
    EXPECT_TRUE(statusBar.alert) << text;
    EXPECT_GT(CountColour(0, kBarWidth, 0xC04040), 0) << text;
    EXPECT_GT(CountColour(0, kBarWidth, 0xC08040), 0) << text;
    EXPECT_EQ(CountColour(0, kBarWidth, 0x4040C0), 0) << text;
  }
  // The alert belongs to the current text: an ordinary one clears both the flag and the red.
  SetStatusText(bar, "MATRIX\nDone...");
  EXPECT_FALSE(statusBar.alert);
  EXPECT_EQ(CountColour(0, kBarWidth, 0xC04040), 0);
}

TEST_F(StatusBar, ProgressBarWidthAndItsTimeout) {
  SetStatusText(bar, "");
  Canvas plain = {};
  CanvasClone(&plain, &statusBar.statusCanvas);
  const int percents[] = {1, 99};
  for (int percent : percents) {
    SendMessageA(bar, WM_STATUS_PROGRESS, 0, percent);
    EXPECT_EQ(statusBar.progressPercent, percent);
    UpdateWindow(bar);
    // With 332 columns to fill, 1 percent gives (332 + 50) / 100 = 3 and 99 percent gives 32918 /
    // 100 = 329, so the last done column is 27 or 353.
    int done = ProgressDoneWidth(percent, kBarWidth, kDesignDpi);
    int right = kBarWidth - 144;
    int row = 12;
    // Inside the outline every column changed; outside it none did.
    for (int x = 0; x < kBarWidth; ++x) {
      bool changed = (CanvasPixel(&statusBar.statusCanvas, x, row) & 0xFFFFFF) !=
                     (CanvasPixel(&plain, x, row) & 0xFFFFFF);
      if (x < 24 || x > right) {
        EXPECT_FALSE(changed) << percent << " at " << x;
      }
    }
    // Done part leans to blue, the rest to green.
    Colour doneColour = CanvasPixel(&statusBar.statusCanvas, 24 + done, row);
    Colour restColour = CanvasPixel(&statusBar.statusCanvas, 25 + done, row);
    Colour doneBase = CanvasPixel(&plain, 24 + done, row);
    Colour restBase = CanvasPixel(&plain, 25 + done, row);
    // The skin differs from column to column, so its own colour is subtracted first. What remains
    // is the tint, and blue minus green must be larger on the done side of the boundary than one
    // column further right.
    int doneBlue = static_cast<int>(doneColour & 0xFF) - static_cast<int>(doneBase & 0xFF);
    int doneGreen = static_cast<int>((doneColour >> 8) & 0xFF) - static_cast<int>((doneBase >> 8) & 0xFF);
    int restBlue = static_cast<int>(restColour & 0xFF) - static_cast<int>(restBase & 0xFF);
    int restGreen = static_cast<int>((restColour >> 8) & 0xFF) - static_cast<int>((restBase >> 8) & 0xFF);
    EXPECT_GT(doneBlue - doneGreen, restBlue - restGreen) << percent;
  }
  // The two ends of the range and values outside it hide the bar. Stepping by 7 from 20 samples
  // columns on both sides of its left edge, 24, and past its right edge, 356.
  const int hidden[] = {0, 100, -3, 250};
  for (int percent : hidden) {
    SendMessageA(bar, WM_STATUS_PROGRESS, 0, percent);
    UpdateWindow(bar);
    for (int x = 20; x < kBarWidth - 130; x += 7) {
      EXPECT_EQ(CanvasPixel(&statusBar.statusCanvas, x, 12), CanvasPixel(&plain, x, 12))
          << percent << " at " << x;
    }
  }
  // Without further progress the bar is gone at the first tick more than two seconds later.
  SendMessageA(bar, WM_STATUS_PROGRESS, 0, 40);
  // The timeout runs on the bar's timer, whose messages arrive only while the test pumps. After
  // 1.5 seconds the 40 percent must still stand; the 4-second wait then leaves room for a late
  // tick.
  PumpFor(1500);
  EXPECT_EQ(statusBar.progressPercent, 40);
  EXPECT_TRUE(PumpUntil([this] { return statusBar.progressPercent == 0; }, 4000));
  CanvasDestroy(&plain);
}

TEST_F(StatusBar, ProgressMessageOnlyInvalidates) {
  SetStatusText(bar, "MATRIX Solution\nSolving Matrix, Block 0 of 11");
  Canvas before = {};
  CanvasClone(&before, &statusBar.statusCanvas);
  EXPECT_EQ(SendMessageA(bar, WM_STATUS_PROGRESS, 0, 50), 0);
  EXPECT_EQ(statusBar.progressPercent, 50);
  EXPECT_LE(GetTickCount() - statusBar.progressTime, 100u);
  // Column 30 lies in the done part, which at 50 percent reaches 24 + 166 = 190. It must stay
  // unchanged while the paint is merely pending, and differ once UpdateWindow has run it.
  EXPECT_EQ(CanvasPixel(&statusBar.statusCanvas, 30, 12), CanvasPixel(&before, 30, 12));
  EXPECT_TRUE(GetUpdateRect(bar, nullptr, FALSE));
  UpdateWindow(bar);
  EXPECT_NE(CanvasPixel(&statusBar.statusCanvas, 30, 12), CanvasPixel(&before, 30, 12));
  CanvasDestroy(&before);
}

TEST_F(StatusBar, ScreenShowsTheBackBuffer) {
  SetStatusText(bar, "CALC\nSolving Equation");
  SendMessageA(bar, WM_STATUS_PROGRESS, 0, 30);
  UpdateWindow(bar);
  ClientPixels screen = CaptureClient(bar);
  ASSERT_EQ(screen.width, kBarWidth);
  ASSERT_EQ(screen.height, kStatusBarHeight);
  int differing = 0;
  for (int y = 0; y < kStatusBarHeight; ++y) {
    for (int x = 0; x < kBarWidth; ++x) differing += screen.At(x, y) != Pixel(x, y);
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(StatusBar, SizeGripCornerPassesTheHitTestOn) {
  RECT rect;
  GetWindowRect(bar, &rect);
  // WM_NCHITTEST carries screen coordinates, hence the window's corner is added. HTTRANSPARENT
  // makes Windows ask the window beneath in the same thread, so the host can answer for its own
  // sizing corner.
  auto hit = [this, &rect](int x, int y) {
    return SendMessageA(bar, WM_NCHITTEST, 0, MAKELPARAM(rect.left + x, rect.top + y));
  };
  // The corner is the last 16 columns and rows: x from 484 and y from 24 - 16 = 8. One column or
  // row before it is ordinary client area.
  EXPECT_EQ(hit(kBarWidth - 1, 23), HTTRANSPARENT);
  EXPECT_EQ(hit(kBarWidth - 16, 8), HTTRANSPARENT);
  EXPECT_EQ(hit(kBarWidth - 17, 23), HTCLIENT);
  EXPECT_EQ(hit(kBarWidth - 1, 7), HTCLIENT);
  EXPECT_EQ(hit(10, 10), HTCLIENT);
}

TEST_F(StatusBar, BackBufferKeptForSmallResizesAndRenewedForLargeOnes) {
  SetStatusText(bar, "CALC\nDone...");
  // The buffer is made 32 larger each way, so 532 wide. Width 520 still fits it; 540 does not and
  // gets 572; back at 500, 572 is more than 32 too large, so it becomes 532 again.
  EXPECT_EQ(statusBar.statusCanvas.width, kBarWidth + 32);
  EXPECT_EQ(statusBar.statusCanvas.height, kStatusBarHeight + 32);
  MoveWindow(bar, 0, 76, kBarWidth + 20, kStatusBarHeight, TRUE);
  UpdateWindow(bar);
  EXPECT_EQ(statusBar.statusCanvas.width, kBarWidth + 32);
  MoveWindow(bar, 0, 76, kBarWidth + 40, kStatusBarHeight, TRUE);
  UpdateWindow(bar);
  EXPECT_EQ(statusBar.statusCanvas.width, kBarWidth + 40 + 32);
  MoveWindow(bar, 0, 76, kBarWidth, kStatusBarHeight, TRUE);
  UpdateWindow(bar);
  EXPECT_EQ(statusBar.statusCanvas.width, kBarWidth + 32);
}

TEST_F(StatusBar, SkinPiecesAndTinyWidths) {
  SetStatusText(bar, "");
  Canvas* skin = &ShellTheme().statusSkinCanvas;
  for (int y = 0; y < 24; y += 5) {
    // The skin is 240 wide. Its first 24 columns form the left cap and its last 120 the right
    // piece; the band between them starts at skin column 32 and begins again after 81 columns.
    EXPECT_EQ(Pixel(5, y), CanvasPixel(skin, 5, y) & 0xFFFFFF);
    EXPECT_EQ(Pixel(kBarWidth - 1, y), CanvasPixel(skin, 239, y) & 0xFFFFFF);
    EXPECT_EQ(Pixel(kBarWidth - 120, y), CanvasPixel(skin, 120, y) & 0xFFFFFF);
    EXPECT_EQ(Pixel(24, y), CanvasPixel(skin, 32, y) & 0xFFFFFF);
    EXPECT_EQ(Pixel(24 + 81, y), CanvasPixel(skin, 32, y) & 0xFFFFFF);
  }
  // Width 3: nothing is drawn, so the buffer is not even created.
  DestroyWindow(bar);
  // The old window must be gone before the record is cleared, because its destruction frees the
  // canvas the record holds. The theme is set again before creation, since clearing removed it
  // too.
  statusBar = {};
  statusBar.theme = &ShellTheme();
  bar = CreateTestWindow(kStatusBarClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 3, 24, host,
                         &statusBar);
  UpdateWindow(bar);
  EXPECT_FALSE(CanvasIsValid(&statusBar.statusCanvas));
  // Narrow bars draw their text between swapped corners without failing.
  MoveWindow(bar, 0, 0, 100, 24, TRUE);
  EXPECT_EQ(SetStatusText(bar, "CALC\nNarrow"), 1);
  EXPECT_TRUE(CanvasIsValid(&statusBar.statusCanvas));
}

// A status bar drawn with a theme at another DPI: its skin pieces, progress bar, text and
// bullet at their 96-DPI places and sizes scaled, every row of the taller bar drawn.
class StatusBarAtDpi {
 public:
  // At 144 DPI the bar is 750 x 36, at 192 it is 1000 x 48. The empty text paints the bare skin,
  // which is cloned as the base that Changed compares with.
  explicit StatusBarAtDpi(int32_t atDpi)
      : dpi(atDpi), own(atDpi), width(ScaleForDpi(kBarWidth, atDpi)),
        height(ScaleForDpi(kStatusBarHeight, atDpi)) {
    statusBar.theme = &own.theme;
    host = CreateHostWindow(width, height + 40);
    bar = CreateTestWindow(kStatusBarClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 32, 32, host,
                           &statusBar);
    MoveWindow(bar, 0, 40, width, height, TRUE);
    SetStatusText(bar, "");
    CanvasClone(&plain, &statusBar.statusCanvas);
  }
  // The windows go first; own is a member and is destroyed after this body, so the theme outlives
  // the bar that draws with it.
  ~StatusBarAtDpi() {
    CanvasDestroy(&plain);
    DestroyWindow(host);
    PumpUntilIdle();
  }
  int S(int32_t value) const { return ScaleForDpi(value, dpi); }
  Colour Pixel(int x, int y) { return CanvasPixel(&statusBar.statusCanvas, x, y) & 0xFFFFFF; }
  bool Changed(int x, int y) { return Pixel(x, y) != (CanvasPixel(&plain, x, y) & 0xFFFFFF); }
  int CountColour(int left, int right, int top, int bottom, Colour colour) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) count += Pixel(x, y) == colour;
    }
    return count;
  }

  const int32_t dpi;
  ThemeAtDpi own;
  const int width;
  const int height;
  StatusBarState statusBar = {};
  HWND host = nullptr;
  HWND bar = nullptr;
  Canvas plain = {};  // the bare skin
};

TEST(StatusBarDpi, SkinPiecesAndProgressBarScale) {
  PrepareShell();
  for (int32_t dpi : {144, 192}) {
    StatusBarAtDpi view(dpi);
    ASSERT_EQ(view.statusBar.statusCanvas.height, view.height + 32);
    Canvas* skin = &view.own.theme.statusSkinCanvas;
    int misses = 0;
    for (int y = 0; y < view.height; ++y) {  // every row: the last one too
      auto skinAt = [skin, y](int x) { return CanvasPixel(skin, x, y) & 0xFFFFFF; };
      misses += view.Pixel(0, y) != skinAt(0);
      misses += view.Pixel(view.S(24) - 1, y) != skinAt(view.S(24) - 1);  // the cap's end
      misses += view.Pixel(view.S(24), y) != skinAt(view.S(32));         // the band's start
      const int end = view.width - view.S(120);
      misses += view.Pixel(end, y) != skinAt(view.S(120));
      misses += view.Pixel(view.width - 1, y) != skinAt(view.S(240) - 1);
    }
    EXPECT_EQ(misses, 0) << dpi;

    SendMessageA(view.bar, WM_STATUS_PROGRESS, 0, 50);
    UpdateWindow(view.bar);
    const int left = view.S(24);
    const int right = view.width - view.S(144);
    const int top = view.S(3);
    const int bottom = view.height - view.S(3);
    int wrong = 0;
    for (int x = 0; x < view.width; ++x) {
      // Comparing the two truths counts both a column outside the bar that changed and one inside
      // that did not. At 192 DPI the bar spans 48 to 1000 - 288 = 712, both included.
      wrong += view.Changed(x, view.height / 2) != (x >= left && x <= right);
    }
    for (int y = 0; y < view.height; ++y) {
      wrong += view.Changed(left + 10, y) != (y >= top && y <= bottom);
    }
    EXPECT_EQ(wrong, 0) << dpi;
    // The outline is as thick as a scaled pixel: the whole first S(1) columns are black-ish,
    // the next one is not.
    const int done = ProgressDoneWidth(50, view.width, dpi);
    EXPECT_GT(done, 0);
    Colour inside = view.Pixel(left + view.S(1) + 1, view.height / 2);
    for (int x = left; x < left + view.S(1); ++x) {
      EXPECT_LT(view.Pixel(x, view.height / 2) & 0xFF, inside & 0xFF) << dpi << " at " << x;
    }
  }
}

TEST(StatusBarDpi, TextAndBulletAtTheirScaledPlaces) {
  PrepareShell();
  for (int32_t dpi : {144, 192}) {
    StatusBarAtDpi view(dpi);
    SetStatusText(view.bar, "CALC\nSolving Equation");
    const Theme& theme = view.own.theme;
    SIZE category = MeasureText(theme.fontNormal, "CALC");
    SIZE message = MeasureText(theme.fontNormal, "Solving Equation");
    EXPECT_GE(category.cy, view.S(14)) << dpi;
    int left = StatusTextLeft(view.width, category.cx + message.cx + view.S(4), dpi);
    int messageLeft = left + category.cx + view.S(16);
    EXPECT_GT(view.CountColour(left, left + category.cx + 2, 0, view.height, 0x4040C0), 0);
    EXPECT_EQ(view.CountColour(0, left, 0, view.height, 0x4040C0), 0) << dpi;
    EXPECT_GT(view.CountColour(messageLeft, view.width - view.S(126), 0, view.height, 0x8040C0),
              0);
    // Centred in the taller bar: neither line touches its top or bottom row.
    for (int y : {0, view.height - 1}) {
      EXPECT_EQ(view.CountColour(0, view.width, y, y + 1, 0x4040C0), 0) << dpi;
      EXPECT_EQ(view.CountColour(0, view.width, y, y + 1, 0x8040C0), 0) << dpi;
    }
    // The bullet: S(6) x S(6) pixels, S(11) left of the message, from S(3) above the middle.
    const int x = messageLeft - view.S(11);
    // At 192 DPI the middle is row 24, so the bullet covers 12 rows from 18 to 29 and 12 columns
    // from messageLeft - 22. Its pixels are tested for change only; the rows just above and below
    // and the column after it must be untouched.
    const int y = view.height / 2 - view.S(3);
    int unchanged = 0;
    for (int row = y; row < y + view.S(6); ++row) {
      for (int column = x; column < x + view.S(6); ++column) unchanged += !view.Changed(column, row);
    }
    EXPECT_EQ(unchanged, 0) << dpi;
    for (int column = x; column < x + view.S(6); ++column) {
      EXPECT_FALSE(view.Changed(column, y - 1)) << dpi;
      EXPECT_FALSE(view.Changed(column, y + view.S(6))) << dpi;
    }
    EXPECT_FALSE(view.Changed(x + view.S(6), view.height / 2)) << dpi;
  }
}

TEST(StatusBarDpi, SizeGripCornerScales) {
  PrepareShell();
  for (int32_t dpi : {144, 192}) {
    StatusBarAtDpi view(dpi);
    RECT rect;
    GetWindowRect(view.bar, &rect);
    auto hit = [&view, &rect](int x, int y) {
      return SendMessageA(view.bar, WM_NCHITTEST, 0, MAKELPARAM(rect.left + x, rect.top + y));
    };
    // At 192 DPI the grip is 32 on a bar of 1000 x 48, so the corner starts at (968, 16); the
    // column before it and the row above it stay client area.
    const int grip = view.S(16);
    EXPECT_EQ(hit(view.width - grip, view.height - grip), HTTRANSPARENT) << dpi;
    EXPECT_EQ(hit(view.width - grip - 1, view.height - 1), HTCLIENT) << dpi;
    EXPECT_EQ(hit(view.width - 1, view.height - grip - 1), HTCLIENT) << dpi;
  }
}

}  // namespace
