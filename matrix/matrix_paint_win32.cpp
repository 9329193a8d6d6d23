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

constexpr int32_t PANEL_HEIGHT = 64;
constexpr Colour PANEL_COLOUR = 0xc000003f;
constexpr int32_t SHADE_WIDTH = 16;
constexpr Colour SHADE_EDGE = 0xd000007f;
constexpr Colour SHADE_CLEAR = 0xff00007f;

constexpr int32_t GRID_TOP = 32;
constexpr int32_t GRID_LEFT = 32;
constexpr int32_t GRID_GAP = 16;        // between [A] and the unknowns
constexpr int32_t OUTPUTS_GAP = 32;     // between the unknowns and [b]
constexpr int32_t GRID_FONT_SIZE = 16;
constexpr COLORREF COEFFICIENTS_COLOUR = RGB(0, 0, 127);
constexpr COLORREF UNKNOWNS_COLOUR = RGB(168, 168, 168);
constexpr COLORREF OUTPUTS_COLOUR = RGB(127, 0, 0);
constexpr COLORREF SOLUTION_COLOUR = RGB(207, 0, 0);
constexpr Colour CHECKER_CELL = 0xf0000040;
constexpr Colour BRACKET_STEM = 0x808060;
constexpr Colour BRACKET_SERIF = 0x404020;
constexpr int32_t BRACKET_REACH = 4;  // above and below the grid
constexpr int32_t BRACKET_LEFT = 6;   // left stem, left of the grid
constexpr int32_t BRACKET_RIGHT = 5;  // right stem, right of the grid
constexpr UINT CELL_FORMAT = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

constexpr char EQUALS_SIGN[] = "=";
constexpr char EQUALS_FACE[] = "Arial";
constexpr int32_t EQUALS_SIZE = 22;
constexpr int32_t EQUALS_FROM = 12;  // the sign's box, right of the unknowns
constexpr int32_t EQUALS_TO = 20;

constexpr char DETERMINANT_LABEL[] = "Det[A] = ";
constexpr COLORREF DETERMINANT_COLOUR = RGB(0, 127, 0);
constexpr int32_t DETERMINANT_X = 26;
constexpr int32_t DETERMINANT_BELOW = 16;
constexpr char ANSWER_LABEL[] = "Answer [x] =";
constexpr COLORREF ANSWER_COLOUR = RGB(255, 128, 0);
constexpr int32_t ANSWER_X = 32;
constexpr int32_t ANSWER_BELOW = 31;
constexpr int32_t SOLUTION_X = 160;
constexpr int32_t SOLUTION_BELOW = 48;
constexpr char INVITATION[] = "Click the SOLVE button to evaluate [X]";
constexpr COLORREF INVITATION_COLOUR = RGB(0, 207, 0);
constexpr int32_t INVITATION_X = 26;
constexpr int32_t INVITATION_BELOW = 24;

// One grid: nc columns and nr rows of elements (row-major, stride nc), or of placeholders.
struct Grid {
  int32_t columns;
  int32_t rows;
  const Complex* elements;  // null: the unknowns' placeholders
  int32_t x;
  int32_t y;
  COLORREF colour;
};

void CellText(const Grid& grid, int32_t row, int32_t column, char* text) {
  if (grid.elements) {
    FormatComplexShort(grid.elements[row * grid.columns + column], text);
  } else {
    FormatPlaceholder(column + 1, row + 1, text, kComplexTextSize);
  }
}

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
    for (int32_t column = (row + 1) % 2; column < grid.columns; column += 2) {
      int32_t left = grid.x + column * cell.width;
      int32_t top = grid.y + row * cell.height;
      FillRectBlend(buffer, left, top, left + cell.width - 1, top + cell.height - 1, CHECKER_CELL,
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
      DrawTextA(dc, text, -1, &box, CELL_FORMAT);
    }
  }
}

// The frame and the six bracket lines, which darken what lies beneath them.
void DrawBrackets(Canvas* buffer, const RECT& r) {
  if (!CanvasLock(buffer, 0)) return;
  DrawFrameBlend(buffer, r.left, r.top, r.right - 1, r.bottom - 1, 1, CHECKER_CELL,
                 CLIP_TO_STATE);
  const int32_t top = r.top - BRACKET_REACH;
  const int32_t bottom = r.bottom + BRACKET_REACH;
  const int32_t leftStem = r.left - BRACKET_LEFT;
  const int32_t rightStem = r.right + BRACKET_RIGHT;
  const int32_t op = ROP_SUBTRACT_SATURATE;
  DrawLineOp(buffer, leftStem, top, leftStem, bottom, BRACKET_STEM, op, CLIP_TO_STATE);
  DrawLineOp(buffer, leftStem + 1, top, r.left, top, BRACKET_SERIF, op, CLIP_TO_STATE);
  DrawLineOp(buffer, leftStem + 1, bottom, r.left, bottom, BRACKET_SERIF, op, CLIP_TO_STATE);
  DrawLineOp(buffer, rightStem, top, rightStem, bottom, BRACKET_STEM, op, CLIP_TO_STATE);
  DrawLineOp(buffer, r.right - 1, top, rightStem - 1, top, BRACKET_SERIF, op, CLIP_TO_STATE);
  DrawLineOp(buffer, r.right - 1, bottom, rightStem - 1, bottom, BRACKET_SERIF, op,
             CLIP_TO_STATE);
  CanvasUnlock(buffer);
}

