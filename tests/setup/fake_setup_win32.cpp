// A stand-in for an installed Setup or program in the tests of Setup's operations. When the
// environment names a trace file (ORVELLE_FAKE_TRACE) it writes its command line there; with
// "/wait" in the command line, or ORVELLE_FAKE_WAIT in the environment (an old Setup that
// hangs), it waits at most a minute; otherwise it ends at once.
#include <windows.h>

#include <cstring>

namespace {

void LeaveTrace(const char* commandLine) {
  char path[MAX_PATH];
  DWORD length = GetEnvironmentVariableA("ORVELLE_FAKE_TRACE", path, sizeof path);
  if (length == 0 || length >= sizeof path) return;
  HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, commandLine, static_cast<DWORD>(std::strlen(commandLine)), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const char* commandLine = GetCommandLineA();
  LeaveTrace(commandLine);
  if (std::strstr(commandLine, "/wait") || GetEnvironmentVariableA("ORVELLE_FAKE_WAIT", nullptr, 0)) {
    Sleep(60000);
  }
  return 0;
}
