// Removing an older installation through its own Setup, found through the registry key.
#include <gtest/gtest.h>

#include <string>

#include "setup/file_ops.h"
#include "setup/old_installation.h"
#include "setup/process_ops.h"
#include "setup/registry_ops.h"
#include "setup/single_instance.h"
#include "setup/uninstall.h"
#include "tests/setup/setup_test_support_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// An installation of the fake older Setup below a fresh test directory, found through the
// registry key.
struct OldInstallationFixture {
  InstallPathKeys keys;
  std::string directory;
  std::string setup;

  explicit OldInstallationFixture(const char* name)
      : directory(FreshTestDir(name) + "\\Tervane's Lab\\Orvelle Math"),
        setup(JoinTestPath(directory, "Setup.exe")) {
    CreatePathDirectories((directory + "\\x").c_str());
  }
  bool Install() { return CopyProgram(OlderFakeSetup(), setup) && keys.view64.Set(directory); }
};

// An environment variable for the fake Setups this process starts, while the record lives.
struct FakeSetting {
  const char* name;
  FakeSetting(const char* variable, const char* value) : name(variable) {
    SetEnvironmentVariableA(name, value);
  }
  ~FakeSetting() { SetEnvironmentVariableA(name, nullptr); }
};

// The erase copy that the fake older Setup leaves behind, made to go on for the given time
// while the record lives: "erase_me.exe" in the temporary folder, where earlier releases wrote
// it (Setup waits for a copy of that name in any folder).
std::string TemporaryEraseCopy() {
  char temp[MAX_PATH] = "";
  DWORD length = GetTempPathA(sizeof temp, temp);
  return length > 0 && length < sizeof temp ? std::string(temp) + "erase_me.exe" : "";
}

struct LingeringEraseCopy {
  std::string path = TemporaryEraseCopy();
  bool named = !path.empty();
  FakeSetting lifetime;
  explicit LingeringEraseCopy(const char* milliseconds)
      : lifetime("ORVELLE_FAKE_ERASE_MS", milliseconds) {}
};

TEST(RemoveOldInstallation, RunsTheOldSetupThenDeletesWhatIsLeftAndTheKey) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  InstallPathKeys keys;
  SetupContext context;
  EXPECT_EQ(OldInstallation::None, RemoveOldInstallation(context));  // nothing installed

  // An installation below another base directory, found through the key that a 32-bit Setup
  // left in its own view.
  std::string old = FreshTestDir("old_install") + "\\Apps Elsewhere\\Tervane's Lab\\Orvelle Math";
  CreatePathDirectories((old + "\\sub\\x").c_str());
  ASSERT_TRUE(CopyProgram(OlderFakeSetup(), JoinTestPath(old, "Setup.exe")));
  ASSERT_TRUE(WriteTextFile(old + "\\sub\\left.txt", "left over"));
  ASSERT_TRUE(keys.view32.Set(old));
  context.pleaseWait = CreateTestWindow(TestHostClass(), "", WS_POPUP, 0, 0, 0, 100, 20, nullptr);
  ASSERT_NE(context.pleaseWait, nullptr);

  TraceFile trace;
  EXPECT_EQ(OldInstallation::Removed, RemoveOldInstallation(context));
  EXPECT_EQ(ReadWholeFile(trace.path), " /remove_for_upgrade ");
  EXPECT_FALSE(PathExists(old));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kInstallPathKey, KEY_WOW64_64KEY));
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kInstallPathKey, KEY_WOW64_32KEY));
  EXPECT_EQ(WindowText(context.pleaseWait), "Waiting for old EXE to be cleaned up...");
  DestroyWindow(context.pleaseWait);
}

TEST(RemoveOldInstallation, LeavesADirectoryThatIsNoInstallationOfTheSuite) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  InstallPathKeys keys;
  // The user's own folder, even with a Setup of the suite in it, is not an installation.
  std::string foreign = JoinTestPath(FreshTestDir("foreign_install"), "Documents");
  CreateDirectoryA(foreign.c_str(), nullptr);
  ASSERT_TRUE(CopyProgram(OlderFakeSetup(), JoinTestPath(foreign, "Setup.exe")));
  ASSERT_TRUE(WriteTextFile(JoinTestPath(foreign, "letter.txt"), "mine"));
  ASSERT_TRUE(keys.view64.Set(foreign));

  SetupContext context;
  TraceFile trace;
  EXPECT_EQ(OldInstallation::Removed, RemoveOldInstallation(context));
  EXPECT_EQ(ReadWholeFile(JoinTestPath(foreign, "letter.txt")), "mine");
  EXPECT_TRUE(PathExists(JoinTestPath(foreign, "Setup.exe")));
  EXPECT_FALSE(PathExists(trace.path));  // its Setup was not run either
  EXPECT_FALSE(RegistryKeyExists(HKEY_CLASSES_ROOT, kInstallPathKey));
}

