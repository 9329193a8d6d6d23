// Holds one file open with no sharing, as a viewer may hold a document, in a process of its own:
//   orvelle_hold_file.exe PATH
// Once the file is open it writes "held" and a line feed to its standard output; it then holds
// the file until its standard input ends (the end-to-end driver closes its end of the pipe) or
// it is ended. Exit code 0 when it held the file, 1 when the file could not be opened (its
// output then says "failed" and the system's error code), 2 for a wrong command line.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstring>

namespace {

void Say(const char* line) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line, static_cast<DWORD>(std::strlen(line)),
            &written, nullptr);
}

// Waits until the standard input ends: a read that fails or reads nothing.
void WaitForEndOfInput() {
  char byte;
  DWORD read = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &read, nullptr) && read > 0) {
  }
}

}  // namespace

int main() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!arguments || count != 2) return 2;
  HANDLE file = CreateFileW(arguments[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  LocalFree(arguments);
  if (file == INVALID_HANDLE_VALUE) {
    char line[32];
    std::snprintf(line, sizeof line, "failed %lu\n", GetLastError());
    Say(line);
    return 1;
  }
  Say("held\n");
  WaitForEndOfInput();
  CloseHandle(file);
  return 0;
}
