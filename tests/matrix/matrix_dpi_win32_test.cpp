// Matrix's main window meeting another DPI under Wine, which never says so itself: the test
// sends WM_DPICHANGED as the system would, with the suggested rectangle, and reads back the
// children's places, the fonts, the layout's cells, the drawn brackets and the ripple, then a
// relayout at the new DPI and the way back to 96 DPI, pixel for pixel.
#include <windows.h>

#include <string>
#include <vector>

#include "shell/dpi_scale.h"
#include "shell/fonts.h"
#include "shell/theme.h"
#include "tests/matrix/matrix_fixture_win32.h"

namespace {

class MatrixDpi : public MatrixWindowTest {
 protected:
  void TearDown() override {
    // The fixture's theme is shared by the tests that follow: back to the design DPI.
    if (state.theme->dpi != kDesignDpi) ChangeDpi(kDesignDpi);
    MatrixWindowTest::TearDown();
  }

  // WM_DPICHANGED for dpi, suggesting the window's rectangle scaled about its top left.
  void ChangeDpi(int32_t dpi) {
    RECT now = {0, 0, 0, 0};
    GetWindowRect(main, &now);
    const int32_t from = state.theme->dpi;
    RECT suggested = {now.left, now.top,
                      now.left + MulDiv(now.right - now.left, dpi, from),
                      now.top + MulDiv(now.bottom - now.top, dpi, from)};
    SendMessageA(main, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    Settle();
    RECT moved = {0, 0, 0, 0};
    GetWindowRect(main, &moved);
    EXPECT_EQ(moved.right - moved.left, suggested.right - suggested.left);
    EXPECT_EQ(moved.bottom - moved.top, suggested.bottom - suggested.top);
  }

  RECT ChildRect(HWND child) {
    RECT r = {0, 0, 0, 0};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }

  static LONG FontHeight(HFONT font) {
    LOGFONTA log = {};
    GetObjectA(font, sizeof log, &log);
    return log.lfHeight;
  }

  // The children where the layout of a client of right x bottom at dpi puts them.
  void ExpectChildrenAt(int32_t dpi) {
    RECT client = {0, 0, 0, 0};
    GetClientRect(main, &client);
    const RECT bar = ChildRect(state.statusBar);
    EXPECT_EQ(bar.left, 0);
    EXPECT_EQ(bar.right, client.right);
    EXPECT_EQ(bar.top, client.bottom - ScaleForDpi(24, dpi));
    EXPECT_EQ(bar.bottom, client.bottom);
    const RECT button = ChildRect(state.solveButton);
    EXPECT_EQ(button.left, client.right - ScaleForDpi(80, dpi));
    EXPECT_EQ(button.top, client.bottom - ScaleForDpi(56, dpi));
    EXPECT_EQ(button.right - button.left, ScaleForDpi(64, dpi));
    EXPECT_EQ(button.bottom - button.top, ScaleForDpi(24, dpi));
    const LayoutRect& panel = state.layout.panel;
    EXPECT_EQ(panel.top, client.bottom - ScaleForDpi(64, dpi));
    EXPECT_EQ(panel.right, client.right);
  }

  std::vector<Colour> BackBufferPixels() {
    RECT client = {0, 0, 0, 0};
    GetClientRect(main, &client);
    std::vector<Colour> pixels;
    for (int32_t y = 0; y < client.bottom; ++y) {
      for (int32_t x = 0; x < client.right; ++x) {
        pixels.push_back(CanvasPixel(&state.backBuffer, x, y));
      }
    }
    return pixels;
  }
};

// At each DPI the theme, the layout, the children and the Solve button's font follow, every
// cell is found under the cursor where it is drawn, and the cells grow with the grid font.
TEST_F(MatrixDpi, ChildrenFontsAndCellsFollowEachDpi) {
  const GridLayout a96 = Grid(kCoefficientsGrid);
  ThemeFontChoice fonts = {};
  ChooseThemeFonts(FontFaceExists("Calibri"), &fonts);
  for (int32_t dpi : {120, 144, 192, 96}) {
    SCOPED_TRACE(dpi);
    ChangeDpi(dpi);
    EXPECT_EQ(state.theme->dpi, dpi);
    EXPECT_EQ(state.layout.dpi, dpi);
    EXPECT_EQ(state.layout.lineWidth, ScaleForDpi(1, dpi));
    ExpectChildrenAt(dpi);
    const HFONT buttonFont =
        reinterpret_cast<HFONT>(SendMessageA(state.solveButton, WM_GETFONT, 0, 0));
    EXPECT_EQ(buttonFont, state.theme->fontNormal);
    EXPECT_EQ(FontHeight(buttonFont), -ScaleFontHeightForDpi(fonts.normal.size, dpi));
    HFONT grid = CreateGridFont(dpi);
    EXPECT_EQ(FontHeight(grid), -ScaleFontHeightForDpi(kGridFontSize, dpi));
    DeleteObject(grid);

    const GridLayout& a = Grid(kCoefficientsGrid);
    EXPECT_EQ(a.rect.left, ScaleForDpi(32, dpi));
    EXPECT_EQ(a.rect.top, ScaleForDpi(32, dpi));
    EXPECT_EQ(a.cell.height % ScaleForDpi(16, dpi), 0);
    // The texts grow with the font: the cells with them, within a step of the scaled cell.
    EXPECT_NEAR(a.cell.width, ScaleForDpi(a96.cell.width, dpi), ScaleForDpi(16, dpi));
    EXPECT_NEAR(a.cell.height, ScaleForDpi(a96.cell.height, dpi), ScaleForDpi(16, dpi));
    EXPECT_EQ(Grid(kUnknownsGrid).rect.left, a.rect.right + ScaleForDpi(16, dpi));
    EXPECT_EQ(Grid(kSolutionGrid).rect.left, ScaleForDpi(160, dpi));

    MoveMouse(CellCentre(kCoefficientsGrid, 1, 2));
    EXPECT_EQ(std::string(state.bubble.title), "Coefficient Matrix [2,3]");
    MoveMouse(CellCentre(kOutputsGrid, 2, 0));
    EXPECT_EQ(std::string(state.bubble.title), "Outputs Matrix [3]");
    MoveMouse(CellCentre(kSolutionGrid, 1, 0));
    EXPECT_EQ(std::string(state.bubble.title), "Solution to Variables Matrix [2]");
  }
  EXPECT_EQ(Grid(kCoefficientsGrid).cell.width, a96.cell.width);
  EXPECT_EQ(Grid(kCoefficientsGrid).cell.height, a96.cell.height);
}

// At 144 DPI the brackets' stems are two pixels wide, six times 1.5 (rounded) left of [A]; the
// ripple's square and ring are half as large again, in a scratch canvas made for the DPI.
TEST_F(MatrixDpi, LinesAndTheRippleAreDrawnAtTheDpi) {
  ChangeDpi(144);
  const GridLayout& a = Grid(kCoefficientsGrid);
  const int32_t y = (a.rect.top + a.rect.bottom) / 2;
  const auto red = [&](int32_t x) { return (CanvasPixel(&state.backBuffer, x, y) >> 16) & 0xff; };
  EXPECT_EQ(a.leftStem, a.rect.left - 9);
  EXPECT_LE(red(a.leftStem), 0x7fu);
  EXPECT_LE(red(a.leftStem + 1), 0x7fu);
  EXPECT_GT(red(a.leftStem - 1), 0xa0u);
  EXPECT_GT(red(a.leftStem + 2), 0xa0u);

  Click({ScaleForDpi(450, 144), ScaleForDpi(200, 144)});
  EXPECT_EQ(state.scratchCanvas.width, 192);
  EXPECT_EQ(state.scratchCanvas.height, 192);
  // The work square at 93, 90 pixels wide: its centre white, the last ring's rim 26 x 1.5
  // from it, its corner the saved screen.
  const Colour centre = CanvasPixel(&state.scratchCanvas, 93 + 45, 45) & 0xffffff;
  const Colour rim = CanvasPixel(&state.scratchCanvas, 93 + 45 + 38, 45) & 0xffffff;
  const Colour outside = CanvasPixel(&state.scratchCanvas, 93 + 2, 2) & 0xffffff;
  const Colour saved = CanvasPixel(&state.scratchCanvas, 2, 2) & 0xffffff;
  for (int shift = 0; shift < 24; shift += 8) EXPECT_GE((centre >> shift) & 0xff, 0xf0u);
  EXPECT_NE(rim, centre);
  EXPECT_EQ(outside, saved);
}

// A window resized at 144 DPI lays out at 144 DPI; back at 96 DPI, at its old size, it paints
// exactly what it painted before it ever left.
TEST_F(MatrixDpi, ARelayoutKeepsTheDpiAndTheWayBackPaintsAsBefore) {
  RECT before = {0, 0, 0, 0};
  GetWindowRect(main, &before);
  Repaint();
  const std::vector<Colour> pixels96 = BackBufferPixels();

  ChangeDpi(144);
  SetWindowPos(main, nullptr, 0, 0, 900, 820, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Settle();
  EXPECT_EQ(state.layout.dpi, 144);
  ExpectChildrenAt(144);

  ChangeDpi(96);
  SetWindowPos(main, nullptr, 0, 0, before.right - before.left, before.bottom - before.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Settle();
  ExpectChildrenAt(96);
  Repaint();
  EXPECT_TRUE(BackBufferPixels() == pixels96);
}

}  // namespace
