#include "matrix/matrix_solve.h"

#include "matrix/cramer.h"
#include "matrix/determinant.h"
#include "matrix/matrix_model.h"
#include "matrix/matrix_view.h"
#include "matrix/matrix_window.h"
#include "matrix/minor_tables.h"
#include "matrix/progress.h"
#include "shell/bubble.h"
#include "shell/message_pump.h"
#include "shell/status_bar.h"
#include "shell/status_text.h"

namespace {

constexpr int32_t kProgressPumpLimit = 50;  // milliseconds per progress call
// Blocks can follow each other in microseconds: the window and the status bar repaint about
// 30 times a second at most, while the pump still runs at every block.
constexpr DWORD kRepaintInterval = 1000 / 30;  // milliseconds
constexpr char kDeterminantPhase[] = "Finding Determinant";
constexpr char kCramerPhase[] = "Solving Matrix";
constexpr char kQuestionCaption[] = "Continue Long Operation?";
constexpr int kQuestionSize = 512;
constexpr char kDoneStatus[] = "MATRIX\nDone...";
// A determinant of exactly zero leaves Cramer's quotients infinite or NaN: the solution is
// shown as it came out, but the status says why it is no answer (an alert, by its word ERROR).
constexpr char kSingularStatus[] =
    "MATRIX ERROR\nSingular matrix: det [A] = 0, no unique solution";

// One solve's progress record and what its hook shows: the record's context points back here.
struct SolveRun {
  SolverProgress progress;
  HWND window;        // the window the solve repaints
  HWND statusBar;     // its status bar
  const char* phase;  // the phase the progress status names
  bool repainted;     // whether a block has repainted yet, and when the last did
  DWORD lastRepaint;
  HCURSOR waitCursor;  // loaded once: loading it takes longer than a block may
};

// Whether the block about to be reported repaints: the first does, then one at most every
// kRepaintInterval.
bool RepaintDue(SolveRun& run) {
  const DWORD now = GetTickCount();
  if (run.repainted && now - run.lastRepaint < kRepaintInterval) return false;
  run.repainted = true;
  run.lastRepaint = now;
  return true;
}

HCURSOR WaitCursor() { return LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)); }  // hourglass

// Asks before a solve of order 10 and more; true to go on.
bool ConfirmLongSolve(HWND owner, int n) {
  if (n < kQuestionOrder) return true;
  char question[kQuestionSize];
  FormatLongOperationQuestion(n, question, sizeof question);
  return MessageBoxA(owner, question, kQuestionCaption, MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

}  // namespace

void ShowProgress(HWND bar, int done, int total) {
  if (!bar || !IsWindow(bar)) return;
  SendMessageA(bar, WM_STATUS_PROGRESS, 0, ProgressPercent(done, total));
  InvalidateRect(bar, nullptr, FALSE);
  UpdateWindow(bar);
}

int SolveProgress(void* context, int block, int total) {
  SolveRun* run = static_cast<SolveRun*>(context);
  if (!run || !run->phase) return 0;
  char text[kStatusTextLimit + 1];
  FormatProgressStatus(run->phase, block, total, text, sizeof text);
  if (RepaintDue(*run)) {
    SetStatusText(run->statusBar, text);
    ShowProgress(run->statusBar, 2 * block + 1, 2 * total);
    // The window too: the Cramer phase shows the solution elements as they come.
    if (run->window) MatrixModelChanged(run->window);
  } else {
    StoreStatusText(run->statusBar, text);
  }
  bool pumped = PumpMessages(run->window, kProgressPumpLimit, true);
  SetCursor(run->waitCursor);
  return pumped ? 1 : 0;
}

void SolveMatrix(HWND owner, MatrixModel& model) {
  const int n = model.coefficients.order;
  HideBubble();
  if (!ConfirmLongSolve(owner, n)) return;
  const HWND bar = StatusBarOf(owner);

  InvalidateRect(owner, nullptr, TRUE);
  HCURSOR previousCursor = GetCursor();
  const HCURSOR waitCursor = WaitCursor();
  SetCursor(waitCursor);

  SetStatusText(bar, "MATRIX\nFinding Matrix's Determinant");
  MinorTables tables;
  ReserveMinorTables(tables, n);  // before the solve: nothing is allocated while it runs
  SolveRun run = {};
  run.progress.hook = SolveProgress;
  run.progress.context = &run;
  run.window = owner;
  run.statusBar = bar;
  run.phase = kDeterminantPhase;
  run.waitCursor = waitCursor;
  model.determinant = MatrixDeterminant(model.coefficients, run.progress, tables);

  SetStatusText(bar, "MATRIX\nSolving Matrix Equation");
  model.outputs.order = n;
  model.solution.order = n;
  run.phase = kCramerPhase;
  if (SolveCramer(model.coefficients, model.determinant, model.outputs, model.solution,
                  run.progress, tables)) {
    const bool singular = model.determinant.re == 0 && model.determinant.im == 0;
    SetStatusText(bar, singular ? kSingularStatus : kDoneStatus);
  } else {
    model.solution.order = 0;
    SetStatusText(bar, "MATRIX\nMatrix Solution Error!!!");
  }

  ReleaseMinorTables(tables);
  SetCursor(previousCursor);
  MatrixModelChanged(owner);
}
