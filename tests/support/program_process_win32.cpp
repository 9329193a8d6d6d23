#include "tests/support/program_process_win32.h"

bool ProgramProcess::Start(const char* exe, const char* arguments) {
  std::string path = WindowsPathOf(exe);
  std::string commandLine = "\"" + path + "\"" + arguments;
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  if (!CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  if (!PumpUntil([&] { return (main = Find().main) != nullptr; }, PROGRAM_START_TIMEOUT)) {
    return false;
  }
  statusBar = FindWindowExA(main, nullptr, "PellixGlass_StatusBar", nullptr);
  return true;
}

void ProgramProcess::Close() {
  if (!process.hProcess) return;
  if (IsWindow(main)) PostMessageA(main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process.hProcess, PROGRAM_STEP_TIMEOUT) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  process = {};
}

long ProgramProcess::WaitForExit() {
  if (WaitForSingleObject(process.hProcess, PROGRAM_STEP_TIMEOUT) != WAIT_OBJECT_0) return -1;
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  return static_cast<long>(code);
}

ProcessWindows ProgramProcess::Find() const { return FindProcessWindows(process.dwProcessId); }

std::string ProgramProcess::Status() const { return WindowText(statusBar); }

bool ProgramProcess::WaitForStatus(const char* text) const {
  return PumpUntil([&] { return Status() == text; }, PROGRAM_STEP_TIMEOUT);
}

HWND ProgramProcess::WaitForDialog() const {
  HWND dialog = nullptr;
  PumpUntil(
      [&] {
        ProcessWindows found = Find();
        dialog = found.dialogs.empty() ? nullptr : found.dialogs.front();
        return dialog != nullptr;
      },
      PROGRAM_STEP_TIMEOUT);
  return dialog;
}
