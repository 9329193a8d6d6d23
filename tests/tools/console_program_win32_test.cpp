// The real orvelle.exe with its standard input and output redirected to files, as a script on
// Windows runs it: what reaches the commands is the bytes of the input.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/win32_test_support.h"

namespace {

// Starts the real console program as a child process and compares its exit status and the exact
// bytes of both output streams with each case's expectations. RunProgram writes the input to a
// file, passes inheritable file handles to the child, waits for it, closes the handles and only
// then reads the results into a ProgramOutcome. Files are written and read in binary mode, so
// carriage returns, NUL bytes and Ctrl+Z pass through unchanged. One parameterized test body runs
// once for each ProgramCase.
constexpr DWORD kProgramTimeout = 30000;  // milliseconds

struct ProgramOutcome {
  // Stays -1 when the program could not be started or did not end in time; the cases expect 0 or
  // 1, so either failure shows as a wrong status.
  long status;
  std::string out;
  std::string err;
};

std::string ReadWhole(const std::string& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
    std::fclose(f);
  }
  return text;
}

// The TRUE in the security attributes makes the handle inheritable; without it the child could not
// use the handles named in STARTUPINFOA.
HANDLE InheritedFile(const std::string& path, DWORD access, DWORD creation) {
  SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
  return CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                     creation, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Runs `orvelle.exe ARGUMENTS` with input as its standard input.
ProgramOutcome RunProgram(const std::string& arguments, const std::string& input) {
  // The process id keeps test programs running side by side off each other's files. Cases within
  // one process reuse the names, so CREATE_ALWAYS must empty the old outputs.
  const std::string base = testing::TempDir() + "orvelle_program_" +
                           std::to_string(GetCurrentProcessId()) + "_";
  const std::string inPath = base + "in.txt", outPath = base + "out.txt",
                    errPath = base + "err.txt";
  if (FILE* f = std::fopen(inPath.c_str(), "wb")) {
    std::fwrite(input.data(), 1, input.size(), f);
    std::fclose(f);
  }
  HANDLE in = InheritedFile(inPath, GENERIC_READ, OPEN_EXISTING);
  HANDLE out = InheritedFile(outPath, GENERIC_WRITE, CREATE_ALWAYS);
  HANDLE err = InheritedFile(errPath, GENERIC_WRITE, CREATE_ALWAYS);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in;
  startup.hStdOutput = out;
  startup.hStdError = err;
  const std::string path = WindowsPathOf(ORVELLE_EXE);
  // The quotes keep a path with blanks together as the program's name.
  std::string commandLine = "\"" + path + "\" " + arguments;
  PROCESS_INFORMATION process = {};
  long status = -1;
  if (CreateProcessA(path.c_str(), &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                     nullptr, nullptr, &startup, &process)) {
    DWORD code = 0;
    if (WaitForSingleObject(process.hProcess, kProgramTimeout) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(process.hProcess, &code)) {
      status = static_cast<long>(code);
    } else {
      TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  // The handles were opened without FILE_SHARE_DELETE, so Windows would refuse the removals below
  // while they are open.
  CloseHandle(in);
  CloseHandle(out);
  CloseHandle(err);
  ProgramOutcome outcome{status, ReadWhole(outPath), ReadWhole(errPath)};
  std::remove(inPath.c_str());
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return outcome;
}

struct ProgramCase {
  const char* name;
  const char* arguments;
  std::string input;
  long status;
  const char* out;  // as the program writes it, with Windows' line ends
  const char* err;
};

void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

class ConsoleProgram : public testing::TestWithParam<ProgramCase> {};

TEST_P(ConsoleProgram, ReadsTheBytesOfStandardInput) {
  const ProgramCase& c = GetParam();
  const ProgramOutcome r = RunProgram(c.arguments, c.input);
  EXPECT_EQ(r.status, c.status);
  EXPECT_EQ(r.out, c.out);
  EXPECT_EQ(r.err, c.err);
}

// Inputs with NUL bytes give their length, since a plain literal would end at the first NUL: 1,
// CR, LF, 2, NUL, LF makes 6 bytes with the NUL at offset 4. Byte marks stand in a literal of
// their own because a hex escape would swallow a following digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleProgram,
    testing::Values(
        ProgramCase{"LineEnds", "eval -", "1+1\r2+2\r\n3+3\n4+4", 0, "2\r\n4\r\n6\r\n8\r\n", ""},
        // A Ctrl+Z is one more character that no token takes, not the end of the input.
        ProgramCase{"CtrlZ", "eval -", "2+2\x1a\n3\n", 0, "4\r\n3\r\n", ""},
        // The offset counts the CR of the CR LF before it.
        ProgramCase{"NulByte", "eval -", std::string("1\r\n2\0\n", 6), 1, "1\r\n",
                    "orvelle eval: standard input holds a NUL byte at offset 4 (line 2); it "
                    "must be text\r\n"},
        ProgramCase{"Utf16", "eval -", std::string("\xFF\xFE" "1\0\r\0\n\0", 8), 1, "",
                    "orvelle eval: standard input is UTF-16 little-endian text; save it as "
                    "ANSI or UTF-8 text\r\n"},
        ProgramCase{"SolveDataError", "solve -", "2\r\n1 0 1\r\n0 1 1e309\r\n", 1, "",
                    "orvelle solve: the value '1e309' in row 2, column 3 ([b]) has a real part "
                    "too large for the range of numbers, which ends near 1.8e+308\r\n"},
        ProgramCase{"SolveUtf8Mark", "solve", "\xEF\xBB\xBF" "2\r\n1 0 1\r\n0 1 2\x1a", 1, "",
                    "orvelle solve: the value '2\x1a' in row 2, column 3 ([b]) is not a complex "
                    "number as Matrix writes one, such as 3, -2.5, j4, 3-j4 or 1e-006+j2\r\n"}),
    [](const testing::TestParamInfo<ProgramCase>& tested) { return tested.param.name; });

}  // namespace
