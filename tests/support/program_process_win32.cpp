#include "tests/support/program_process_win32.h"

#include <vector>

#include "resources/shell_resources.h"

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

namespace {

constexpr DWORD FILE_VERSION_MS = 0x00010004;  // 1.4
constexpr DWORD FILE_VERSION_LS = 0x00010000;  // .1.0
constexpr WORD MANIFEST_RESOURCE_ID = 1;

std::string VersionProblems(const std::string& exe) {
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(exe.c_str(), &handle);
  if (size == 0) return "no version record\n";
  std::vector<char> version(size);
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!GetFileVersionInfoA(exe.c_str(), 0, size, version.data()) ||
      !VerQueryValueA(version.data(), "\\", reinterpret_cast<void**>(&fixed), &length)) {
    return "unreadable version record\n";
  }
  if (fixed->dwFileVersionMS != FILE_VERSION_MS || fixed->dwFileVersionLS != FILE_VERSION_LS) {
    return "file version is not 1.4.1.0\n";
  }
  return "";
}

std::string ResourceProblems(HMODULE file, const char* name) {
  std::string problems;
  HRSRC manifest =
      FindResourceA(file, MAKEINTRESOURCEA(MANIFEST_RESOURCE_ID), MAKEINTRESOURCEA(24));
  if (!manifest) return "no manifest\n";
  std::string text(static_cast<const char*>(LockResource(LoadResource(file, manifest))),
                   SizeofResource(file, manifest));
  if (text.find(std::string("name=\"Marlix2.OrvelleMath.") + name + "\"") == std::string::npos) {
    problems += "manifest identity is not Marlix2.OrvelleMath." + std::string(name) + "\n";
  }
  if (text.find("Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"") == std::string::npos) {
    problems += "manifest does not ask for common controls 6\n";
  }
  const struct {
    int id;
    LPCSTR type;
  } resources[] = {{IDR_PROGRAM_MENU, MAKEINTRESOURCEA(4)},
                   {IDA_PROGRAM_ACCELERATORS, MAKEINTRESOURCEA(9)},
                   {IDI_PROGRAM, MAKEINTRESOURCEA(14)},
                   {IDD_INPUT, MAKEINTRESOURCEA(5)},
                   {IDD_ABOUT, MAKEINTRESOURCEA(5)},
                   {IDB_STATUS_SKIN, MAKEINTRESOURCEA(2)},
                   {IDB_PAPER_TILE, MAKEINTRESOURCEA(2)}};
  for (const auto& resource : resources) {
    if (!FindResourceA(file, MAKEINTRESOURCEA(resource.id), resource.type)) {
      problems += "no resource " + std::to_string(resource.id) + "\n";
    }
  }
  return problems;
}

}  // namespace

std::string ProgramFileProblems(const char* exe, const char* name) {
  std::string path = WindowsPathOf(exe);
  std::string problems = VersionProblems(path);
  HMODULE file = LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!file) return problems + "cannot be loaded as a data file\n";
  problems += ResourceProblems(file, name);
  FreeLibrary(file);
  return problems;
}
