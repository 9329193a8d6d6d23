// The main window's paint: the paper background, the bottom panel and the shading, the three
// grids of the system with the "=", then the determinant and the solution or the invitation,
// all in the back buffer. Under a high-contrast theme every text is drawn in the system's text
// colour over an opaque box of its window colour (shell/theme.h), the paper and the grids'
// checkerboard around it left as they are.
#include <cstring>

#include "complex/complex_text.h"
#include "matrix/matrix_access.h"
#include "matrix/matrix_layout.h"
#include "matrix/matrix_model.h"
#include "matrix/matrix_window.h"
#include "engine/raster_op.h"
#include "shell/back_buffer.h"
#include "shell/canvas_text.h"
#include "shell/dpi_scale.h"
#include "shell/fonts.h"
#include "shell/theme.h"

namespace {

constexpr Colour kPanelColour = 0xc000003f;
constexpr Colour kShadeEdge = 0xd000007f;
constexpr Colour kShadeClear = 0xff00007f;

constexpr COLORREF kGridColours[kGridCount] = {
    RGB(0, 0, 127),      // [A]: navy
    RGB(168, 168, 168),  // the unknowns: grey
    RGB(127, 0, 0),      // [b]: maroon
    RGB(207, 0, 0),      // the solution: red
};
constexpr Colour kCheckerCell = 0xf0000040;
constexpr Colour kBracketStem = 0x808060;
constexpr Colour kBracketSerif = 0x404020;
constexpr Colour kBracketColours[kBracketLineCount] = {
    kBracketStem, kBracketSerif, kBracketSerif,  // the left stem and its serifs
    kBracketStem, kBracketSerif, kBracketSerif,  // the right ones
};
constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

constexpr char kEqualsSign[] = "=";
constexpr char kEqualsFace[] = "Arial";

constexpr COLORREF kDeterminantColour = RGB(0, 127, 0);
constexpr char kAnswerLabel[] = "Answer [x] =";
constexpr COLORREF kAnswerColour = RGB(255, 128, 0);
constexpr COLORREF kInvitationColour = RGB(0, 207, 0);

// The box of the cell at (row, column) of a grid.
RECT CellBox(const GridLayout& grid, int32_t row, int32_t column) {
  const int32_t left = grid.rect.left + column * grid.cell.width;
  const int32_t top = grid.rect.top + row * grid.cell.height;
  return {left, top, left + grid.cell.width, top + grid.cell.height};
}

// Under high contrast, the opaque box behind text as DrawTextA draws it in box with format
// (centred on it, single line); otherwise nothing.
void FillCentredTextBackground(HDC dc, const Theme& theme, const char* text, const RECT& box,
                               UINT format) {
  if (!theme.highContrast) return;
  RECT extent = box;
  DrawTextA(dc, text, -1, &extent, format | DT_CALCRECT);
  const LONG width = extent.right - extent.left;
  const LONG height = extent.bottom - extent.top;
  const LONG left = (box.left + box.right - width) / 2;
  const LONG top = (box.top + box.bottom - height) / 2;
  FillThemeTextBackground(dc, theme, {left, top, left + width, top + height});
}

void DrawCheckerboard(Canvas* buffer, const GridLayout& grid) {
  if (!CanvasLock(buffer, 0)) return;
  for (int32_t row = 0; row < grid.shape.rows; ++row) {
    for (int32_t column = (row + 1) % 2; column < grid.shape.columns; column += 2) {
      const RECT box = CellBox(grid, row, column);
      FillRectBlend(buffer, box.left, box.top, box.right - 1, box.bottom - 1, kCheckerCell,
                    CLIP_TO_STATE);
    }
  }
  CanvasUnlock(buffer);
}

void DrawCellTexts(HDC dc, const Theme& theme, const MatrixModel& model, MatrixGrid which,
                   const GridLayout& grid) {
  SetTextColor(dc, ThemeTextColour(theme, kGridColours[which]));
  char text[kComplexTextSize];
  for (int32_t row = 0; row < grid.shape.rows; ++row) {
    for (int32_t column = 0; column < grid.shape.columns; ++column) {
      FormatGridCell(model, which, row, column, text);
      RECT box = CellBox(grid, row, column);
      FillCentredTextBackground(dc, theme, text, box, kCellFormat);
      DrawTextA(dc, text, -1, &box, kCellFormat);
    }
  }
}

// The frame and the six bracket lines, lineWidth thick, which darken what lies beneath them.
void DrawBrackets(Canvas* buffer, const GridLayout& grid, int32_t lineWidth) {
  if (!CanvasLock(buffer, 0)) return;
  const LayoutRect& r = grid.rect;
  DrawFrameBlend(buffer, r.left, r.top, r.right - 1, r.bottom - 1, lineWidth, kCheckerCell,
                 CLIP_TO_STATE);
  for (int i = 0; i < kBracketLineCount; ++i) {
    const LayoutRect& line = grid.bracketLines[i];
    FillRectOp(buffer, line.left, line.top, line.right - 1, line.bottom - 1, kBracketColours[i],
               kRopSubtractSaturate, CLIP_TO_STATE);
  }
  CanvasUnlock(buffer);
}

// One grid as laid out: the checkerboard, the cells' texts in font, the frame and brackets.
void DrawGrid(Canvas* buffer, HFONT font, const MatrixWindow& state, MatrixGrid which) {
  const GridLayout& grid = state.layout.grids[which];
  DrawCheckerboard(buffer, grid);
  HDC dc = BeginCanvasText(buffer);
  if (dc) {
    HGDIOBJ previous = SelectObject(dc, font);
    DrawCellTexts(dc, *state.theme, state.model, which, grid);
    SelectObject(dc, previous);
    EndCanvasText(buffer, dc);
  }
  DrawBrackets(buffer, grid, state.layout.lineWidth);
}

void DrawPanelAndShading(Canvas* buffer, const MatrixLayout& layout) {
  if (!CanvasLock(buffer, 0)) return;
  const LayoutRect& panel = layout.panel;
  FillRectBlend(buffer, panel.left, panel.top, panel.right, panel.bottom, kPanelColour,
                CLIP_TO_STATE);
  DrawFrameBlend(buffer, panel.left, panel.top, panel.right, panel.bottom, layout.lineWidth,
                 kPanelColour, CLIP_TO_STATE);
  FillRectGradientBlend(buffer, 0, 0, buffer->width, layout.shadeWidth, kShadeEdge, kShadeEdge,
                        kShadeClear, kShadeClear, CLIP_TO_STATE);
  FillRectGradientBlend(buffer, 0, 0, layout.shadeWidth, buffer->height, kShadeEdge,
                        kShadeClear, kShadeEdge, kShadeClear, CLIP_TO_STATE);
  CanvasUnlock(buffer);
}

void DrawEqualsSign(Canvas* buffer, const Theme& theme, const LayoutRect& place, int32_t dpi) {
  HFONT font = CreateUiFont(kEqualsFace, ScaleFontHeightForDpi(kEqualsFontSize, dpi), true, false,
                            false, false, false, true);
  HDC dc = BeginCanvasText(buffer);
  if (dc) {
    HGDIOBJ previous = SelectObject(dc, font);
    SetTextColor(dc, ThemeTextColour(theme, RGB(0, 0, 0)));
    // The box is narrower than the sign: centred on it, not cut by it.
    RECT box = {place.left, place.top, place.right, place.bottom};
    FillCentredTextBackground(dc, theme, kEqualsSign, box, kCellFormat | DT_NOCLIP);
    DrawTextA(dc, kEqualsSign, -1, &box, kCellFormat | DT_NOCLIP);
    SelectObject(dc, previous);
    EndCanvasText(buffer, dc);
  }
  if (font) DeleteObject(font);
}

void DrawText(Canvas* buffer, const Theme& theme, HFONT font, COLORREF colour, LayoutPoint at,
              const char* text) {
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, font);
  const int length = static_cast<int>(std::strlen(text));
  if (theme.highContrast) {
    SIZE size = {0, 0};
    GetTextExtentPoint32A(dc, text, length, &size);
    FillThemeTextBackground(dc, theme, {at.x, at.y, at.x + size.cx, at.y + size.cy});
  }
  SetTextColor(dc, ThemeTextColour(theme, colour));
  TextOutA(dc, at.x, at.y, text, length);
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
}

