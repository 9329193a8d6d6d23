/*
 * Controls another process through its top-level windows and standard window messages, polling for
 * each result because nothing signals back. StartProgram fills the PROCESS_INFORMATION whose
 * process id the window searches need and whose two handles CloseProgram closes, so that call
 * comes last. Timeouts add up only the sleeps between polls, so real waits can run longer.
 */
#include "tools/artwork/program_driver.h"

#include <cstring>

#include "resources/shell_resources.h"
#include "tools/artwork/screen_capture.h"

namespace {

constexpr DWORD kPollPeriod = 50;  // milliseconds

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
    // FALSE ends the enumeration, so the first match is kept.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

HWND WaitForProcessWindow(DWORD processId, const char* className, DWORD timeout) {
  // With a timeout of 120 it looks at 0, 50, 100 and 150 before giving up.
  for (DWORD waited = 0;; waited += kPollPeriod) {
    Found found = {processId, className, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&found));
    if (found.window) return found.window;
    if (waited >= timeout) return nullptr;  // a timeout of 0 looks once
    Sleep(kPollPeriod);
  }
}

HWND StartProgram(const char* exe, PROCESS_INFORMATION* process, DWORD timeout) {
  // Quotes keep a path with spaces as one argument.
  std::string commandLine = std::string("\"") + exe + "\"";
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  if (!CreateProcessA(exe, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, process)) {
    return nullptr;
  }
  // On a null from here the process is still running and its handles stay open in *process.
  return WaitForProcessWindow(process->dwProcessId, "PellixGlass_Main", timeout);
}

void CloseProgram(HWND main, PROCESS_INFORMATION* process, DWORD timeout) {
  PostMessageA(main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process->hProcess, timeout) != WAIT_OBJECT_0) {
    TerminateProcess(process->hProcess, 1);
  }
  CloseHandle(process->hThread);
  CloseHandle(process->hProcess);
}

std::string TextOf(HWND window) {
  char text[512] = "";
  // GetWindowText cannot read a control in another process; WM_GETTEXT can. Text beyond 511
  // characters is cut off.
  SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

bool WaitForText(HWND window, const char* text, DWORD timeout) {
  // Unlike the window search, a timeout of 0 returns false without looking.
  for (DWORD waited = 0; waited < timeout; waited += kPollPeriod) {
    if (TextOf(window) == text) return true;
    Sleep(kPollPeriod);
  }
  return false;
}

bool AnswerInputDialog(DWORD processId, const char* value, DWORD timeout) {
  HWND dialog = WaitForProcessWindow(processId, "#32770", timeout);
  if (!dialog) return false;
  // Sent, not posted, so the value is in place before OK is handled.
  SendMessageA(GetDlgItem(dialog, IDC_INPUT_VALUE), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(value));
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  for (DWORD waited = 0; IsWindow(dialog) && waited < timeout; waited += kPollPeriod) {
    Sleep(kPollPeriod);
  }
  return !IsWindow(dialog);
}

void CaptureWindow(HWND window, const std::string& path) {
  RECT area;
  GetWindowRect(window, &area);
  CaptureScreenToBmp(area, path.c_str());
}
