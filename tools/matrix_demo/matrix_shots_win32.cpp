// Screenshots of the real Matrix for the README: starts Matrix.exe, drives it from outside
// with the messages a user's actions send, and captures its window from the screen into
// OUTPUT_DIR/<name>.bmp at each stage: start-up, an order-8 complex system solved, and the
// progress of an order-11 solve.
//   matrix_shots.exe MATRIX_EXE OUTPUT_DIR
#include <windows.h>

#include <cstdio>
#include <string>

#include "engine/engine.h"
#include "resources/matrix_resources.h"
#include "tools/artwork/program_driver.h"

namespace {

constexpr DWORD START_TIMEOUT = 60000;
constexpr DWORD STEP_TIMEOUT = 15000;
constexpr DWORD SOLVE_TIMEOUT = 120000;
constexpr DWORD SETTLE_TIME = 1500;   // lets the bubble and the status bar's animation settle
constexpr DWORD PROGRESS_POLL = 5;  // milliseconds between looks at the status during a solve
constexpr char PROGRESS_STATUS[] = "MATRIX Solution\nFinding Determinant, Block 6 of 11";
constexpr int LARGE_WIDTH = 960;   // the window for the larger systems
constexpr int LARGE_HEIGHT = 720;
constexpr int LARGE_LEFT = 40;  // the whole window on the 1280 x 1024 screen
constexpr int LARGE_TOP = 40;
constexpr char READY_STATUS[] = "START-UP\nAll Systems GO!!";
constexpr char DONE_STATUS[] = "MATRIX\nDone...";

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
  return AnswerInputDialog(id, order, STEP_TIMEOUT);
}

bool EnterSample(DWORD id, HWND main) {
  PostMessageA(main, WM_COMMAND, IDM_SET_ELEMENTS, 0);
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      if (!AnswerInputDialog(id, SampleElement(r, c).c_str(), STEP_TIMEOUT)) return false;
    }
  }
  for (int r = 0; r < 8; ++r) {
    if (!AnswerInputDialog(id, SampleElement(r, 8).c_str(), STEP_TIMEOUT)) return false;
  }
  return true;
}

// Waits, looking often, for a status text that stands only briefly.
bool CatchStatus(HWND status, const char* text, DWORD timeout) {
  for (DWORD waited = 0; waited < timeout; waited += PROGRESS_POLL) {
    if (TextOf(status) == text) return true;
    Sleep(PROGRESS_POLL);
  }
  return false;
}

// Answers "Continue Long Operation?" with Yes.
bool AnswerYes(DWORD id) {
  HWND box = WaitForProcessWindow(id, "#32770", STEP_TIMEOUT);
  if (!box) return false;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: matrix_shots MATRIX_EXE OUTPUT_DIR");
  const std::string outputDir = argv[2];
  EngineInit();
  PROCESS_INFORMATION process = {};
  HWND main = StartProgram(argv[1], &process, START_TIMEOUT);
  if (!main) return Fail("no Matrix window");
  const DWORD id = process.dwProcessId;
  HWND status = FindWindowExA(main, nullptr, "PellixGlass_StatusBar", nullptr);
  int result = 0;
  if (!WaitForText(status, READY_STATUS, START_TIMEOUT)) result = Fail("start-up never ended");
  Sleep(SETTLE_TIME);
  CaptureWindow(main, outputDir + "\\matrix_startup.bmp");

  SetWindowPos(main, nullptr, LARGE_LEFT, LARGE_TOP, LARGE_WIDTH, LARGE_HEIGHT, SWP_NOZORDER);
  if (!SetOrder(id, main, "8") || !EnterSample(id, main)) result = Fail("no order-8 system");
  PostMessageA(main, WM_COMMAND, IDM_EVALUATE, 0);
  if (!WaitForText(status, DONE_STATUS, SOLVE_TIMEOUT)) result = Fail("order 8 not solved");
  Sleep(SETTLE_TIME);
  CaptureWindow(main, outputDir + "\\matrix_complex8.bmp");

  if (!SetOrder(id, main, "11")) result = Fail("no order 11");
  PostMessageA(main, WM_COMMAND, IDM_EVALUATE, 0);
  if (!AnswerYes(id)) result = Fail("no long-operation question");
  if (!CatchStatus(status, PROGRESS_STATUS, SOLVE_TIMEOUT)) result = Fail("no progress seen");
  CaptureWindow(main, outputDir + "\\matrix_progress.bmp");
  if (!WaitForText(status, DONE_STATUS, SOLVE_TIMEOUT)) result = Fail("order 11 not solved");

  CloseProgram(main, &process, STEP_TIMEOUT);
  EngineShutdown(1);
  return result;
}
