// Finding, ending and waiting for running programs by the file they were started from, and
// the help viewers by the help file they show.
#include "setup/process_ops.h"
#include "setup/setup_pump.h"

#include <initializer_list>
#include <string>

#include "setup/path_identity.h"
#include "setup/process_query.h"
#include "setup/setup_paths.h"
#include "setup/wide_strings.h"

namespace {

constexpr DWORD kTerminateWaitMilliseconds = 2000;
constexpr DWORD kWaitPollMilliseconds = 200;
constexpr int kHelpDeleteTries = 10;
constexpr wchar_t kHelpViewer[] = L"hh.exe";
// The query right serves the image path and start time, terminate serves EndProcess, and
// synchronize its wait.
constexpr DWORD kFindAccess = PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE | SYNCHRONIZE;

bool SameName(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The part of a path after its last backslash.
std::wstring FileNameOf(const std::wstring& path) {
  size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// The first other process whose program file is path (normalised; with anyFolder, a file of
// that name in any folder), started at startedAfter or later, opened with access; null when
// there is none.
HANDLE OpenProcessOfImage(const std::wstring& path, DWORD access, ULONGLONG startedAfter,
                          bool anyFolder = false) {
  std::wstring name = FileNameOf(path);
  for (const RunningProcess& running : RunningProcesses()) {
    if (!SameName(running.fileName, name)) continue;  // the cheap test first
    HANDLE process = OpenProcess(access, FALSE, running.id);
    if (!process) continue;
    if (ProcessStartTime(process) >= startedAfter &&
        (anyFolder || SamePath(ProcessImagePath(process), path))) {
      return process;
    }
    CloseHandle(process);
  }
  return nullptr;
}

void EndProcess(HANDLE process) {
  // TerminateProcess returns before the process is gone, and its files can stay in use until then,
  // hence the bounded wait.
  if (TerminateProcess(process, 0)) WaitForSingleObject(process, kTerminateWaitMilliseconds);
}

}  // namespace

HANDLE FindProcessByImagePath(const std::string& name) {
  if (name.empty()) return nullptr;
  std::wstring given = WideFromUtf8(name);
  std::wstring path = AskedText([&](wchar_t* buffer, DWORD capacity) {
    return SearchPathW(nullptr, given.c_str(), nullptr, capacity, buffer, nullptr);
  });
  if (path.empty()) return nullptr;  // nothing could ever match
  std::wstring wanted = NormalisedPath(path);
  return wanted.empty() ? nullptr : OpenProcessOfImage(wanted, kFindAccess, 0);
}

void KillProcessesByImage(const std::string& name) {
  for (int attempt = 0; attempt < kKillAttempts; ++attempt) {
    HANDLE process = FindProcessByImagePath(name);
    if (!process) return;
    EndProcess(process);
    CloseHandle(process);
  }
}

void EndHelpViewersOf(const std::string& helpFile) {
  std::wstring file = NormalisedPath(helpFile);
  if (file.empty()) return;
  for (const RunningProcess& running : RunningProcesses()) {
    if (!SameName(running.fileName, kHelpViewer)) continue;
    HANDLE process = OpenProcess(kFindAccess | PROCESS_VM_READ, FALSE, running.id);
    if (!process) continue;
    if (CommandLineNamesFile(ProcessCommandLine(process), file)) EndProcess(process);
    CloseHandle(process);
  }
}

bool WaitForProcessesOfImage(const std::string& path, ULONGLONG startedAfter,
                             DWORD milliseconds) {
  // A bare file name stands for that file in any folder.
  bool anyFolder = path.find_first_of("\\/") == std::string::npos;
  std::wstring wanted = anyFolder ? WideFromUtf8(path) : NormalisedPath(path);
  if (wanted.empty()) return true;
  DWORD start = GetTickCount();
  for (;;) {
    HANDLE process = OpenProcessOfImage(wanted, SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION,
                                        startedAfter, anyFolder);
    if (!process) return true;
    DWORD waited = GetTickCount() - start;
    bool ended = waited < milliseconds &&
                 WaitForSingleObject(process, kWaitPollMilliseconds) == WAIT_OBJECT_0;
    CloseHandle(process);
    if (waited >= milliseconds) return false;
    if (!ended) PumpSetupMessages(false);
  }
}

void CloseInstalledPrograms(const SetupContext& context) {
  if (context.ownDirectory.empty()) return;
  for (const char* program : {"Calculator.exe", "Matrix.exe"}) {
    KillProcessesByImage(JoinPath(context.ownDirectory, program));
  }
  const std::string path = JoinPath(context.ownDirectory, "Help.chm");
  const std::wstring file = FileSystemPath(path);
  for (int attempt = 0; attempt < kHelpDeleteTries; ++attempt) {
    SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (DeleteFileW(file.c_str()) || GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) {
      return;
    }
    EndHelpViewersOf(path);
  }
}
