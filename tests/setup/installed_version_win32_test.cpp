// Version records of installed programs, and which directories count as installations.
#include <gtest/gtest.h>

#include <string>

#include "setup/installed_version.h"
#include "setup/setup_paths.h"
#include "tests/setup/setup_test_support_win32.h"

namespace {

// The fake Setups carry the stand-in versions, older and newer than this build (as in
// setup/CMakeLists.txt: 1.4.0.5 and 1.5.0.0 for 1.4.1.0).
TEST(QueryFileVersion, ReadsTheFourNumbersOfTheRecord) {
  const struct {
    std::string program;
    FileVersion expected;
  } cases[] = {{OlderFakeSetup(), {OLDER_SETUP_VERSION_PARTS}},
               {NewerFakeSetup(), {NEWER_SETUP_VERSION_PARTS}}};
  FileVersion version;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    ASSERT_TRUE(QueryFileVersion(c.program.c_str(), version));
    EXPECT_EQ(version.major, c.expected.major);
    EXPECT_EQ(version.minor, c.expected.minor);
    EXPECT_EQ(version.build, c.expected.build);
    EXPECT_EQ(version.revision, c.expected.revision);
  }

  EXPECT_FALSE(QueryFileVersion(UnversionedProgram().c_str(), version));
  std::string dir = FreshTestDir("version");
  ASSERT_TRUE(WriteTextFile(JoinTestPath(dir, "text.exe"), "MZ not really"));
  EXPECT_FALSE(QueryFileVersion(JoinTestPath(dir, "text.exe").c_str(), version));
  EXPECT_FALSE(QueryFileVersion(JoinTestPath(dir, "missing.exe").c_str(), version));
}

TEST(IsNewerVersionInstalled, FollowsTheKeyToTheInstalledSetupsVersion) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  InstallPathKeys keys;
  EXPECT_FALSE(IsNewerVersionInstalled());  // neither place: install without asking

  std::string dir = FreshTestDir("installed");
  std::string setup = JoinTestPath(dir, "Setup.exe");
  ASSERT_TRUE(keys.view64.Set(dir));
  EXPECT_FALSE(IsNewerVersionInstalled());  // the key names a directory without Setup.exe

  ASSERT_TRUE(CopyProgram(NewerFakeSetup(), setup));
  EXPECT_TRUE(IsNewerVersionInstalled());
  std::string directory;
  std::string setupPath;
  ASSERT_TRUE(FindInstalledSetup(directory, setupPath));
  EXPECT_EQ(std::string(directory), dir);
  EXPECT_EQ(std::string(setupPath), setup);

  ASSERT_TRUE(CopyProgram(OlderFakeSetup(), setup));
  EXPECT_FALSE(IsNewerVersionInstalled());
  ASSERT_TRUE(CopyProgram(UnversionedProgram(), setup));
  EXPECT_FALSE(IsNewerVersionInstalled());
}

// An earlier Setup wrote the key in the view of its own kind: either build finds it in either
// view, the 64-bit view's first.
TEST(FindInstalledSetup, ReadsTheKeyInThe64BitViewThenThe32BitView) {
  if (!DefaultPlaceIsEmpty()) GTEST_SKIP() << "an installation lies at the default place";
  const std::string in64 = FreshTestDir("view64");
  const std::string in32 = FreshTestDir("view32");
  const struct {
    const char* value64;  // null: no key in that view
    const char* value32;
    const char* found;  // null: none
  } cases[] = {{nullptr, in32.c_str(), in32.c_str()},
               {in64.c_str(), nullptr, in64.c_str()},
               {in64.c_str(), in32.c_str(), in64.c_str()},
               {nullptr, nullptr, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.value64 ? c.value64 : "-") + " | " + (c.value32 ? c.value32 : "-"));
    InstallPathKeys keys;
    if (c.value64) {
      ASSERT_TRUE(keys.view64.Set(c.value64));
    }
    if (c.value32) {
      ASSERT_TRUE(keys.view32.Set(c.value32));
    }
    std::string directory;
    std::string setupPath;
    EXPECT_EQ(FindInstalledSetup(directory, setupPath), c.found != nullptr);
    EXPECT_EQ(std::string(directory), c.found ? c.found : "");
    EXPECT_EQ(std::string(setupPath), c.found ? JoinTestPath(c.found, "Setup.exe") : "");
  }
}

TEST(IsSuiteInstallation, OnlyTheInstallationLayout) {
  std::string dir = FreshTestDir("suite");
  std::string layout = dir + "\\Tervane's Lab\\Orvelle Math";
  EXPECT_TRUE(IsSuiteInstallation(layout.c_str()));  // even when gone: its Setup may be too

  std::string elsewhere = JoinTestPath(dir, "elsewhere");
  CreateDirectoryA(elsewhere.c_str(), nullptr);
  EXPECT_FALSE(IsSuiteInstallation(elsewhere.c_str()));
  ASSERT_TRUE(CopyProgram(UnversionedProgram(), JoinTestPath(elsewhere, "Setup.exe")));
  EXPECT_FALSE(IsSuiteInstallation(elsewhere.c_str()));
  // A folder that merely holds the suite's Setup (the user's own folder, say) is not one.
  ASSERT_TRUE(CopyProgram(OlderFakeSetup(), JoinTestPath(elsewhere, "Setup.exe")));
  EXPECT_FALSE(IsSuiteInstallation(elsewhere.c_str()));
  EXPECT_TRUE(IsSuiteInstallation((layout + "\\").c_str()));

  EXPECT_FALSE(IsSuiteInstallation("C:\\"));
  EXPECT_FALSE(IsSuiteInstallation("Tervane's Lab\\Orvelle Math"));
  EXPECT_FALSE(IsSuiteInstallation(""));
  EXPECT_FALSE(IsSuiteInstallation(""));
}

}  // namespace
