/*
 * Moves the focus round its places and within a grid, and reads it back as a cell. A change of
 * layout leaves the stored rows and columns alone: FocusedCell limits them at each read, and an
 * arrow starts from that limited cell and stores where it ends.
 */
#include "matrix/matrix_focus.h"

namespace {

constexpr int kPlaces = 3;  // [A], [b], Solve: the places Tab goes round

// The grid of a place on a grid, and its slot in the focus record.
MatrixGrid PlaceGrid(int place) {
  return place == kFocusCoefficients ? kCoefficientsGrid : kOutputsGrid;
}
int Slot(int place) { return place == kFocusCoefficients ? 0 : 1; }
bool OnGrid(int place) { return place == kFocusCoefficients || place == kFocusOutputs; }

// The lower bound comes last, so a count of 0 gives 0 and not -1.
int32_t Limit(int32_t value, int32_t count) {
  if (value >= count) value = count - 1;
  return value < 0 ? 0 : value;
}

}  // namespace

bool MoveMatrixFocus(MatrixFocus& focus, FocusKey key, const MatrixLayout& layout) {
  const int place = focus.place;
  if (key == FocusKey::Next || key == FocusKey::Previous) {
    // Places 1 .. kPlaces round; nowhere counts as the place before [A] and after Solve.
    const int from = place == kFocusNowhere ? (key == FocusKey::Next ? kPlaces : 1) : place;
    // Previous adds kPlaces - 1 instead of subtracting 1, which keeps the remainder from going
    // negative: from [A] it is (0 + 2) % 3 + 1 = 3, Solve.
    focus.place = (from - 1 + (key == FocusKey::Next ? 1 : kPlaces - 1)) % kPlaces + 1;
    return true;
  }
  if (!OnGrid(place)) return false;
  const GridCell before = FocusedCell(focus, layout);
  if (before.grid == kNoGrid) return false;
  const GridShape shape = layout.grids[before.grid].shape;
  int32_t row = before.row;
  int32_t column = before.column;
  if (key == FocusKey::Left) --column;
  if (key == FocusKey::Right) ++column;
  if (key == FocusKey::Up) --row;
  if (key == FocusKey::Down) ++row;
  row = Limit(row, shape.rows);
  column = Limit(column, shape.columns);
  const int slot = Slot(place);
  // Compared with the limited cell, so an arrow against an edge gives false even when it replaces
  // a stored cell that lay outside the grid.
  const bool moved = row != before.row || column != before.column;
  focus.row[slot] = row;
  focus.column[slot] = column;
  return moved;
}

GridCell FocusedCell(const MatrixFocus& focus, const MatrixLayout& layout) {
  if (!OnGrid(focus.place)) return {kNoGrid, 0, 0};
  const MatrixGrid grid = PlaceGrid(focus.place);
  const GridShape shape = layout.grids[grid].shape;
  // Limit would turn an empty grid into cell 0, 0, so it is refused first.
  if (shape.rows < 1 || shape.columns < 1) return {kNoGrid, 0, 0};
  const int slot = Slot(focus.place);
  return {grid, Limit(focus.row[slot], shape.rows), Limit(focus.column[slot], shape.columns)};
}

LayoutRect GridCellRect(const GridLayout& grid, int32_t row, int32_t column) {
  const int32_t left = grid.rect.left + column * grid.cell.width;
  const int32_t top = grid.rect.top + row * grid.cell.height;
  return {left, top, left + grid.cell.width, top + grid.cell.height};
}