void DrawSolution(Canvas* buffer, const MatrixWindow& state, HFONT gridFont) {
  const MatrixLayout& layout = state.layout;
  const Theme& theme = *state.theme;
  if (!layout.solutionShown) {
    DrawText(buffer, theme, theme.fontItalic, kInvitationColour, layout.invitation, kInvitationText);
    return;
  }
  char line[sizeof kDeterminantLabel + kComplexTextSize];
  char value[kComplexTextSize];
  FormatComplexShort(state.model.determinant, value);
  std::strcpy(line, kDeterminantLabel);
  std::strcat(line, value);
  DrawText(buffer, theme, theme.fontLarge, kDeterminantColour, layout.determinant, line);
  DrawText(buffer, theme, theme.fontLarge, kAnswerColour, layout.answer, kAnswerLabel);
  DrawGrid(buffer, gridFont, state, kSolutionGrid);
}

}  // namespace

void DrawMatrixWindow(MatrixWindow& state, const RECT& client) {
  Canvas* buffer = &state.backBuffer;
  Theme& theme = *state.theme;
  FillTiled(buffer, 0, 0, client.right, client.bottom, &theme.tileCanvas, 0, 0,
            theme.tileCanvas.width - 1, theme.tileCanvas.height - 1, CLIP_TO_STATE);
  DrawPanelAndShading(buffer, state.layout);

  HFONT font = CreateGridFont(state.layout.dpi);
  DrawGrid(buffer, font, state, kCoefficientsGrid);
  DrawGrid(buffer, font, state, kUnknownsGrid);
  DrawEqualsSign(buffer, theme, state.layout.equalsBox, state.layout.dpi);
  DrawGrid(buffer, font, state, kOutputsGrid);
  DrawSolution(buffer, state, font);
  if (font) DeleteObject(font);
  DrawMatrixFocus(buffer, state);
}

void PaintMatrix(MatrixWindow& state) {
  BackBufferPaint frame;
  // Drawing depends on a begun frame, but the end call is made either way, with the same frame
  // record.
  if (BeginBackBufferPaint(state.mainWindow, &state.backBuffer, &frame)) {
    DrawMatrixWindow(state, frame.client);
  }
  EndBackBufferPaint(state.mainWindow, &state.backBuffer, &frame);
}
