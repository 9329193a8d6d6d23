// Finding and ending running programs by the file they were started from.
#include <gtest/gtest.h>

#include <string>

#include "setup/install_ops.h"
#include "tests/setup/setup_test_support_win32.h"

namespace {

// A new process shows its modules a moment after it starts.
bool WaitUntilListed(const std::string& program) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    HANDLE found = FindProcessByImagePath(program.c_str());
    if (found) {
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

  explicit TwoCopies(const char* name) {
    std::string dir = FreshTestDir(name);
    CreateDirectoryA(JoinTestPath(dir, "installed").c_str(), nullptr);
    CreateDirectoryA(JoinTestPath(dir, "other").c_str(), nullptr);
    installed = dir + "\\installed\\Calculator.exe";
    other = dir + "\\other\\Calculator.exe";
    CopyProgram(UnversionedProgram(), installed);
    CopyProgram(UnversionedProgram(), other);
  }
  ~TwoCopies() {
    for (HANDLE process : {installedProcess, otherProcess}) {
      if (!process) continue;
      TerminateProcess(process, 1);
      WaitForSingleObject(process, 5000);
      CloseHandle(process);
    }
  }
  bool Start() {
    installedProcess = StartProgram(installed, "/wait");
    otherProcess = StartProgram(other, "/wait");
    return installedProcess && otherProcess && WaitUntilListed(installed) &&
           WaitUntilListed(other);
  }
};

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
  EXPECT_EQ(FindProcessByImagePath(nullptr), nullptr);
}

TEST(KillProcessesByImage, EndsTheInstalledCopyAndLeavesTheOther) {
  TwoCopies copies("kill");
  ASSERT_TRUE(copies.Start());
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
  snprintf(context.ownDirectory, sizeof context.ownDirectory, "%s", installedDir.c_str());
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

}  // namespace
