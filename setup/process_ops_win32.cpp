// Finding and ending running programs by the file they were started from. The snapshot
// functions are looked up by name, as systems without them still run Setup.
#include "setup/install_ops.h"

#include <tlhelp32.h>

#include <cstring>
#include <initializer_list>

#include "setup/setup_paths.h"

namespace {

constexpr DWORD TERMINATE_WAIT_MILLISECONDS = 2000;
constexpr int HELP_DELETE_TRIES = 10;
constexpr const char* HELP_VIEWER = "hh.exe";

typedef HANDLE(WINAPI* CreateSnapshotFunction)(DWORD, DWORD);
typedef BOOL(WINAPI* ProcessWalkFunction)(HANDLE, PROCESSENTRY32*);
typedef BOOL(WINAPI* ModuleWalkFunction)(HANDLE, MODULEENTRY32*);

struct SnapshotFunctions {
  CreateSnapshotFunction createSnapshot;
  ProcessWalkFunction processFirst;
  ProcessWalkFunction processNext;
  ModuleWalkFunction moduleFirst;
  ModuleWalkFunction moduleNext;
};

template <typename Function>
bool LookUp(HMODULE kernel, const char* name, Function& function) {
  function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(kernel, name)));
  return function != nullptr;
}

bool LoadSnapshotFunctions(SnapshotFunctions& f) {
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  return kernel && LookUp(kernel, "CreateToolhelp32Snapshot", f.createSnapshot) &&
         LookUp(kernel, "Process32First", f.processFirst) &&
         LookUp(kernel, "Process32Next", f.processNext) &&
         LookUp(kernel, "Module32First", f.moduleFirst) &&
         LookUp(kernel, "Module32Next", f.moduleNext);
}

bool ProcessHasModule(const SnapshotFunctions& f, DWORD processId, const char* path) {
  HANDLE modules = f.createSnapshot(TH32CS_SNAPMODULE, processId);
  if (modules == INVALID_HANDLE_VALUE) return false;
  MODULEENTRY32 module;
  module.dwSize = sizeof module;
  bool found = false;
  for (BOOL more = f.moduleFirst(modules, &module); more && !found;
       more = f.moduleNext(modules, &module)) {
    found = lstrcmpiA(module.szExePath, path) == 0;
  }
  CloseHandle(modules);
  return found;
}

}  // namespace

HANDLE FindProcessByImagePath(const char* name) {
  SnapshotFunctions f;
  if (!name || !LoadSnapshotFunctions(f)) return nullptr;
  char path[SETUP_PATH_SIZE];
  DWORD length = SearchPathA(nullptr, name, nullptr, sizeof path, path, nullptr);
  if (length == 0 || length >= sizeof path) return nullptr;  // nothing could ever match

  HANDLE processes = f.createSnapshot(TH32CS_SNAPPROCESS, 0);
  if (processes == INVALID_HANDLE_VALUE) return nullptr;
  HANDLE found = nullptr;
  PROCESSENTRY32 process;
  process.dwSize = sizeof process;
  DWORD self = GetCurrentProcessId();
  for (BOOL more = f.processFirst(processes, &process); more && !found;
       more = f.processNext(processes, &process)) {
    if (process.th32ProcessID == 0 || process.th32ProcessID == self) continue;
    if (ProcessHasModule(f, process.th32ProcessID, path)) {
      found = OpenProcess(PROCESS_ALL_ACCESS, FALSE, process.th32ProcessID);
    }
  }
  CloseHandle(processes);
  return found;
}

void KillProcessesByImage(const char* name) {
  for (int attempt = 0; attempt < KILL_ATTEMPTS; ++attempt) {
    HANDLE process = FindProcessByImagePath(name);
    if (!process) return;
    if (TerminateProcess(process, 0)) WaitForSingleObject(process, TERMINATE_WAIT_MILLISECONDS);
    CloseHandle(process);
  }
}

void CloseInstalledPrograms(const SetupContext& context) {
  if (!context.ownDirectory[0]) return;
  char path[SETUP_PATH_SIZE];
  for (const char* program : {"Calculator.exe", "Matrix.exe"}) {
    std::strcpy(path, context.ownDirectory);
    if (JoinPath(path, sizeof path, program)) KillProcessesByImage(path);
  }
  std::strcpy(path, context.ownDirectory);
  if (!JoinPath(path, sizeof path, "Help.chm")) return;
  for (int attempt = 0; attempt < HELP_DELETE_TRIES; ++attempt) {
    SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
    if (DeleteFileA(path) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) return;
    KillProcessesByImage(HELP_VIEWER);
  }
}
