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

constexpr DWORD kStartTimeout = 60000;
constexpr DWORD kStepTimeout = 15000;
constexpr DWORD kSettleTime = 1500;  // lets the bubble and the status bar's animation settle
constexpr char kReadyStatus[] = "START-UP\nAll Systems GO!!";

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
  HWND main = StartProgram(argv[1], &process, kStartTimeout);
  if (!main) return Fail("no Calculator window");
  const DWORD id = process.dwProcessId;
  HWND status = FindWindowExA(main, nullptr, "PellixGlass_StatusBar", nullptr);
  HWND edit = GetDlgItem(main, IDC_INPUT_EDIT);
  int result = 0;
  if (!WaitForText(status, kReadyStatus, kStartTimeout)) result = Fail("start-up never ended");
  Sleep(kSettleTime);
  CaptureWindow(main, outputDir + "\\calculator_graph.bmp");

  SolveLine(main, edit, " (3+j4)(1-j2)/2+abs(3+j4)");
  if (!WaitForText(status, "CALC\nDone...", kStepTimeout)) result = Fail("no answer");
  Sleep(kSettleTime);
  CaptureWindow(main, outputDir + "\\calculator_answer.bmp");

  // Radian mode solves the line again; the graph then asks for both axis steps.
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(" y=sin(x)"));
  PostMessageA(main, WM_COMMAND, MAKEWPARAM(IDM_RADIAN, 0), 0);
  if (!AnswerInputDialog(id, "0.5", kStepTimeout) || !AnswerInputDialog(id, "0.25", kStepTimeout)) {
    result = Fail("the step dialogs did not appear");
  }
  if (!WaitForText(status, "GRAPH\nDone...", kStepTimeout)) result = Fail("no graph");
  Sleep(kSettleTime);
  CaptureWindow(main, outputDir + "\\calculator_sine.bmp");

  CloseProgram(main, &process, kStepTimeout);
  EngineShutdown(1);
  return result;
}
