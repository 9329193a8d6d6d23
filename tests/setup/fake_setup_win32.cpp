// A stand-in for an installed Setup or program in the tests of Setup's operations:
// - when the environment names a trace file (ORVELLE_FAKE_TRACE) it writes its command line
//   there;
// - with "/wait" in the command line, or ORVELLE_FAKE_WAIT in the environment (an old Setup
//   that hangs), it waits at most a minute; otherwise it ends at once;
// - with ORVELLE_FAKE_HOLD naming a file, it holds that file open, unshared, while it runs (a
//   help viewer showing it);
// - with ORVELLE_FAKE_MUTEX set, it starts as earlier releases of Setup did: it ends at once,
//   silently, whenever the single-instance mutex exists, whatever its command line;
// - with ORVELLE_FAKE_ERASE_MS set, an upgrade removal (" /remove_for_upgrade ") hands over to
//   an erase copy as Setup does (itself, copied to "erase_me.exe" in the temporary folder,
//   started with " /erase_me "<its directory>""), and that copy lives that many milliseconds.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr DWORD kLongestWait = 60000;

bool Environment(const char* name, char* value, DWORD size) {
  DWORD length = GetEnvironmentVariableA(name, value, size);
  return length > 0 && length < size;
}

void LeaveTrace(const char* commandLine) {
  char path[MAX_PATH];
  if (!Environment("ORVELLE_FAKE_TRACE", path, sizeof path)) return;
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, commandLine, static_cast<DWORD>(std::strlen(commandLine)), &written, nullptr);
  CloseHandle(file);
}

bool MutexExists() {
  HANDLE mutex = CreateMutexA(nullptr, TRUE, "math_mutex_setup.exe");
  bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
  if (mutex) CloseHandle(mutex);
  return existed;
}

void StartEraseCopy() {
  char self[MAX_PATH];
  char temp[MAX_PATH];
  char copy[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, self, sizeof self);
  if (length == 0 || length >= sizeof self || !GetTempPathA(sizeof temp, temp)) return;
  std::snprintf(copy, sizeof copy, "%serase_me.exe", temp);
  if (!CopyFileA(self, copy, FALSE)) return;
  *std::strrchr(self, '\\') = '\0';
  char commandLine[2 * MAX_PATH];
  std::snprintf(commandLine, sizeof commandLine, " /erase_me \"%s\"", self);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (CreateProcessA(copy, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                     &process)) {
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const char* commandLine = GetCommandLineA();
  char value[MAX_PATH];
  if (GetEnvironmentVariableA("ORVELLE_FAKE_MUTEX", nullptr, 0) && MutexExists()) return 0;
  bool eraseCopies = Environment("ORVELLE_FAKE_ERASE_MS", value, sizeof value);
  if (eraseCopies && std::strstr(commandLine, "/erase_me")) {
    Sleep(static_cast<DWORD>(std::strtoul(value, nullptr, 10)));
    return 0;
  }
  LeaveTrace(commandLine);
  if (eraseCopies && std::strstr(commandLine, "/remove_for_upgrade")) StartEraseCopy();
  HANDLE held = INVALID_HANDLE_VALUE;
  if (Environment("ORVELLE_FAKE_HOLD", value, sizeof value)) {
    held = CreateFileA(value, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  }
  if (std::strstr(commandLine, "/wait") || GetEnvironmentVariableA("ORVELLE_FAKE_WAIT", nullptr, 0)) {
    Sleep(kLongestWait);
  }
  if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
  return 0;
}
