// Calculator's real main window meeting another DPI: WM_DPICHANGED as Windows sends it when the
// window is dragged to a monitor of another scaling (Wine never sends it, so the test does).
// The children, their fonts, the typeset reading and the graph follow the new DPI; back at
// 96 DPI every pixel is as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "calculator/calculator_layout.h"
#include "calculator/graph_model.h"
#include "shell/dpi_scale.h"
#include "shell/theme.h"
#include "tests/calculator/calculator_fixture_win32.h"

namespace {

LONG FontHeight(HFONT font) {
  LOGFONTA description = {};
  GetObjectA(font, sizeof description, &description);
  return description.lfHeight;
}

LONG CellHeight(HFONT font) {
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = SelectObject(dc, font);
  TEXTMETRICA metrics = {};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, previous);
  DeleteDC(dc);
  return metrics.tmHeight;
}

int Luma(Colour colour) {
  return static_cast<int>(((colour >> 16) & 0xff) + ((colour >> 8) & 0xff) + (colour & 0xff));
}

class CalculatorDpi : public CalculatorWindowTest {
 protected:
  void TearDown() override {
    // The theme is the process's: whatever happened, it goes back to 96 DPI.
    if (ProgramTheme().dpi != kDesignDpi) ChangeDpi(kDesignDpi, Window());
    CalculatorWindowTest::TearDown();
  }

  RECT Window() {
    RECT rect;
    GetWindowRect(main, &rect);
    return rect;
  }
  RECT Client() {
    RECT client;
    GetClientRect(main, &client);
    return client;
  }
  void ChangeDpi(int32_t dpi, RECT suggested) {
    SendMessageA(main, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    Settle();
  }
  std::vector<Colour> Pixels() {
    Repaint();
    const Canvas& buffer = state.backBuffer;
    std::vector<Colour> pixels;
    for (int32_t y = 0; y < buffer.height; ++y) {
      for (int32_t x = 0; x < buffer.width; ++x) pixels.push_back(buffer.pixels[y * buffer.stride + x]);
    }
    return pixels;
  }
  Colour Pixel(int x, int y) { return CanvasPixel(&state.backBuffer, x, y) & 0xffffff; }
};

TEST_F(CalculatorDpi, LaysOutAndDrawsAtEachNewDpiAndAsBeforeBackAt96) {
  Settle();
  ASSERT_TRUE(state.graphShown);  // the start-up plot of the sample line
  const RECT original = Window();
  const std::vector<Colour> at96 = Pixels();
  const LONG normal96 = FontHeight(ProgramTheme().fontNormal);
  const LONG cell96 = CellHeight(ProgramTheme().fontNormal);

  for (int32_t dpi : {120, 144, 192}) {
    SCOPED_TRACE(dpi);
    // The rectangle Windows suggests: the window's size scaled, at the same place.
    RECT suggested = {original.left, original.top,
                      original.left + ScaleForDpi(original.right - original.left, dpi),
                      original.top + ScaleForDpi(original.bottom - original.top, dpi)};
    ChangeDpi(dpi, suggested);
    ASSERT_EQ(ProgramTheme().dpi, dpi);
    const RECT now = Window();
    EXPECT_EQ(now.right - now.left, suggested.right - suggested.left);
    EXPECT_EQ(now.bottom - now.top, suggested.bottom - suggested.top);
    ExpectChildrenLaidOutAt(dpi);

    // The edit box and the button have the theme's new font; Calculator's own reading is laid
    // out in fonts of the scaled size, from the scaled origin.
    for (HWND child : {state.inputEdit, state.solveButton}) {
      const HFONT font = reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0));
      EXPECT_EQ(font, ProgramTheme().fontNormal);
      EXPECT_EQ(FontHeight(font), ScaleFontHeightForDpi(normal96, dpi));
      EXPECT_GE(CellHeight(font), cell96 * dpi / 96 - 2);
    }
    EXPECT_EQ(state.reading.size, ScaleFontHeightForDpi(32, dpi));
    ASSERT_FALSE(state.reading.pieces.empty());
    EXPECT_EQ(state.reading.pieces.front().x, ScaleForDpi(16, dpi));
    EXPECT_EQ(state.reading.pieces.front().y, ScaleForDpi(8, dpi));

    // The graph's axes in the back buffer: the real axis at x = 32 scaled, the x axis on the
    // scaled baseline; the paper beside them untouched.
    Pixels();
    const RECT client = Client();
    const GraphGeometry geometry = GraphGeometryAt(dpi);
    EXPECT_EQ(state.graphGeometry.originX, geometry.originX);
    const int32_t baseline = GraphBaseline(state.graph.samples, state.panelTop, geometry);
    const int32_t axisY = geometry.axisTop + ScaleForDpi(20, dpi);
    const int32_t paperX = geometry.originX - ScaleForDpi(5, dpi);
    EXPECT_LT(Luma(Pixel(geometry.originX, axisY)) + 30, Luma(Pixel(paperX, axisY)));
    const int32_t xAxisX = client.right - ScaleForDpi(36, dpi);
    EXPECT_LT(Luma(Pixel(xAxisX, baseline)) + 30,
              Luma(Pixel(xAxisX, baseline + ScaleForDpi(5, dpi))));

    // A resize at the new DPI lays out again at it.
    SetWindowPos(main, nullptr, 0, 0, suggested.right - suggested.left + ScaleForDpi(40, dpi),
                 suggested.bottom - suggested.top + ScaleForDpi(30, dpi),
                 SWP_NOMOVE | SWP_NOZORDER);
    Settle();
    ExpectChildrenLaidOutAt(dpi);
  }

  // Back at 96 DPI in the window's first rectangle: every pixel as before.
  ChangeDpi(kDesignDpi, original);
  ASSERT_EQ(ProgramTheme().dpi, kDesignDpi);
  ExpectChildrenLaidOutAt(kDesignDpi);
  EXPECT_EQ(FontHeight(reinterpret_cast<HFONT>(SendMessageA(state.inputEdit, WM_GETFONT, 0, 0))),
            normal96);
  EXPECT_TRUE(Pixels() == at96);
}

}  // namespace
