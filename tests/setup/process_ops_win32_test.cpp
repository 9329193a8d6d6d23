// Finding and ending running programs by the file they were started from.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "setup/process_ops.h"
#include "setup/path_identity.h"
#include "tests/setup/setup_test_support_win32.h"

namespace {

// A new process shows its modules a moment after it starts.
bool WaitUntilListed(const std::string& program) {
  // A hundred tries 50 ms apart give the process about five seconds to appear before the answer is
  // false.
  for (int attempt = 0; attempt < 100; ++attempt) {
    HANDLE found = FindProcessByImagePath(program.c_str());
    if (found) {
      // The lookup hands out an open handle. Here it serves as a yes or no, so it is closed at
      // once.
      CloseHandle(found);
      return true;
    }
    Sleep(50);
  }
  return false;
}

// Two copies of the same program in two directories, one of them named like an installation.
struct TwoCopies {
  std::string installed;
  std::string other;
  HANDLE installedProcess = nullptr;
  HANDLE otherProcess = nullptr;

  // Construction lays out the files but starts nothing, so a test can check the state before
  // Start().
  explicit TwoCopies(const char* name) {
    std::string dir = FreshTestDir(name);
    CreateDirectoryA(JoinTestPath(dir, "installed").c_str(), nullptr);
    CreateDirectoryA(JoinTestPath(dir, "other").c_str(), nullptr);
    installed = dir + "\\installed\\Calculator.exe";
    other = dir + "\\other\\Calculator.exe";
    CopyProgram(UnversionedProgram(), installed);
    CopyProgram(UnversionedProgram(), other);
  }
  // A failed ASSERT returns from the test body, and this destructor then still ends whatever was
  // started. A handle that stayed null is skipped.
  ~TwoCopies() {
    for (HANDLE process : {installedProcess, otherProcess}) {
      if (!process) continue;
      // TerminateProcess may return before the process is gone. The wait of up to five seconds
      // lets it end and release its program file.
      TerminateProcess(process, 1);
      WaitForSingleObject(process, 5000);
      CloseHandle(process);
    }
  }
  // Both handles are stored before the result is judged, so if one start fails the destructor
  // still ends the other process. Waiting until both copies are listed keeps a later null result
  // from merely meaning that a process was too young to be found.
  bool Start() {
    installedProcess = StartProgram(installed, "/wait");
    otherProcess = StartProgram(other, "/wait");
    return installedProcess && otherProcess && WaitUntilListed(installed) &&
           WaitUntilListed(other);
  }
};

// A timeout of zero asks for the state without waiting. An ended process gives WAIT_OBJECT_0 and
// an unusable handle WAIT_FAILED, so both count as not running.
bool StillRunning(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }

TEST(FindProcessByImagePath, FindsTheProcessOfThatFileOnly) {
  TwoCopies copies("find");
  EXPECT_EQ(FindProcessByImagePath(copies.installed.c_str()), nullptr);  // not running yet
  ASSERT_TRUE(copies.Start());
  EXPECT_EQ(FindProcessByImagePath("orvelle_no_such_program.exe"), nullptr);
  HANDLE found = FindProcessByImagePath(copies.installed.c_str());
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(GetProcessId(found), GetProcessId(copies.installedProcess));
  CloseHandle(found);

  std::string upper = copies.installed;
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  found = FindProcessByImagePath(upper.c_str());  // paths compare ignoring case
  ASSERT_NE(found, nullptr);
  CloseHandle(found);

  EXPECT_EQ(FindProcessByImagePath((copies.installed + ".missing").c_str()), nullptr);
  EXPECT_EQ(FindProcessByImagePath(""), nullptr);
}

TEST(KillProcessesByImage, EndsTheInstalledCopyAndLeavesTheOther) {
  TwoCopies copies("kill");
  ASSERT_TRUE(copies.Start());
  // Both processes run a file named Calculator.exe, so going by the file name instead of the full
  // path would end the other copy too.
  KillProcessesByImage(copies.installed.c_str());
  EXPECT_EQ(WaitForSingleObject(copies.installedProcess, 5000), WAIT_OBJECT_0);
  EXPECT_TRUE(StillRunning(copies.otherProcess));
  EXPECT_EQ(FindProcessByImagePath(copies.installed.c_str()), nullptr);
}

TEST(CloseInstalledPrograms, EndsTheInstalledProgramsAndDeletesTheHelpFile) {
  TwoCopies copies("close");
  std::string installedDir = copies.installed.substr(0, copies.installed.rfind('\\'));
  std::string matrix = JoinTestPath(installedDir, "Matrix.exe");
  ASSERT_TRUE(CopyProgram(UnversionedProgram(), matrix));
  std::string help = JoinTestPath(installedDir, "Help.chm");
  ASSERT_TRUE(WriteTextFile(help, "help"));
  SetFileAttributesA(help.c_str(), FILE_ATTRIBUTE_READONLY);
  ASSERT_TRUE(copies.Start());
  HANDLE matrixProcess = StartProgram(matrix, "/wait");
  ASSERT_NE(matrixProcess, nullptr);
  ASSERT_TRUE(WaitUntilListed(matrix));

  SetupContext context;
  context.ownDirectory = installedDir;
  CloseInstalledPrograms(context);
  EXPECT_EQ(WaitForSingleObject(copies.installedProcess, 5000), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(matrixProcess, 5000), WAIT_OBJECT_0);
  EXPECT_TRUE(StillRunning(copies.otherProcess));
  EXPECT_FALSE(PathExists(help));
  CloseHandle(matrixProcess);

  SetupContext nowhere;  // no own directory: nothing to do
  CloseInstalledPrograms(nowhere);
  EXPECT_TRUE(StillRunning(copies.otherProcess));
}

// A help viewer is known by the help file its command line names, however it was started.
TEST(CommandLineNamesFile, TheWholeFileAsAnArgumentOrBeforeItsPage) {
  const std::wstring file = L"C:\\P\\Orvelle Math\\Help.chm";
  // The file must start where an argument can start and must end at the end of the argument or at
  // "::". So "D:\C:\P\..." fails at its start, and "Help.chm.old" and "Help.chmx::" fail at their
  // ends. The unquoted cases hold a space in the path, so splitting the line at spaces would miss
  // them.
  const struct {
    const wchar_t* commandLine;
    bool names;
  } cases[] = {
      {L"\"C:\\W\\hh.exe\" C:\\P\\Orvelle Math\\Help.chm::/index.htm", true},
      {L"hh.exe \"C:\\P\\Orvelle Math\\Help.chm\"", true},
      {L"hh.exe c:\\p\\ORVELLE MATH\\help.CHM", true},
      {L"C:\\P\\Orvelle Math\\Help.chm", true},
      {L"hh.exe C:\\P\\Orvelle Math\\Help.chm.old", false},
      {L"hh.exe C:\\P\\Orvelle Math\\Help.chmx::/index.htm", false},
      {L"hh.exe D:\\C:\\P\\Orvelle Math\\Help.chm", false},
      {L"hh.exe C:\\P\\Orvelle Math\\Sub\\Help.chm", false},
      {L"hh.exe", false},
      {L"", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.names, CommandLineNamesFile(c.commandLine, file)) << std::string(
        c.commandLine, c.commandLine + wcslen(c.commandLine));  // ASCII only
  }
  // An empty name is contained in every text, so it needs an answer of its own: false.
  EXPECT_FALSE(CommandLineNamesFile(L"hh.exe", L""));
}

TEST(SamePath, ComparesFullLongPathsIgnoringCase) {
  std::string dir = FreshTestDir("same_path");
  std::string longName = JoinTestPath(dir, "Program Folder Long Name");
  CreateDirectoryA(longName.c_str(), nullptr);
  char shortName[MAX_PATH] = "";
  // The short form can be asked for only once the directory exists. On a volume without short
  // names the call gives the long name back, and the case below still holds.
  ASSERT_GT(GetShortPathNameA(longName.c_str(), shortName, sizeof shortName), 0u);
  std::string upper = longName;
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  // The "x" in the fourth case is not created here: "\.\x\.." has to collapse as text. Two empty
  // paths are not the same path, although the strings are equal.
  const struct {
    std::string a;
    std::string b;
    bool same;
  } cases[] = {
      {longName, longName, true},
      {longName, upper, true},
      {longName, longName + "\\", true},
      {longName, dir + "\\.\\x\\..\\Program Folder Long Name", true},
      {longName, shortName, true},
      {longName, longName + "2", false},
      {longName, dir, false},
      {"C:\\", "c:\\", true},
      {"", "", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.same, SamePath(c.a.c_str(), c.b.c_str())) << c.a << " | " << c.b;
  }
}

// Removal ends the help viewers showing this installation's Help.chm when it cannot be
// deleted, and only those: a viewer is found by its command line, not by the viewer's own
// file, which differs between a 32-bit and a 64-bit program's view of the system folder.
TEST(CloseInstalledPrograms, EndsOnlyTheHelpViewersOfThisHelpFile) {
  std::string dir = FreshTestDir("viewers");
  std::string installed = JoinTestPath(dir, "installed");
  std::string other = JoinTestPath(dir, "other");
  CreateDirectoryA(installed.c_str(), nullptr);
  CreateDirectoryA(other.c_str(), nullptr);
  std::string help = JoinTestPath(installed, "Help.chm");
  std::string otherHelp = JoinTestPath(other, "Help.chm");
  ASSERT_TRUE(WriteTextFile(help, "help"));
  ASSERT_TRUE(WriteTextFile(otherHelp, "other help"));
  std::string viewer = JoinTestPath(dir, "hh.exe");
  ASSERT_TRUE(CopyProgram(UnversionedProgram(), viewer));

  SetEnvironmentVariableA("ORVELLE_FAKE_HOLD", help.c_str());  // it shows the file: open
  HANDLE showing = StartProgram(viewer, help + "::/index.htm /wait");
  SetEnvironmentVariableA("ORVELLE_FAKE_HOLD", nullptr);
  HANDLE showingOther = StartProgram(viewer, otherHelp + "::/index.htm /wait");
  HANDLE showingOld = StartProgram(viewer, "\"" + help + ".old\" /wait");
  ASSERT_TRUE(showing && showingOther && showingOld);
  // Held open by the first viewer: the file cannot be deleted until it ends.
  // A program may take seconds to start on a loaded machine.
  bool held = false;
  for (int attempt = 0; attempt < 600 && !held; ++attempt) {
    HANDLE file = CreateFileA(help.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              0, nullptr);
    held = file == INVALID_HANDLE_VALUE;
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    Sleep(50);
  }
  ASSERT_TRUE(held);

  SetupContext context;
  context.ownDirectory = installed;
  CloseInstalledPrograms(context);
  EXPECT_EQ(WaitForSingleObject(showing, 5000), WAIT_OBJECT_0);
  EXPECT_FALSE(PathExists(help));
  EXPECT_TRUE(StillRunning(showingOther));
  EXPECT_TRUE(StillRunning(showingOld));
  for (HANDLE process : {showing, showingOther, showingOld}) {
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
  }
}

// The erase copies an old Setup starts: only those started after a given moment count.
TEST(WaitForProcessesOfImage, WaitsForTheLaterOnesUntilTheLimit) {
  std::string program = JoinTestPath(FreshTestDir("wait_image"), "erase_me.exe");
  ASSERT_TRUE(CopyProgram(UnversionedProgram(), program));
  HANDLE earlier = StartProgram(program, "/wait");
  ASSERT_NE(earlier, nullptr);
  // The pause puts the first process's start clearly before the moment taken next.
  Sleep(100);
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  // The two 32-bit halves become one count of 100 ns units: a high half of 1 and a low half of 0
  // give 4294967296.
  ULONGLONG after = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
  EXPECT_TRUE(WaitForProcessesOfImage(program.c_str(), after, 1000));  // the earlier one only

  HANDLE later = StartProgram(program, "/wait");
  ASSERT_NE(later, nullptr);
  DWORD start = GetTickCount();
  EXPECT_FALSE(WaitForProcessesOfImage(program.c_str(), after, 1500));
  // The limit is 100 ms below the 1500 asked for, because the tick count advances in coarse steps.
  // The unsigned difference stays right when the count wraps to zero.
  EXPECT_GE(GetTickCount() - start, 1400u);
  // The handle stays open, so the ended process object still exists. The next wait must succeed
  // all the same, while the earlier process goes on running.
  TerminateProcess(later, 0);
  EXPECT_TRUE(WaitForProcessesOfImage(program.c_str(), after, 5000));
  EXPECT_TRUE(StillRunning(earlier));
  for (HANDLE process : {earlier, later}) {
    TerminateProcess(process, 1);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
  }
}

}  // namespace
