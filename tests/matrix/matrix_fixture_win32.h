// The in-process Matrix window of the GUI tests: engine, theme and classes prepared as the
// program's start-up does, then the real main window with its status bar and Solve button, a
// state record of the test's own and an empty program directory.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "matrix/matrix_model.h"
#include "matrix/matrix_window.h"
#include "tests/support/program_window_fixture_win32.h"

class MatrixWindowTest : public ProgramWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The Solve button's click.
  void Solve();
  UINT MenuState(int id);
  // A grid as the window laid it out, and the client point at the middle of one of its cells.
  const GridLayout& Grid(MatrixGrid grid) { return state.layout.grids[grid]; }
  POINT CellCentre(MatrixGrid grid, int row, int column);
  // Mouse messages at a client point, as the system sends them.
  void MoveMouse(POINT at);
  void Click(POINT at);
  // The model was changed behind the window's back: the window is told so and repaints.
  void ModelChanged();
  // Sets [A] and [b] of order n from rows of n + 1 values, without a solution, and repaints.
  void SetSystem(int n, const std::vector<Complex>& rows);

  MatrixWindow state = {};
};

// A value as the Input dialog and the tips show it (FormatComplex).
std::string Text(const Complex& z);

// A drop of the given files, as the shell hands it to the window (the receiver frees it).
HDROP MakeDrop(const std::vector<std::string>& paths);

// An answer to the Input dialog: checks nothing, types text and presses OK (or Cancel for a
// null text); records the title and the prompt.
struct InputAnswer {
  std::string title;
  std::string prompt;
  std::string shown;
};
DialogAction AnswerInput(InputAnswer* seen, const char* text);
// Presses OK on the text as the dialog shows it; records as AnswerInput does.
DialogAction KeepInput(InputAnswer* seen);
