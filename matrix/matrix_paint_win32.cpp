// The main window's paint: the paper background, the bottom panel and the shading, the three
// grids of the system with the "=", then the determinant and the solution or the invitation,
// all in the back buffer.
#include <cstring>

#include "complex/complex_text.h"
#include "matrix/matrix_model.h"
#include "matrix/matrix_view.h"
#include "matrix/matrix_window.h"
#include "engine/raster_op.h"
#include "shell/back_buffer.h"
#include "shell/canvas_text.h"
#include "shell/fonts.h"
#include "shell/theme.h"

namespace {

constexpr int32_t kPanelHeight = 64;
constexpr Colour kPanelColour = 0xc000003f;
constexpr int32_t kShadeWidth = 16;
constexpr Colour kShadeEdge = 0xd000007f;
constexpr Colour kShadeClear = 0xff00007f;

// Grid positions in the window's client area. The cells' size comes from the texts, so only the
// top left corner and the gaps are fixed; the rest follows at paint time.
constexpr int32_t kGridTop = 32;
constexpr int32_t kGridLeft = 32;
constexpr int32_t kGridGap = 16;        // between [A] and the unknowns
constexpr int32_t kOutputsGap = 32;     // between the unknowns and [b]
constexpr int32_t kGridFontSize = 16;
constexpr COLORREF kCoefficientsColour = RGB(0, 0, 127);
constexpr COLORREF kUnknownsColour = RGB(168, 168, 168);
constexpr COLORREF kOutputsColour = RGB(127, 0, 0);
constexpr COLORREF kSolutionColour = RGB(207, 0, 0);
constexpr Colour kCheckerCell = 0xf0000040;
constexpr Colour kBracketStem = 0x808060;
constexpr Colour kBracketSerif = 0x404020;
constexpr int32_t kBracketReach = 4;  // above and below the grid
constexpr int32_t kBracketLeft = 6;   // left stem, left of the grid
constexpr int32_t kBracketRight = 5;  // right stem, right of the grid
constexpr UINT kCellFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

constexpr char kEqualsSign[] = "=";
constexpr char kEqualsFace[] = "Arial";
constexpr int32_t kEqualsSize = 22;
// The box is 8 pixels wide and centred 16 pixels right of the unknowns, the middle of the 32-pixel
// kOutputsGap; a change of that gap needs these two moved as well.
constexpr int32_t kEqualsFrom = 12;  // the sign's box, right of the unknowns
constexpr int32_t kEqualsTo = 20;

constexpr char kDeterminantLabel[] = "Det[A] = ";
constexpr COLORREF kDeterminantColour = RGB(0, 127, 0);
constexpr int32_t kDeterminantX = 26;
constexpr int32_t kDeterminantBelow = 16;
constexpr char kAnswerLabel[] = "Answer [x] =";
constexpr COLORREF kAnswerColour = RGB(255, 128, 0);
constexpr int32_t kAnswerX = 32;
constexpr int32_t kAnswerBelow = 31;
constexpr int32_t kSolutionX = 160;
constexpr int32_t kSolutionBelow = 48;
constexpr char kInvitation[] = "Click the SOLVE button to evaluate [X]";
constexpr COLORREF kInvitationColour = RGB(0, 207, 0);
constexpr int32_t kInvitationX = 26;
constexpr int32_t kInvitationBelow = 24;

// One grid: nc columns and nr rows of elements (row-major, stride nc), or of placeholders.
struct Grid {
  int32_t columns;
  int32_t rows;
  const Complex* elements;  // null: the unknowns' placeholders
  int32_t x;
  int32_t y;
  COLORREF colour;
};

// The one source of a cell's text, for measuring and drawing alike, so that the cells fit what is
// drawn. The buffer needs kComplexTextSize characters. Placeholders put the column first: the
// third unknown, row 2 and column 0, reads x(1,3).
void CellText(const Grid& grid, int32_t row, int32_t column, char* text) {
  if (grid.elements) {
    FormatComplexShort(grid.elements[row * grid.columns + column], text);
  } else {
    FormatPlaceholder(column + 1, row + 1, text, kComplexTextSize);
  }
}

// The grid's font must already be selected into dc, since the extents are taken with whatever font
// is there. The widest and the tallest text may come from different elements; one size serves the
// whole grid.
CellSize MeasureCells(HDC dc, const Grid& grid) {
  int32_t widest = 0;
  int32_t tallest = 0;
  char text[kComplexTextSize];
  for (int32_t row = 0; row < grid.rows; ++row) {
    for (int32_t column = 0; column < grid.columns; ++column) {
      CellText(grid, row, column, text);
      SIZE size = {0, 0};
      GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &size);
      if (size.cx > widest) widest = size.cx;
      if (size.cy > tallest) tallest = size.cy;
    }
  }
  return GridCellSize(widest, tallest);
}

