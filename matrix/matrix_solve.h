// The Solve operation on the program's model: the long-operation question, the two phases
// with their status texts, progress in the status bar for orders above 10, the wait cursor.
#pragma once

#include <windows.h>

#include <cstdint>

#include "matrix/matrix_model.h"

// Solves model on the user-interface thread; owner owns the question box.
void SolveMatrix(HWND owner, MatrixModel& model);

// The solver's progress hook during a solve, with the solve's own record as its context: the
// status text, the bar and the window's repaint (about 30 a second at most; a block between
// them only gives the status bar its text), then a 50 ms pump that repaints what needs it and
// drops user input. Always nonzero while a solve runs; 0 without a record.
int SolveProgress(void* context, int64_t block, int64_t total);

// The status bar bar at done ÷ total, repainted at once; nothing without a status bar.
void ShowProgress(HWND bar, int64_t done, int64_t total);
