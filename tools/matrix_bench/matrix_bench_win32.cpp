// The time of one solve in the real Matrix beside `orvelle solve` on the same system file:
// starts Matrix.exe, pastes the file's text (Edit > Paste System), asks for the solve, answers
// "Continue Long Operation?" with Yes when it is asked, and times Yes (or the request, when
// nothing is asked) to "MATRIX\nDone..."; then times `orvelle solve FILE` from its start to
// its exit. tools/matrix-bench.sh runs it.
//   matrix_bench.exe MATRIX_EXE ORVELLE_EXE SYSTEM_FILE
// Prints "matrix S orvelle S" in seconds; exits 1 when a step failed.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "resources/matrix_resources.h"
#include "tools/artwork/program_driver.h"

namespace {

constexpr DWORD kStartTimeout = 60000;
constexpr DWORD kStepTimeout = 15000;
constexpr double kSolveTimeout = 600.0;  // seconds
constexpr char kReadyStatus[] = "START-UP\nAll Systems GO!!";
constexpr char kLoadedStatus[] = "MATRIX\nSystem loaded from the clipboard";
constexpr char kDoneStatus[] = "MATRIX\nDone...";

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

int Fail(const char* what) {
  std::fprintf(stderr, "matrix_bench: %s\n", what);
  return 1;
}

bool PutClipboardText(const std::string& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  if (block) {
    std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
  }
  CloseClipboard();
  return block != nullptr;
}

// Matrix's time from Yes (or from the request) to Done; negative when a step failed.
double TimeMatrix(const char* exe, const std::string& system) {
  PROCESS_INFORMATION process = {};
  HWND main = StartProgram(exe, &process, kStartTimeout);
  if (!main) return -1;
  HWND status = FindWindowExA(main, nullptr, "PellixGlass_StatusBar", nullptr);
  double seconds = -1;
  if (WaitForText(status, kReadyStatus, kStartTimeout) && PutClipboardText(system)) {
    SendMessageA(main, WM_COMMAND, IDM_PASTE_SYSTEM, 0);
    if (TextOf(status) == kLoadedStatus) {
      PostMessageA(main, WM_COMMAND, IDM_EVALUATE, 0);
      Clock::time_point start = Clock::now();
      bool asked = false;
      while (SecondsSince(start) < kSolveTimeout) {
        if (TextOf(status) == kDoneStatus) {
          seconds = SecondsSince(start);
          break;
        }
        HWND box = asked ? nullptr : WaitForProcessWindow(process.dwProcessId, "#32770", 0);
        if (box) {
          asked = true;
          PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
          start = Clock::now();
        }
        Sleep(1);
      }
    }
  }
  CloseProgram(main, &process, kStepTimeout);
  return seconds;
}

// orvelle's time from its start to its exit; negative when it did not run or failed.
double TimeOrvelle(const char* exe, const char* file) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  HANDLE nul = CreateFileA("NUL", GENERIC_WRITE, FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0,
                           nullptr);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = nul;
  startup.hStdError = nul;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  std::string commandLine = std::string("\"") + exe + "\" solve \"" + file + "\"";
  PROCESS_INFORMATION process = {};
  const Clock::time_point start = Clock::now();
  if (!CreateProcessA(exe, &commandLine[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    CloseHandle(nul);
    return -1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  const double seconds = SecondsSince(start);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  CloseHandle(nul);
  return code == 0 ? seconds : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: matrix_bench MATRIX_EXE ORVELLE_EXE SYSTEM_FILE");
  std::ifstream in(argv[3], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  if (!in) return Fail("cannot read the system file");
  const double matrix = TimeMatrix(argv[1], text.str());
  const double orvelle = TimeOrvelle(argv[2], argv[3]);
  std::printf("matrix %.3f orvelle %.3f\n", matrix, orvelle);
  return matrix < 0 || orvelle < 0 ? Fail("a step failed") : 0;
}