void DrawCheckerboard(Canvas* buffer, const Grid& grid, CellSize cell) {
  if (!CanvasLock(buffer, 0)) return;
  for (int32_t row = 0; row < grid.rows; ++row) {
    // Row 0 starts at column 1 and row 1 at column 0, so the top left cell stays plain and the
    // shaded cells alternate. A one-column grid has its second row shaded, its fourth and so on.
    for (int32_t column = (row + 1) % 2; column < grid.columns; column += 2) {
      int32_t left = grid.x + column * cell.width;
      int32_t top = grid.y + row * cell.height;
      FillRectBlend(buffer, left, top, left + cell.width - 1, top + cell.height - 1, kCheckerCell,
                    CLIP_TO_STATE);
    }
  }
  CanvasUnlock(buffer);
}

void DrawCellTexts(HDC dc, const Grid& grid, CellSize cell) {
  SetTextColor(dc, grid.colour);
  char text[kComplexTextSize];
  for (int32_t row = 0; row < grid.rows; ++row) {
    for (int32_t column = 0; column < grid.columns; ++column) {
      CellText(grid, row, column, text);
      RECT box = {grid.x + column * cell.width, grid.y + row * cell.height,
                  grid.x + (column + 1) * cell.width, grid.y + (row + 1) * cell.height};
      DrawTextA(dc, text, -1, &box, kCellFormat);
    }
  }
}

// The frame and the six bracket lines, which darken what lies beneath them.
void DrawBrackets(Canvas* buffer, const RECT& r) {
  if (!CanvasLock(buffer, 0)) return;
  DrawFrameBlend(buffer, r.left, r.top, r.right - 1, r.bottom - 1, 1, kCheckerCell,
                 CLIP_TO_STATE);
  const int32_t top = r.top - kBracketReach;
  const int32_t bottom = r.bottom + kBracketReach;
  const int32_t leftStem = r.left - kBracketLeft;
  const int32_t rightStem = r.right + kBracketRight;
  const int32_t op = kRopSubtractSaturate;
  DrawLineOp(buffer, leftStem, top, leftStem, bottom, kBracketStem, op, CLIP_TO_STATE);
  // The serifs begin beside the stem, not on it: the operation subtracts, so a shared corner pixel
  // would be darkened twice. For a grid whose left is 32 the stem stands at 26 and this serif runs
  // from 27 to 32.
  DrawLineOp(buffer, leftStem + 1, top, r.left, top, kBracketSerif, op, CLIP_TO_STATE);
  DrawLineOp(buffer, leftStem + 1, bottom, r.left, bottom, kBracketSerif, op, CLIP_TO_STATE);
  DrawLineOp(buffer, rightStem, top, rightStem, bottom, kBracketStem, op, CLIP_TO_STATE);
  DrawLineOp(buffer, r.right - 1, top, rightStem - 1, top, kBracketSerif, op, CLIP_TO_STATE);
  DrawLineOp(buffer, r.right - 1, bottom, rightStem - 1, bottom, kBracketSerif, op,
             CLIP_TO_STATE);
  CanvasUnlock(buffer);
}

