#include "matrix/matrix_solve.h"

#include <string>

#include "matrix/matrix_model.h"
#include "matrix/matrix_view.h"
#include "matrix/matrix_window.h"
#include "matrix/progress.h"
#include "matrix/solve_system.h"
#include "matrix/solve_time.h"
#include "shell/bubble.h"
#include "shell/message_pump.h"
#include "shell/status_bar.h"
#include "shell/status_text.h"

namespace {

constexpr int32_t kProgressPumpLimit = 50;  // milliseconds per service of the window
// Blocks can follow each other in microseconds, while every call into the window system costs
// tens of them under Wine: the status text, the bar, the repaint, the pump and the cursor are
// served about 30 times a second at most.
constexpr DWORD kServiceInterval = 1000 / 30;  // milliseconds
constexpr char kDeterminantPhase[] = "Finding Determinant";
constexpr char kCramerPhase[] = "Solving Matrix";
constexpr char kQuestionCaption[] = "Continue Long Operation?";
constexpr int kQuestionSize = 512;
constexpr char kDoneStatus[] = "MATRIX\nDone...";
constexpr char kStoppedStatus[] = "MATRIX\nSolve stopped: [A] and [b] are as they were";
// A singular or out-of-range solve is no answer: the solution is shown as it came out, but the
// status says why (an alert, by its word ERROR).
constexpr char kNoAnswerCategory[] = "MATRIX ERROR\n";

// What one solve's hook and poll show and serve: the observer's context points here.
struct SolveRun {
  MatrixWindow* state;
  const char* phase;  // the phase the progress status names
  int64_t latestBlock;  // the block last reported in this phase, -1 before the first
  int64_t latestTotal;
  bool latestShown;   // whether the status bar has the latest block's text
  int64_t shownColumn;  // the Cramer column the window was last laid out for, -1 for none
  bool served;        // whether the window has been served yet, and when it last was
  DWORD lastService;
  HCURSOR waitCursor;  // loaded once: loading it takes longer than a block may
};

// Whether the window is due its service: the first report is, then one at most every
// kServiceInterval.
bool ServiceDue(SolveRun& run) {
  const DWORD now = GetTickCount();
  if (run.served && now - run.lastService < kServiceInterval) return false;
  run.served = true;
  run.lastService = now;
  return true;
}

// Gives the status text and the bar the latest block, unless they have it.
void ShowLatestBlock(SolveRun& run) {
  if (run.latestShown || run.latestBlock < 0) return;
  char text[kStatusTextLimit + 1];
  FormatProgressStatus(run.phase, run.latestBlock, run.latestTotal, text, sizeof text);
  StoreStatusText(run.state->statusBar, text);  // the bar's repaint below shows it
  // The middle of the block; a total beyond INT64_MAX / 2 (from order 26) is not doubled.
  const int64_t twice = run.latestTotal <= INT64_MAX / 2 ? 2 : 1;
  ShowProgress(run.state->statusBar, twice * run.latestBlock + twice - 1,
               twice * run.latestTotal);
  run.latestShown = true;
}

// The window's service: the latest block, the window's repaint when a column has come, a pump
// that throws input away but hears Escape and close requests, and the wait cursor again.
void ServeWindow(SolveRun& run) {
  SolveState& solve = run.state->solve;
  ShowLatestBlock(run);
  // The Cramer phase shows the solution elements as they come: the window is laid out and
  // repainted once for each new column. Nothing in it changes during the determinant phase
  // (the pump still repaints what is exposed).
  if (run.phase == kCramerPhase && run.latestBlock != run.shownColumn) {
    run.shownColumn = run.latestBlock;
    MatrixModelChanged(*run.state);
  }
  const WorkRequest request = PumpWork(run.state->mainWindow, kProgressPumpLimit);
  if (request == WorkRequest::Close) solve.closeAsked = true;
  if (request != WorkRequest::None) solve.stopAsked = true;
  SetCursor(run.waitCursor);
}

// A phase begins: the last block of the phase before (whether it was due or not), the
// phase's status text, and its blocks counted afresh.
void StartSolvePhase(void* context, SolvePhase phase) {
  SolveRun& run = *static_cast<SolveRun*>(context);
  const bool determinant = phase == SolvePhase::Determinant;
  ShowLatestBlock(run);
  SetStatusText(run.state->statusBar, determinant ? "MATRIX\nFinding Matrix's Determinant"
                                                  : "MATRIX\nSolving Matrix Equation");
  run.phase = determinant ? kDeterminantPhase : kCramerPhase;
  run.latestBlock = -1;
  run.latestShown = false;
}

// The status text of an outcome.
std::string OutcomeStatus(SolveOutcome outcome) {
  switch (outcome) {
    case SolveOutcome::Solved:
      return kDoneStatus;
    case SolveOutcome::Stopped:
      return kStoppedStatus;
    case SolveOutcome::Singular:
    case SolveOutcome::OutOfRange:
      break;
  }
  return std::string(kNoAnswerCategory) + SolveOutcomeReason(outcome);
}

HCURSOR WaitCursor() { return LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)); }  // hourglass

