#include "matrix/matrix_solve.h"

#include "matrix/cramer.h"
#include "matrix/determinant.h"
#include "matrix/matrix_model.h"
#include "matrix/matrix_view.h"
#include "matrix/progress.h"
#include "shell/bubble.h"
#include "shell/message_pump.h"
#include "shell/status_bar.h"
#include "shell/status_text.h"

namespace {

constexpr int32_t PROGRESS_PUMP_LIMIT = 50;  // milliseconds per progress call
constexpr char DETERMINANT_PHASE[] = "Finding Determinant";
constexpr char CRAMER_PHASE[] = "Solving Matrix";
constexpr char QUESTION_CAPTION[] = "Continue Long Operation?";
constexpr int QUESTION_SIZE = 512;
constexpr char DONE_STATUS[] = "MATRIX\nDone...";
// A determinant of exactly zero leaves Cramer's quotients infinite or NaN: the solution is
// shown as it came out, but the status says why it is no answer (an alert, by its word ERROR).
constexpr char SINGULAR_STATUS[] =
    "MATRIX ERROR\nSingular matrix: det [A] = 0, no unique solution";

// The phase the progress status names, and the window the solve repaints; null while no
// solve runs.
const char* progressContext = nullptr;
HWND solveWindow = nullptr;

void SetWaitCursor() { SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514))); }  // hourglass

// Asks before a solve of order 10 and more; true to go on.
bool ConfirmLongSolve(HWND owner, int n) {
  if (n < QUESTION_ORDER) return true;
  char question[QUESTION_SIZE];
  FormatLongOperationQuestion(n, question, sizeof question);
  return MessageBoxA(owner, question, QUESTION_CAPTION, MB_YESNO | MB_ICONINFORMATION) == IDYES;
}

}  // namespace

void ShowProgress(HWND bar, int done, int total) {
  if (!bar || !IsWindow(bar)) return;
  SendMessageA(bar, WM_STATUS_PROGRESS, 0, ProgressPercent(done, total));
  InvalidateRect(bar, nullptr, FALSE);
  UpdateWindow(bar);
}

int SolveProgress(int block, int total) {
  if (!progressContext) return 0;
  char text[STATUS_TEXT_LIMIT + 1];
  FormatProgressStatus(progressContext, block, total, text, sizeof text);
  const HWND bar = StatusBarOf(solveWindow);
  SetStatusText(bar, text);
  ShowProgress(bar, 2 * block + 1, 2 * total);
  // Every block repaints the window: the Cramer phase shows each solution element as it comes.
  if (solveWindow) InvalidateRect(solveWindow, nullptr, FALSE);
  bool pumped = PumpMessages(PROGRESS_PUMP_LIMIT, true);
  SetWaitCursor();
  return pumped ? 1 : 0;
}

void SolveMatrix(HWND owner, MatrixModel& model) {
  const int n = model.coefficients.order;
  HideBubble();
  if (!ConfirmLongSolve(owner, n)) return;
  const HWND bar = StatusBarOf(owner);

  InvalidateRect(owner, nullptr, TRUE);
  HCURSOR previousCursor = GetCursor();
  SetWaitCursor();

  SetStatusText(bar, "MATRIX\nFinding Matrix's Determinant");
  solveWindow = owner;
  progressContext = DETERMINANT_PHASE;
  progressHook = SolveProgress;
  model.determinant = MatrixDeterminant(model.coefficients);

  SetStatusText(bar, "MATRIX\nSolving Matrix Equation");
  model.outputs.order = n;
  model.solution.order = n;
  progressContext = CRAMER_PHASE;
  progressHook = SolveProgress;
  if (SolveCramer(model.coefficients, model.determinant, model.outputs, model.solution)) {
    const bool singular = model.determinant.re == 0 && model.determinant.im == 0;
    SetStatusText(bar, singular ? SINGULAR_STATUS : DONE_STATUS);
  } else {
    model.solution.order = 0;
    SetStatusText(bar, "MATRIX\nMatrix Solution Error!!!");
  }

  progressContext = nullptr;
  progressHook = nullptr;
  solveWindow = nullptr;
  SetCursor(previousCursor);
  InvalidateRect(owner, nullptr, TRUE);
}