// Draws a grid with font and returns its rectangle (right and bottom excluded).
RECT DrawGrid(Canvas* buffer, HFONT font, const Grid& grid) {
  // Without a text DC there is no cell size: nothing is drawn and the caller gets an empty
  // rectangle at the grid's position, in which hit-testing finds no point.
  RECT rect = {grid.x, grid.y, grid.x, grid.y};
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return rect;
  HGDIOBJ previous = SelectObject(dc, font);
  CellSize cell = MeasureCells(dc, grid);
  SelectObject(dc, previous);
  // Text and locked drawing take turns, so the DC ends before DrawCheckerboard locks the buffer.
  // The shading has to come before the texts, or it would tint them, hence the second DC below.
  EndCanvasText(buffer, dc);

  DrawCheckerboard(buffer, grid, cell);

  dc = BeginCanvasText(buffer);
  if (dc) {
    previous = SelectObject(dc, font);
    DrawCellTexts(dc, grid, cell);
    SelectObject(dc, previous);
    EndCanvasText(buffer, dc);
  }
  // The sides are exact multiples of the cell, which lets GridIndex recover the cell size by
  // division: 3 columns of 64 make 192, and 192 / 3 is 64 again.
  rect.right = grid.x + grid.columns * cell.width;
  rect.bottom = grid.y + grid.rows * cell.height;
  DrawBrackets(buffer, rect);
  return rect;
}

HFONT CreateGridFont() {
  const char* face = FontFaceExists("Calibri") ? "Calibri" : "Arial";
  return CreateUiFont(face, kGridFontSize, false, false, false, false, false, true);
}

void DrawPanelAndShading(Canvas* buffer, const RECT& client) {
  if (!CanvasLock(buffer, 0)) return;
  const int32_t panelTop = client.bottom - kPanelHeight;
  FillRectBlend(buffer, 0, panelTop, client.right, client.bottom, kPanelColour, CLIP_TO_STATE);
  // The frame repeats the panel's colour along its edge, so those pixels are blended twice and
  // stand out as a border.
  DrawFrameBlend(buffer, 0, panelTop, client.right, client.bottom, 1, kPanelColour,
                 CLIP_TO_STATE);
  // The corner colours go top left, top right, bottom left, bottom right: this strip fades
  // downwards from the top edge, the next one rightwards from the left edge. They overlap in the
  // top left 16 x 16 pixels.
  FillRectGradientBlend(buffer, 0, 0, buffer->width, kShadeWidth, kShadeEdge, kShadeEdge,
                        kShadeClear, kShadeClear, CLIP_TO_STATE);
  FillRectGradientBlend(buffer, 0, 0, kShadeWidth, buffer->height, kShadeEdge, kShadeClear,
                        kShadeEdge, kShadeClear, CLIP_TO_STATE);
  CanvasUnlock(buffer);
}

void DrawEqualsSign(Canvas* buffer, const RECT& unknowns) {
  HFONT font = CreateUiFont(kEqualsFace, kEqualsSize, true, false, false, false, false, true);
  HDC dc = BeginCanvasText(buffer);
  if (dc) {
    HGDIOBJ previous = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    // The box is narrower than the sign: centred on it, not cut by it.
    RECT box = {unknowns.right + kEqualsFrom, unknowns.top, unknowns.right + kEqualsTo,
                unknowns.bottom};
    DrawTextA(dc, kEqualsSign, -1, &box, kCellFormat | DT_NOCLIP);
    // A font must not be deleted while a DC has it selected, so the old one goes back before the
    // DeleteObject below.
    SelectObject(dc, previous);
    EndCanvasText(buffer, dc);
  }
  if (font) DeleteObject(font);
}

