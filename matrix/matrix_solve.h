// The Solve operation on the window's model: the long-operation question, the two phases with
// their status texts, progress in the status bar for orders above 10, the wait cursor, and the
// requests that stop a solve (Escape, a close request).
#pragma once

#include <windows.h>

#include <cstdint>

#include "matrix/matrix_window.h"

// Solves state's model on the user-interface thread; the main window owns the question box.
// While it runs, state.solve.running is set and the window is served about 30 times a second
// (the status text of the latest block, the bar, a repaint, a pump that drops input). Escape
// stops it: [A] and [b] stay as they were, no solution is shown and the status says so. A
// close request stops it likewise, then closes the window. Refused while a solve runs.
void SolveMatrix(MatrixWindow& state);

// The close handler of Matrix's main window: during a solve it takes the request (the solve
// stops, then the window closes) and returns true; false when no solve runs.
bool TakeCloseDuringSolve(MatrixWindow& state);

// The solver's progress hook during a solve, with the solve's own record as its context. Each
// call notes its block; when the window is due its service (the first call, then one at most
// every 1/30 s: a tick-count comparison) it shows the block and serves the window. Nonzero
// while the solve is to go on; 0 once a stop was asked, and without a record.
int SolveProgress(void* context, int64_t block, int64_t total);

// The solver's poll: the same service when it is due, so that Escape and close requests are
// heard inside long stretches without a block; answers as SolveProgress.
int SolvePoll(void* context);

// The status bar bar at done ÷ total, repainted at once; nothing without a status bar.
void ShowProgress(HWND bar, int64_t done, int64_t total);
