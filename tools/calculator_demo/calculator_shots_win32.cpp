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
#include "tools/artwork/screen_capture.h"

namespace {

constexpr DWORD START_TIMEOUT = 60000;
constexpr DWORD STEP_TIMEOUT = 15000;
constexpr DWORD SETTLE_TIME = 1500;  // lets the bubble and the status bar's animation settle
constexpr char READY_STATUS[] = "START-UP\nAll Systems GO!!";

struct Found {
  DWORD processId;
  const char* className;
  HWND window;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM context) {
  Found* found = reinterpret_cast<Found*>(context);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  if (owner == found->processId && IsWindowVisible(window) &&
      std::strcmp(name, found->className) == 0) {
    found->window = window;
    return FALSE;
  }
  return TRUE;
}

// Waits for a visible top-level window of the class in the process.
HWND WaitForWindow(DWORD processId, const char* className, DWORD timeout) {
  for (DWORD waited = 0; waited < timeout; waited += 50) {
    Found found = {processId, className, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&found));
    if (found.window) return found.window;
    Sleep(50);
  }
  return nullptr;
}

std::string TextOf(HWND window) {
  char text[512] = "";
  SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

bool WaitForText(HWND window, const char* text, DWORD timeout) {
  for (DWORD waited = 0; waited < timeout; waited += 50) {
    if (TextOf(window) == text) return true;
    Sleep(50);
  }
  return false;
}

void Capture(HWND window, const std::string& path) {
  RECT area;
  GetWindowRect(window, &area);
  CaptureScreenToBmp(area, path.c_str());
}

// Answers the Input dialog that the program shows next with the value, as OK would.
bool AnswerInputDialog(DWORD processId, const char* value) {
  HWND dialog = WaitForWindow(processId, "#32770", STEP_TIMEOUT);
  if (!dialog) return false;
  SendMessageA(GetDlgItem(dialog, IDC_INPUT_VALUE), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(value));
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  for (DWORD waited = 0; IsWindow(dialog) && waited < STEP_TIMEOUT; waited += 50) Sleep(50);
  return !IsWindow(dialog);
}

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
  std::string commandLine = std::string("\"") + argv[1] + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(argv[1], &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return Fail("Calculator.exe did not start");
  }
  const DWORD id = process.dwProcessId;
  HWND main = WaitForWindow(id, "PellixGlass_Main", START_TIMEOUT);
  if (!main) return Fail("no Calculator window");
  HWND status = FindWindowExA(main, nullptr, "PellixGlass_StatusBar", nullptr);
  HWND edit = GetDlgItem(main, IDC_INPUT_EDIT);
  int result = 0;
  if (!WaitForText(status, READY_STATUS, START_TIMEOUT)) result = Fail("start-up never ended");
  Sleep(SETTLE_TIME);
  Capture(main, outputDir + "\\calculator_graph.bmp");

  SolveLine(main, edit, " (3+j4)(1-j2)/2+abs(3+j4)");
  if (!WaitForText(status, "CALC\nDone...", STEP_TIMEOUT)) result = Fail("no answer");
  Sleep(SETTLE_TIME);
  Capture(main, outputDir + "\\calculator_answer.bmp");

  // Radian mode solves the line again; the graph then asks for both axis steps.
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(" y=sin(x)"));
  PostMessageA(main, WM_COMMAND, MAKEWPARAM(IDM_RADIAN, 0), 0);
  if (!AnswerInputDialog(id, "0.5") || !AnswerInputDialog(id, "0.25")) {
    result = Fail("the step dialogs did not appear");
  }
  if (!WaitForText(status, "GRAPH\nDone...", STEP_TIMEOUT)) result = Fail("no graph");
  Sleep(SETTLE_TIME);
  Capture(main, outputDir + "\\calculator_sine.bmp");

  PostMessageA(main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, STEP_TIMEOUT) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  EngineShutdown(1);
  return result;
}