// Asks before a solve whose estimate is a second or more; true to go on.
bool ConfirmLongSolve(MatrixWindow& state) {
  const SolveEstimate estimate = EstimateModelSolve(state.model, state.calibration);
  if (estimate.seconds < kQuestionSeconds) return true;
  char question[kQuestionSize];
  FormatLongOperationQuestion(estimate.seconds, estimate.fewerSizes, question, sizeof question);
  return MessageBoxA(state.mainWindow, question, kQuestionCaption,
                     MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

}  // namespace

void ShowProgress(HWND bar, int64_t done, int64_t total) {
  if (!bar || !IsWindow(bar)) return;
  SendMessageA(bar, WM_STATUS_PROGRESS, 0, ProgressPercent(done, total));
  InvalidateRect(bar, nullptr, FALSE);
  UpdateWindow(bar);
}

int SolvePoll(void* context) {
  SolveRun* run = static_cast<SolveRun*>(context);
  if (!run) return 0;
  if (ServiceDue(*run)) ServeWindow(*run);
  return run->state->solve.stopAsked ? 0 : 1;
}

int SolveProgress(void* context, int64_t block, int64_t total) {
  SolveRun* run = static_cast<SolveRun*>(context);
  if (!run || !run->phase) return 0;
  run->latestBlock = block;
  run->latestTotal = total;
  run->latestShown = false;
  return SolvePoll(context);  // served like any poll
}

bool TakeCloseDuringSolve(MatrixWindow& state) {
  if (!state.solve.running) return false;
  state.solve.stopAsked = true;
  state.solve.closeAsked = true;
  return true;
}

void SolveMatrix(MatrixWindow& state) {
  if (state.solve.running) return;
  MatrixModel& model = state.model;
  const HWND owner = state.mainWindow;
  HideBubble();
  if (!ConfirmLongSolve(state)) return;

  InvalidateRect(owner, nullptr, TRUE);
  HCURSOR previousCursor = GetCursor();
  const HCURSOR waitCursor = WaitCursor();
  SetCursor(waitCursor);

  state.solve = {true, false, false};
  SolveRun run = {};
  run.state = &state;
  run.latestBlock = -1;
  run.shownColumn = -1;
  run.waitCursor = waitCursor;
  const SolveObserver observer = {&run, SolveProgress, SolvePoll, StartSolvePhase};
  const SolveOutcome outcome = SolveSystem(model, observer);
  if (outcome != SolveOutcome::Stopped) ShowLatestBlock(run);  // the last column, due or not
  SetStatusText(state.statusBar, OutcomeStatus(outcome).c_str());

  const bool close = state.solve.closeAsked;
  state.solve = {};
  SetCursor(previousCursor);
  MatrixModelChanged(state);
  if (close) SendMessageA(owner, WM_CLOSE, 0, 0);  // the request taken during the solve
}
