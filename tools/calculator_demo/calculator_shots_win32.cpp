// Screenshots of the real Calculator for the README: starts Calculator.exe, drives it from
// outside with the messages a user's actions send, and captures its window from the screen
// into OUTPUT_DIR/<name>.bmp at each stage.
//   calculator_shots.exe CALCULATOR_EXE OUTPUT_DIR
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/engine.h"
#include "resources/calculator_resources.h"
#include "resources/shell_resources.h"
#include "tools/artwork/program_driver.h"

namespace {

constexpr DWORD START_TIMEOUT = 60000;
constexpr DWORD STEP_TIMEOUT = 15000;
constexpr DWORD SETTLE_TIME = 1500;  // lets the bubble and the status bar's animation settle
constexpr char READY_STATUS[] = "START-UP\nAll Systems GO!!";

// Types a line into the input box and solves it, as Enter would.
void SolveLine(HWND main, HWND edit, const char* line) {
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(line));
  PostMessageA(main, WM_COMMAND, MAKEWPARAM(IDM_EVALUATE, 1), 0);
}

int Fail(const char* what) {
  std::fprintf(stderr, "calculator_shots: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: calculator_shots CALCULATOR_EXE OUTPUT_DIR");
  const std::string outputDir = argv[2];
  EngineInit();
  PROCESS_INFORMATION process = {};
  HWND main = StartProgram(argv[1], &process, START_TIMEOUT);
  if (!main) return Fail("no Calculator window");
  const DWORD id = process.dwProcessId;
  HWND status = FindWindowExA(main, nullptr, "PellixGlass_StatusBar", nullptr);
  HWND edit = GetDlgItem(main, IDC_INPUT_EDIT);
  int result = 0;
  if (!WaitForText(status, READY_STATUS, START_TIMEOUT)) result = Fail("start-up never ended");
  Sleep(SETTLE_TIME);
  CaptureWindow(main, outputDir + "\\calculator_graph.bmp");

  SolveLine(main, edit, " (3+j4)(1-j2)/2+abs(3+j4)");
  if (!WaitForText(status, "CALC\nDone...", STEP_TIMEOUT)) result = Fail("no answer");
  Sleep(SETTLE_TIME);
  CaptureWindow(main, outputDir + "\\calculator_answer.bmp");

  // Radian mode solves the line again; the graph then asks for both axis steps.
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(" y=sin(x)"));
  PostMessageA(main, WM_COMMAND, MAKEWPARAM(IDM_RADIAN, 0), 0);
  if (!AnswerInputDialog(id, "0.5", STEP_TIMEOUT) || !AnswerInputDialog(id, "0.25", STEP_TIMEOUT)) {
    result = Fail("the step dialogs did not appear");
  }
  if (!WaitForText(status, "GRAPH\nDone...", STEP_TIMEOUT)) result = Fail("no graph");
  Sleep(SETTLE_TIME);
  CaptureWindow(main, outputDir + "\\calculator_sine.bmp");

  CloseProgram(main, &process, STEP_TIMEOUT);
  EngineShutdown(1);
  return result;
}
