// Where everything of Matrix's main window goes, apart from any window: the grids of [A], the
// unknowns, [b] and the solution with their cells and brackets, the "=", the determinant line,
// "Answer [x] =", the invitation, the bottom panel, the shading and the two children. It is
// laid out from the model, the client size and the extents of the grids' texts whenever the
// size or the model changes, never by the paint, which only reads it; the mouse handlers ask
// HitTestMatrix which cell is under a point. Every length of the window lives in
// matrix_layout.cpp, written at the design resolution of 96 pixels per inch and scaled to the
// window's DPI there (ScaleForDpi), line widths included.
#pragma once

#include <cstdint>

#include "complex/complex_text.h"
#include "matrix/matrix_model.h"
#include "matrix/matrix_view.h"
#include "shell/shell_layout.h"

// The character heights, in pixels at 96 DPI, of the grids' font and of the "=" sign's
// (ScaleFontHeightForDpi gives them at another DPI).
constexpr int32_t kGridFontSize = 16;
constexpr int32_t kEqualsFontSize = 22;

// The grids, in the order the hit test tries them.
enum MatrixGrid { kCoefficientsGrid, kUnknownsGrid, kOutputsGrid, kSolutionGrid, kGridCount };
constexpr int kNoGrid = -1;  // a point on none of the grids

// A grid's columns and rows for the model: [A] n x n, the unknowns and [b] 1 x n (n the
// chosen order), the solution 1 x its order (0 rows: no solution is shown).
struct GridShape {
  int32_t columns;
  int32_t rows;
};
GridShape MatrixGridShape(const MatrixModel& model, MatrixGrid grid);

// The text of a cell (row and column from 0, inside the grid's shape), at most
// kComplexTextSize characters with its end: an element of [A], [b] or the solution formatted
// with FormatComplexShort, or the unknown's placeholder "x(column,row)" counted from 1.
void FormatGridCell(const MatrixModel& model, MatrixGrid grid, int32_t row, int32_t column,
                    char* text);

// The largest width and height of the texts of each grid's cells in the grids' font at the
// window's DPI (0 x 0 for a grid without cells), as measured on the platform.
struct TextExtent {
  int32_t width;
  int32_t height;
};
struct MatrixTextExtents {
  TextExtent grids[kGridCount];
};

// A rectangle of client pixels, right and bottom excluded unless said otherwise.
struct LayoutRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;
};

struct LayoutPoint {
  int32_t x;
  int32_t y;
};

// The lines of a grid's brackets, in the order they are drawn.
enum BracketLine {
  kLeftStem,
  kLeftTopSerif,
  kLeftBottomSerif,
  kRightStem,
  kRightTopSerif,
  kRightBottomSerif,
  kBracketLineCount
};

// One grid: its cells from (rect.left, rect.top), and the brackets around it, whose stems
// run from bracketTop to bracketBottom at leftStem and rightStem (the first column or row of
// a line of the layout's lineWidth); the serifs reach from the stems to the grid's frame.
// bracketLines holds the six lines as bands of pixels: none overlaps another or the grid,
// and each serif meets its stem.
struct GridLayout {
  GridShape shape;
  CellSize cell;
  LayoutRect rect;
  int32_t leftStem;
  int32_t rightStem;
  int32_t bracketTop;
  int32_t bracketBottom;
  LayoutRect bracketLines[kBracketLineCount];
};

struct MatrixLayout {
  int32_t dpi;        // the DPI it was laid out at (UsableDpi)
  int32_t lineWidth;  // of the grids' frames, the brackets and the panel's frame
  GridLayout grids[kGridCount];
  LayoutRect equalsBox;    // the "=" is centred on this box, which it overhangs
  bool solutionShown;      // then the determinant, the answer label and the solution grid
  LayoutPoint determinant;  // the top left of "Det[A] = ..."
  LayoutPoint answer;       // of "Answer [x] ="
  LayoutPoint invitation;   // of the invitation, shown instead while there is no solution
  LayoutRect panel;         // the bottom panel, right and bottom drawn
  int32_t shadeWidth;       // the shading along the top and the left edge
  ChildPlacement statusBar;
  ChildPlacement solveButton;
};

// The layout of a client area of right x bottom pixels at dpi for the model, whose grids'
// texts measure as extents says (in the grids' font at that DPI). A dpi that UsableDpi
// refuses counts as 96; at 96 every length is the one written in matrix_layout.cpp.
MatrixLayout LayOutMatrix(const MatrixModel& model, int32_t right, int32_t bottom,
                          const MatrixTextExtents& extents, int32_t dpi);

// The cell under a client point: the first of [A], the unknowns, [b] and (while shown) the
// solution whose rectangle holds the point, with the row and column of the cell (each
// limited to the grid, GridIndex); grid kNoGrid (row and column 0) elsewhere.
struct GridCell {
  int grid;  // a MatrixGrid, or kNoGrid
  int32_t row;
  int32_t column;
};
GridCell HitTestMatrix(const MatrixLayout& layout, int32_t x, int32_t y);

// The hover tip for a cell of HitTestMatrix ("Click matrices to edit" off the grids), at most
// kMatrixTipSize characters with its end.
void FormatMatrixTip(const MatrixModel& model, const GridCell& cell, char* text);

// The element that a click on the cell edits: of [A] or [b]; null for the unknowns, the
// solution and the rest of the window.
Complex* EditableElement(MatrixModel& model, const GridCell& cell);
