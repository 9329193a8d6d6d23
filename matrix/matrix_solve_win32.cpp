#include "matrix/matrix_solve.h"

#include "matrix/matrix_model.h"
#include "matrix/matrix_view.h"
#include "matrix/matrix_window.h"
#include "matrix/progress.h"
#include "matrix/solve_system.h"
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

// What one solve's hook shows: the observer's context points here.
struct SolveRun {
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

// Each phase's status text, and the phase that the progress status names.
void StartSolvePhase(void* context, SolvePhase phase) {
  SolveRun* run = static_cast<SolveRun*>(context);
  const bool determinant = phase == SolvePhase::Determinant;
  SetStatusText(run->statusBar, determinant ? "MATRIX\nFinding Matrix's Determinant"
                                            : "MATRIX\nSolving Matrix Equation");
  run->phase = determinant ? kDeterminantPhase : kCramerPhase;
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

void ShowProgress(HWND bar, int64_t done, int64_t total) {
  if (!bar || !IsWindow(bar)) return;
  SendMessageA(bar, WM_STATUS_PROGRESS, 0, ProgressPercent(done, total));
  InvalidateRect(bar, nullptr, FALSE);
  UpdateWindow(bar);
}

int SolveProgress(void* context, int64_t block, int64_t total) {
  SolveRun* run = static_cast<SolveRun*>(context);
  if (!run || !run->phase) return 0;
  char text[kStatusTextLimit + 1];
  FormatProgressStatus(run->phase, block, total, text, sizeof text);
  if (RepaintDue(*run)) {
    SetStatusText(run->statusBar, text);
    // The middle of the block; a total beyond INT64_MAX / 2 (from order 26) is not doubled.
    const int64_t twice = total <= INT64_MAX / 2 ? 2 : 1;
    ShowProgress(run->statusBar, twice * block + twice - 1, twice * total);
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

  SolveRun run = {};
  run.window = owner;
  run.statusBar = bar;
  run.waitCursor = waitCursor;
  const SolveObserver observer = {&run, SolveProgress, nullptr, StartSolvePhase};
  switch (SolveSystem(model, observer)) {
    case SolveOutcome::Stopped: SetStatusText(bar, "MATRIX\nMatrix Solution Error!!!"); break;
    case SolveOutcome::Singular: SetStatusText(bar, kSingularStatus); break;
    case SolveOutcome::Solved:
    case SolveOutcome::OutOfRange: SetStatusText(bar, kDoneStatus); break;
  }

  SetCursor(previousCursor);
  MatrixModelChanged(owner);
}