TEST(RemoveOldInstallation, EndsAnOldSetupThatDoesNotFinish) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  OldInstallationFixture old("hung_install");
  ASSERT_TRUE(old.Install());
  const std::string& setup = old.setup;

  SetupContext context;
  DWORD elapsed;
  {
    FakeSetting neverEnds("ORVELLE_FAKE_WAIT", "1");
    DWORD start = GetTickCount();
    EXPECT_EQ(OldInstallation::Removed, RemoveOldInstallation(context));
    elapsed = GetTickCount() - start;
  }
  // About 22 one-second waits, then at most the five seconds the file may take to go.
  EXPECT_GE(elapsed, 20000u);
  EXPECT_LT(elapsed, 35000u);
  HANDLE left = FindProcessByImagePath(setup.c_str());
  EXPECT_EQ(left, nullptr);
  if (left) {
    TerminateProcess(left, 1);
    CloseHandle(left);
  }
  EXPECT_FALSE(PathExists(old.directory));
}

// Setup started from an installation whose Calculator.exe is gone runs the wizard and finds its
// own installation: starting its own file for the upgrade removal would have that copy erase
// what is being installed. However the paths are spelled, it is the same file.
TEST(RemoveOldInstallation, NeverRunsOrDeletesTheRunningSetup) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  OldInstallationFixture old("own_install");
  ASSERT_TRUE(old.Install());
  char shortSetup[MAX_PATH] = "";
  ASSERT_GT(GetShortPathNameA(old.setup.c_str(), shortSetup, sizeof shortSetup), 0u);
  std::string upperDirectory = old.directory + "\\.";
  for (char& c : upperDirectory) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  const struct {
    std::string ownPath;
    std::string ownDirectory;
  } selves[] = {{old.setup, old.directory},
                {shortSetup, "C:\\elsewhere"},
                {"C:\\elsewhere\\Setup.exe", upperDirectory}};
  for (const auto& self : selves) {
    SCOPED_TRACE(self.ownPath);
    SetupContext context;
    context.ownPath = self.ownPath;
    context.ownDirectory = self.ownDirectory;
    TraceFile trace;
    EXPECT_EQ(OldInstallation::None, RemoveOldInstallation(context));
    EXPECT_FALSE(PathExists(trace.path));
    EXPECT_TRUE(PathExists(old.setup));
  }
}

// An earlier release ends silently when it finds the single-instance mutex, whatever it was
// started for: the mutex is let go while it removes itself, and taken again afterwards.
TEST(RemoveOldInstallation, LetsGoOfTheMutexWhileTheOldSetupRuns) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  OldInstallationFixture old("mutex_install");
  ASSERT_TRUE(old.Install());
  FakeSetting writtenRule("ORVELLE_FAKE_MUTEX", "1");
  SetupContext context;
  bool running = false;
  context.mutex = TakeSingleInstanceMutex(&running);
  ASSERT_NE(context.mutex, nullptr);
  ASSERT_FALSE(running);

  TraceFile trace;
  EXPECT_EQ(OldInstallation::Removed, RemoveOldInstallation(context));
  EXPECT_EQ(ReadWholeFile(trace.path), " /remove_for_upgrade ");
  ASSERT_NE(context.mutex, nullptr);
  EXPECT_EQ(nullptr, TakeSingleInstanceMutex(&running));  // held again: a second Setup ends
  EXPECT_TRUE(running);
  CloseHandle(context.mutex);
}

// The old Setup hands its directory to an erase copy and ends; the copy goes on deleting for
// a while. Nothing may be installed until it has ended.
TEST(RemoveOldInstallation, WaitsUntilTheOldSetupsEraseCopyHasEnded) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  OldInstallationFixture old("erase_copy_install");
  ASSERT_TRUE(old.Install());
  LingeringEraseCopy copy("9000");
  ASSERT_TRUE(copy.named);
  SetupContext context;
  DWORD start = GetTickCount();
  EXPECT_EQ(OldInstallation::Removed, RemoveOldInstallation(context));
  EXPECT_GE(GetTickCount() - start, 9000u);
  HANDLE left = FindProcessByImagePath(copy.path);
  EXPECT_EQ(left, nullptr);
  if (left) CloseHandle(left);
  EXPECT_FALSE(PathExists(old.directory));
}

TEST(RemoveOldInstallation, StopsWhenTheEraseCopyOutlastsTheLimit) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  OldInstallationFixture old("slow_erase_install");
  ASSERT_TRUE(old.Install());
  LingeringEraseCopy copy("60000");
  ASSERT_TRUE(copy.named);
  SetupContext context;
  OldRemovalLimits limits;
  limits.eraseCopyMilliseconds = 2000;
  EXPECT_EQ(OldInstallation::StillBeingRemoved, RemoveOldInstallation(context, limits));
  HANDLE stillErasing = FindProcessByImagePath(copy.path);
  EXPECT_NE(stillErasing, nullptr);
  EXPECT_TRUE(PathExists(old.directory));  // left to the copy, not written to or deleted
  KillProcessesByImage(copy.path);
  if (stillErasing) CloseHandle(stillErasing);
}

}  // namespace
