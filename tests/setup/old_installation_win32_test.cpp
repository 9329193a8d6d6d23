// Removing an older installation through its own Setup, found through the registry key.
#include <gtest/gtest.h>

#include <string>

#include "setup/install_ops.h"
#include "tests/setup/setup_test_support_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

TEST(RemoveOldInstallation, RunsTheOldSetupThenDeletesWhatIsLeftAndTheKey) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  RegistryValueGuard key(HKEY_CLASSES_ROOT, INSTALL_PATH_KEY, nullptr);
  SetupContext context;
  DeleteRegistryTree(HKEY_CLASSES_ROOT, INSTALL_PATH_KEY);
  EXPECT_FALSE(RemoveOldInstallation(context));  // nothing installed

  // An installation below another base directory, found through the key.
  std::string old = FreshTestDir("old_install") + "\\Apps Elsewhere\\Tervane's Lab\\Orvelle Math";
  CreatePathDirectories((old + "\\sub\\x").c_str());
  ASSERT_TRUE(CopyProgram(OlderFakeSetup(), JoinTestPath(old, "Setup.exe")));
  ASSERT_TRUE(WriteTextFile(old + "\\sub\\left.txt", "left over"));
  ASSERT_TRUE(key.Set(old));
  context.pleaseWait = CreateTestWindow(TestHostClass(), "", WS_POPUP, 0, 0, 0, 100, 20, nullptr);
  ASSERT_NE(context.pleaseWait, nullptr);

  TraceFile trace;
  EXPECT_TRUE(RemoveOldInstallation(context));
  EXPECT_EQ(ReadWholeFile(trace.path), " /remove_for_upgrade ");
  EXPECT_FALSE(PathExists(old));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, INSTALL_PATH_KEY));
  EXPECT_EQ(WindowText(context.pleaseWait), "Waiting for old EXE to be cleaned up...");
  DestroyWindow(context.pleaseWait);
}

TEST(RemoveOldInstallation, LeavesADirectoryThatIsNoInstallationOfTheSuite) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  RegistryValueGuard key(HKEY_CLASSES_ROOT, INSTALL_PATH_KEY, nullptr);
  // The user's own folder, even with a Setup of the suite in it, is not an installation.
  std::string foreign = JoinTestPath(FreshTestDir("foreign_install"), "Documents");
  CreateDirectoryA(foreign.c_str(), nullptr);
  ASSERT_TRUE(CopyProgram(OlderFakeSetup(), JoinTestPath(foreign, "Setup.exe")));
  ASSERT_TRUE(WriteTextFile(JoinTestPath(foreign, "letter.txt"), "mine"));
  ASSERT_TRUE(key.Set(foreign));

  SetupContext context;
  TraceFile trace;
  EXPECT_TRUE(RemoveOldInstallation(context));
  EXPECT_EQ(ReadWholeFile(JoinTestPath(foreign, "letter.txt")), "mine");
  EXPECT_TRUE(PathExists(JoinTestPath(foreign, "Setup.exe")));
  EXPECT_FALSE(PathExists(trace.path));  // its Setup was not run either
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, INSTALL_PATH_KEY));
}

TEST(RemoveOldInstallation, EndsAnOldSetupThatDoesNotFinish) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  RegistryValueGuard key(HKEY_CLASSES_ROOT, INSTALL_PATH_KEY, nullptr);
  std::string old = FreshTestDir("hung_install") + "\\Tervane's Lab\\Orvelle Math";
  CreatePathDirectories((old + "\\x").c_str());
  std::string setup = JoinTestPath(old, "Setup.exe");
  ASSERT_TRUE(CopyProgram(OlderFakeSetup(), setup));
  ASSERT_TRUE(key.Set(old));

  SetupContext context;
  SetEnvironmentVariableA("ORVELLE_FAKE_WAIT", "1");
  DWORD start = GetTickCount();
  EXPECT_TRUE(RemoveOldInstallation(context));
  DWORD elapsed = GetTickCount() - start;
  SetEnvironmentVariableA("ORVELLE_FAKE_WAIT", nullptr);
  // About 22 one-second waits, then at most the five seconds the file may take to go.
  EXPECT_GE(elapsed, 20000u);
  EXPECT_LT(elapsed, 35000u);
  HANDLE left = FindProcessByImagePath(setup.c_str());
  EXPECT_EQ(left, nullptr);
  if (left) {
    TerminateProcess(left, 1);
    CloseHandle(left);
  }
  EXPECT_FALSE(PathExists(old));
}

}  // namespace