void DrawText(Canvas* buffer, HFONT font, COLORREF colour, int32_t x, int32_t y,
              const char* text) {
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, font);
  SetTextColor(dc, colour);
  TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text)));
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
}

void DrawSolution(MatrixWindow& state, HFONT gridFont) {
  const MatrixModel& model = state.model;
  const Theme& theme = *state.theme;
  Canvas* buffer = &state.backBuffer;
  const RECT& a = state.coefficientsRect;
  // Order 0 marks that there is no solution. solutionRect then keeps its last value, so its
  // readers must check the order first, as OnMouseMove does. SolveMatrix sets the order before the
  // Cramer phase, so repaints during it draw the solution grid.
  if (model.solution.order == 0) {
    DrawText(buffer, theme.fontItalic, kInvitationColour, kInvitationX,
             a.bottom + kInvitationBelow, kInvitation);
    return;
  }
  // sizeof counts the label's terminator too, so the label and a value that fills its buffer fit
  // with one character to spare.
  char line[sizeof kDeterminantLabel + kComplexTextSize];
  char value[kComplexTextSize];
  FormatComplexShort(model.determinant, value);
  std::strcpy(line, kDeterminantLabel);
  std::strcat(line, value);
  DrawText(buffer, theme.fontLarge, kDeterminantColour, kDeterminantX,
           a.bottom + kDeterminantBelow, line);
  // Half of [A]'s height puts the label beside the middle of a solution grid of the same height.
  // With [A] from 32 to 80 the label is at 80 + 31 + 24 = 135, and the grid starts at 128.
  DrawText(buffer, theme.fontLarge, kAnswerColour, kAnswerX,
           a.bottom + kAnswerBelow + (a.bottom - a.top) / 2, kAnswerLabel);
  Grid solution = {1, model.solution.order, model.solution.elements, kSolutionX,
                   a.bottom + kSolutionBelow, kSolutionColour};
  state.solutionRect = DrawGrid(buffer, gridFont, solution);
}

}  // namespace

// Draws from back to front. The grids go left to right because each one's place comes from the
// rectangle of the one before, and DrawSolution comes last as it hangs below coefficientsRect. The
// mouse handlers test against the rectangles stored here.
void DrawMatrixWindow(MatrixWindow& state, const RECT& client) {
  Canvas* buffer = &state.backBuffer;
  MatrixModel& model = state.model;
  Theme& theme = *state.theme;
  FillTiled(buffer, 0, 0, client.right, client.bottom, &theme.tileCanvas, 0, 0,
            theme.tileCanvas.width - 1, theme.tileCanvas.height - 1, CLIP_TO_STATE);
  DrawPanelAndShading(buffer, client);

  // Each paint brings the model's orders into line with chosenOrder. The order is also the stride
  // of [A], so drawing, hit-testing and editing have to agree on it: row 1, column 0 is index 2 at
  // order 2 but 3 at order 3.
  const int32_t n = model.chosenOrder;
  model.coefficients.order = n;
  model.outputs.order = n;
  HFONT font = CreateGridFont();
  Grid coefficients = {n, n, model.coefficients.elements, kGridLeft, kGridTop,
                       kCoefficientsColour};
  state.coefficientsRect = DrawGrid(buffer, font, coefficients);
  Grid unknowns = {1, n, nullptr, state.coefficientsRect.right + kGridGap, kGridTop,
                   kUnknownsColour};
  state.unknownsRect = DrawGrid(buffer, font, unknowns);
  DrawEqualsSign(buffer, state.unknownsRect);
  Grid outputs = {1, n, model.outputs.elements, state.unknownsRect.right + kOutputsGap, kGridTop,
                  kOutputsColour};
  state.outputsRect = DrawGrid(buffer, font, outputs);
  DrawSolution(state, font);
  // One font serves all the grids of a paint, so it can go only after DrawSolution has used it.
  if (font) DeleteObject(font);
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
