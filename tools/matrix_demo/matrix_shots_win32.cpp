// Screenshots of the real Matrix for the README: starts Matrix.exe, drives it from outside
// with the messages a user's actions send, and captures its window from the screen into
// OUTPUT_DIR/<name>.bmp at each stage: start-up, an order-8 complex system solved, and the
// progress of an order-22 solve.
//   matrix_shots.exe MATRIX_EXE OUTPUT_DIR
#include <windows.h>

#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "resources/matrix_resources.h"
#include "tools/artwork/program_driver.h"

namespace {

constexpr DWORD kStartTimeout = 60000;
constexpr DWORD kStepTimeout = 15000;
constexpr DWORD kSolveTimeout = 120000;
constexpr DWORD kSettleTime = 1500;   // lets the bubble and the status bar's animation settle
constexpr DWORD kProgressPoll = 5;  // milliseconds between looks at the status during a solve
// An order-22 solve (the identity that Set Order gives) takes some seconds under Wine: the
// picture is taken a while into its determinant phase, whichever block it has reached by then.
constexpr char kProgressOrder[] = "22";
constexpr DWORD kQuestionWait = 3000;  // a solve estimated below a second asks nothing
constexpr char kProgressPrefix[] = "MATRIX Solution\nFinding Determinant, Block ";
constexpr DWORD kProgressShotDelay = 1000;
constexpr int kLargeWidth = 960;   // the window for the larger systems
constexpr int kLargeHeight = 720;
constexpr int kLargeLeft = 40;  // the whole window on the 1280 x 1024 screen
constexpr int kLargeTop = 40;
constexpr char kReadyStatus[] = "START-UP\nAll Systems GO!!";
constexpr char kDoneStatus[] = "MATRIX\nDone...";

int Fail(const char* what) {
  std::fprintf(stderr, "matrix_shots: %s\n", what);
  return 1;
}

// The element (r, c) of the order-8 sample, c == 8 being its [b] element.
std::string SampleElement(int r, int c) {
  if (c == 8) return std::to_string(r + 1);
  if (r == c) return "4+j2";
  return (r + c) % 3 ? "1-j0.5" : "0";
}

bool SetOrder(DWORD id, HWND main, const char* order) {
  PostMessageA(main, WM_COMMAND, IDM_SET_ORDER, 0);
  return AnswerInputDialog(id, order, kStepTimeout);
}

bool EnterSample(DWORD id, HWND main) {
  PostMessageA(main, WM_COMMAND, IDM_SET_ELEMENTS, 0);
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (!AnswerInputDialog(id, SampleElement(r, c).c_str(), kStepTimeout)) return false;
    }
  }
  for (int r = 0; r < 8; ++r) {
    if (!AnswerInputDialog(id, SampleElement(r, 8).c_str(), kStepTimeout)) return false;
  }
  return true;
}

// Waits, looking often, for a status text that begins with prefix.
bool CatchStatus(HWND status, const char* prefix, DWORD timeout) {
  for (DWORD waited = 0; waited < timeout; waited += kProgressPoll) {
    if (TextOf(status).rfind(prefix, 0) == 0) return true;
    Sleep(kProgressPoll);
  }
  return false;
}

// Answers "Continue Long Operation?" with Yes, when it is asked.
void AnswerYes(DWORD id, HWND status) {
  for (DWORD waited = 0; waited < kQuestionWait; waited += kProgressPoll) {
    if (TextOf(status).rfind(kProgressPrefix, 0) == 0) return;  // not asked
    HWND box = WaitForProcessWindow(id, "#32770", 0);
    if (box) {
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
      return;
    }
    Sleep(kProgressPoll);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: matrix_shots MATRIX_EXE OUTPUT_DIR");
  const std::string outputDir = argv[2];
  EngineInit();
  PROCESS_INFORMATION process = {};
  HWND main = StartProgram(argv[1], &process, kStartTimeout);
  if (!main) return Fail("no Matrix window");
  const DWORD id = process.dwProcessId;
  HWND status = FindWindowExA(main, nullptr, "PellixGlass_StatusBar", nullptr);
  int result = 0;
  if (!WaitForText(status, kReadyStatus, kStartTimeout)) result = Fail("start-up never ended");
  Sleep(kSettleTime);
  CaptureWindow(main, outputDir + "\\matrix_startup.bmp");

  SetWindowPos(main, nullptr, kLargeLeft, kLargeTop, kLargeWidth, kLargeHeight, SWP_NOZORDER);
  if (!SetOrder(id, main, "8") || !EnterSample(id, main)) result = Fail("no order-8 system");
  PostMessageA(main, WM_COMMAND, IDM_EVALUATE, 0);
  if (!WaitForText(status, kDoneStatus, kSolveTimeout)) result = Fail("order 8 not solved");
  Sleep(kSettleTime);
  CaptureWindow(main, outputDir + "\\matrix_complex8.bmp");

  if (!SetOrder(id, main, kProgressOrder)) result = Fail("no order 22");
  PostMessageA(main, WM_COMMAND, IDM_EVALUATE, 0);
  AnswerYes(id, status);
  if (!CatchStatus(status, kProgressPrefix, kSolveTimeout)) result = Fail("no progress seen");
  Sleep(kProgressShotDelay);
  CaptureWindow(main, outputDir + "\\matrix_progress.bmp");
  if (!WaitForText(status, kDoneStatus, kSolveTimeout)) result = Fail("order 22 not solved");

  CloseProgram(main, &process, kStepTimeout);
  EngineShutdown(1);
  return result;
}