// Draws a grid with font and returns its rectangle (right and bottom excluded).
RECT DrawGrid(Canvas* buffer, HFONT font, const Grid& grid) {
  RECT rect = {grid.x, grid.y, grid.x, grid.y};
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return rect;
  HGDIOBJ previous = SelectObject(dc, font);
  CellSize cell = MeasureCells(dc, grid);
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);

  DrawCheckerboard(buffer, grid, cell);

  dc = BeginCanvasText(buffer);
  if (dc) {
    previous = SelectObject(dc, font);
    DrawCellTexts(dc, grid, cell);
    SelectObject(dc, previous);
    EndCanvasText(buffer, dc);
  }
  rect.right = grid.x + grid.columns * cell.width;
  rect.bottom = grid.y + grid.rows * cell.height;
  DrawBrackets(buffer, rect);
  return rect;
}

HFONT CreateGridFont() {
  const char* face = FontFaceExists("Calibri") ? "Calibri" : "Arial";
  return CreateUiFont(face, GRID_FONT_SIZE, false, false, false, false, false, true);
}

void DrawPanelAndShading(Canvas* buffer, const RECT& client) {
  if (!CanvasLock(buffer, 0)) return;
  const int32_t panelTop = client.bottom - PANEL_HEIGHT;
  FillRectBlend(buffer, 0, panelTop, client.right, client.bottom, PANEL_COLOUR, CLIP_TO_STATE);
  DrawFrameBlend(buffer, 0, panelTop, client.right, client.bottom, 1, PANEL_COLOUR,
                 CLIP_TO_STATE);
  FillRectGradientBlend(buffer, 0, 0, buffer->width, SHADE_WIDTH, SHADE_EDGE, SHADE_EDGE,
                        SHADE_CLEAR, SHADE_CLEAR, CLIP_TO_STATE);
  FillRectGradientBlend(buffer, 0, 0, SHADE_WIDTH, buffer->height, SHADE_EDGE, SHADE_CLEAR,
                        SHADE_EDGE, SHADE_CLEAR, CLIP_TO_STATE);
  CanvasUnlock(buffer);
}

void DrawEqualsSign(Canvas* buffer, const RECT& unknowns) {
  HFONT font = CreateUiFont(EQUALS_FACE, EQUALS_SIZE, true, false, false, false, false, true);
  HDC dc = BeginCanvasText(buffer);
  if (dc) {
    HGDIOBJ previous = SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    // The box is narrower than the sign: centred on it, not cut by it.
    RECT box = {unknowns.right + EQUALS_FROM, unknowns.top, unknowns.right + EQUALS_TO,
                unknowns.bottom};
    DrawTextA(dc, EQUALS_SIGN, -1, &box, CELL_FORMAT | DT_NOCLIP);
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
  if (model.solution.order == 0) {
    DrawText(buffer, theme.fontItalic, INVITATION_COLOUR, INVITATION_X,
             a.bottom + INVITATION_BELOW, INVITATION);
    return;
  }
  char line[sizeof DETERMINANT_LABEL + kComplexTextSize];
  char value[kComplexTextSize];
  FormatComplexShort(model.determinant, value);
  std::strcpy(line, DETERMINANT_LABEL);
  std::strcat(line, value);
  DrawText(buffer, theme.fontLarge, DETERMINANT_COLOUR, DETERMINANT_X,
           a.bottom + DETERMINANT_BELOW, line);
  DrawText(buffer, theme.fontLarge, ANSWER_COLOUR, ANSWER_X,
           a.bottom + ANSWER_BELOW + (a.bottom - a.top) / 2, ANSWER_LABEL);
  Grid solution = {1, model.solution.order, model.solution.elements, SOLUTION_X,
                   a.bottom + SOLUTION_BELOW, SOLUTION_COLOUR};
  state.solutionRect = DrawGrid(buffer, gridFont, solution);
}

}  // namespace

void DrawMatrixWindow(MatrixWindow& state, const RECT& client) {
  Canvas* buffer = &state.backBuffer;
  MatrixModel& model = state.model;
  Theme& theme = *state.theme;
  FillTiled(buffer, 0, 0, client.right, client.bottom, &theme.tileCanvas, 0, 0,
            theme.tileCanvas.width - 1, theme.tileCanvas.height - 1, CLIP_TO_STATE);
  DrawPanelAndShading(buffer, client);

  const int32_t n = model.chosenOrder;
  model.coefficients.order = n;
  model.outputs.order = n;
  HFONT font = CreateGridFont();
  Grid coefficients = {n, n, model.coefficients.elements, GRID_LEFT, GRID_TOP,
                       COEFFICIENTS_COLOUR};
  state.coefficientsRect = DrawGrid(buffer, font, coefficients);
  Grid unknowns = {1, n, nullptr, state.coefficientsRect.right + GRID_GAP, GRID_TOP,
                   UNKNOWNS_COLOUR};
  state.unknownsRect = DrawGrid(buffer, font, unknowns);
  DrawEqualsSign(buffer, state.unknownsRect);
  Grid outputs = {1, n, model.outputs.elements, state.unknownsRect.right + OUTPUTS_GAP, GRID_TOP,
                  OUTPUTS_COLOUR};
  state.outputsRect = DrawGrid(buffer, font, outputs);
  DrawSolution(state, font);
  if (font) DeleteObject(font);
}

void PaintMatrix(MatrixWindow& state) {
  BackBufferPaint frame;
  if (BeginBackBufferPaint(state.mainWindow, &state.backBuffer, &frame)) {
    DrawMatrixWindow(state, frame.client);
  }
  EndBackBufferPaint(state.mainWindow, &state.backBuffer, &frame);
}
