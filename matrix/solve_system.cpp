/*
 * Runs the determinant phase and then Cramer's rule on one model, and classifies what came out.
 * One progress record and one table reservation go through both phases, so a stop in either ends
 * the solve early; the numbers are judged only after both have finished.
 */
#include "matrix/solve_system.h"

#include <cmath>

#include "matrix/cramer.h"
#include "matrix/determinant.h"
#include "matrix/minor_tables.h"

namespace {

bool Finite(const Complex& z) { return std::isfinite(z.re) && std::isfinite(z.im); }

bool AllFinite(const Complex* values, int count) {
  for (int k = 0; k < count; ++k) {
    if (!Finite(values[k])) return false;
  }
  return true;
}

void StartPhase(const SolveObserver& observer, SolvePhase phase) {
  if (observer.phaseStarts) observer.phaseStarts(observer.context, phase);
}

}  // namespace

SolveOutcome SolveSystem(MatrixModel& model, const SolveObserver& observer) {
  const int n = model.coefficients.order;
  const SolveModes modes = ModesOf(model.coefficients, model.outputs);
  const ReservedTables tables(n, modes.complexDeterminant, modes.complexCramer);
  SolverProgress progress = {observer.progress, observer.context, 0, observer.poll, false};

  StartPhase(observer, SolvePhase::Determinant);
  // Kept because the new determinant is stored before Cramer's rule runs, which may still be
  // stopped; a stop in the first phase comes before that store and has no determinant to restore.
  const Complex previousDeterminant = model.determinant;
  const Complex det = MatrixDeterminant(model.coefficients, progress, tables);
  if (progress.stopped) {
    model.solution.order = 0;
    return SolveOutcome::Stopped;
  }

  model.determinant = det;  // shown by the Cramer phase's repaints
  model.outputs.order = n;
  model.solution.order = n;
  StartPhase(observer, SolvePhase::Cramer);
  if (!SolveCramer(model.coefficients, model.determinant, model.outputs, model.solution,
                   progress, tables)) {
    model.solution.order = 0;
    model.determinant = previousDeterminant;
    return SolveOutcome::Stopped;
  }

  // Negative zero also equals 0 here, while a NaN part does not and goes on to the range test.
  if (det.re == 0 && det.im == 0) return SolveOutcome::Singular;
  const bool finiteSystem =
      AllFinite(model.coefficients.elements, n * n) && AllFinite(model.outputs.elements, n);
  // With an infinite or NaN input finiteSystem is false, so an infinite or NaN result is then not
  // reported as OutOfRange.
  if (finiteSystem && !(Finite(det) && AllFinite(model.solution.elements, n))) {
    return SolveOutcome::OutOfRange;
  }
  return SolveOutcome::Solved;
}

const char* SolveOutcomeReason(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::Singular: return "Singular matrix: det [A] = 0, no unique solution";
    case SolveOutcome::OutOfRange:
      return "Out of range: det [A] or [x] is too large or too small to compute";
    case SolveOutcome::Solved:
    case SolveOutcome::Stopped: break;
  }
  return "";
}
