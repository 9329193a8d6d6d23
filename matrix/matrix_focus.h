// Where the keyboard is in Matrix's main window: on a cell of [A] or [b], on the Solve button,
// or nowhere (as at start-up). Tab and Shift+Tab go round [A], [b] and Solve; the arrows move
// within a grid and stop at its edges; each grid keeps its cell while the focus is elsewhere.
// The cells follow the order: whatever the order was when a cell was taken, it is read
// limited to the grid as laid out now. Portable; the keys are matrix_keys_win32.cpp.
#pragma once

#include <cstdint>

#include "matrix/matrix_layout.h"

// The places of the focus, in the order of Tab.
enum FocusPlace { kFocusNowhere, kFocusCoefficients, kFocusOutputs, kFocusSolve };

// All zero is the start: nowhere, each grid's cell its first.
struct MatrixFocus {
  int place;                // a FocusPlace
  int32_t row[2];           // the cell kept for [A] (0) and for [b] (1)
  int32_t column[2];
};

enum class FocusKey { Next, Previous, Left, Right, Up, Down };

// Moves the focus for key over the grids laid out in layout. Next from nowhere goes to [A],
// Previous from nowhere to Solve; the arrows move only on a grid. True when the place or
// the cell changed.
bool MoveMatrixFocus(MatrixFocus& focus, FocusKey key, const MatrixLayout& layout);

// The cell the focus is on, limited to its grid's shape (as HitTestMatrix gives cells); grid
// kNoGrid while the focus is nowhere or on Solve, or its grid has no cells.
GridCell FocusedCell(const MatrixFocus& focus, const MatrixLayout& layout);

// The client rectangle of a cell of a grid (right and bottom excluded), as the paint fills it.
LayoutRect GridCellRect(const GridLayout& grid, int32_t row, int32_t column);
