// One solve of [A][x] = [b] on the model, as Matrix, `orvelle solve` and the benchmark run it:
// the tables reserved first, the determinant phase, then Cramer's rule, and what came of it.
#pragma once

#include "matrix/matrix_model.h"
#include "matrix/progress.h"

enum class SolvePhase { Determinant, Cramer };

enum class SolveOutcome { Solved, Stopped, Singular, OutOfRange };

// Who watches a solve; every callback may be null.
struct SolveObserver {
  void* context;                                         // what the callbacks are given
  ProgressCallback progress;                             // blocks, then columns (progress.h)
  PollCallback poll;                                     // asked often; 0 stops the solve
  void (*phaseStarts)(void* context, SolvePhase phase);  // before each phase
};

// Solves the model's system of order n = model.coefficients.order (the caller keeps
// chosenOrder and the orders of [A] and [b] equal). Reserves the tables first (nothing is
// allocated while the solve runs, and they are released whatever the outcome), then:
// phaseStarts (Determinant), det [A] into model.determinant; model.outputs.order and
// model.solution.order = n, phaseStarts (Cramer), Cramer's rule into model.solution, so that a
// repaint during the Cramer phase shows the new det and the elements computed so far.
// - Stopped (the hook or the poll answered 0): model.solution.order = 0; [A], [b] and
//   model.determinant are as they were before the solve.
// - Singular: det [A] is exactly 0 in both parts.
// - OutOfRange: every part of [A] and [b] is finite, yet det [A] or an element of [x] has an
//   infinite or NaN part.
// Singular and OutOfRange (Singular tested first) leave the solution as it came out, order n.
SolveOutcome SolveSystem(MatrixModel& model, const SolveObserver& observer);

// The plain reason of an outcome that is no answer; "" for Solved and Stopped.
const char* SolveOutcomeReason(SolveOutcome outcome);
