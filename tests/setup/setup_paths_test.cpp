/*
 * Checks the path helpers on literal strings, so no file or directory is touched. JoinPath and
 * TrimBaseDirectory edit their argument in place, so the table tests first copy each base into a
 * writable buffer. Where a result does not fit, the tests expect false together with an empty
 * string, never a shortened path.
 */
#include "setup/setup_paths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct JoinCase {
  const char* base;
  const char* tail;
  const char* joined;
};

TEST(JoinPath, OneBackslashBetweenExceptAfterADriveRoot) {
  // Leading spaces and separators of the tail are skipped, so "/ \x" adds just "x". An empty base
  // gets no separator, while an empty tail still leaves one at the end: "D:\dir" becomes
  // "D:\dir\".
  const JoinCase cases[] = {
      {"C:\\Program Files", "Tervane's Lab\\Orvelle Math",
       "C:\\Program Files\\Tervane's Lab\\Orvelle Math"},
      {"C:\\Program Files\\", "\\Setup.exe", "C:\\Program Files\\Setup.exe"},
      {"C:\\Apps/", "/ \\x", "C:\\Apps\\x"},
      {"C:\\Apps\\\\", "x", "C:\\Apps\\\\x"},  // only one trailing separator goes
      {"C:\\", "\\Tervane's Lab", "C:\\\\Tervane's Lab"},
      {"C:\\", "x", "C:\\\\x"},
      {"abc", "x", "abc\\x"},
      {"", "  \\x\\y", "x\\y"},
      {"", "", ""},
      {"D:\\dir", "", "D:\\dir\\"},
  };
  for (const JoinCase& c : cases) {
    char base[kSetupPathSize];
    std::strcpy(base, c.base);
    EXPECT_TRUE(JoinPath(base, sizeof base, c.tail)) << c.base << " + " << c.tail;
    EXPECT_STREQ(base, c.joined) << c.base << " + " << c.tail;
  }
}

TEST(JoinPath, AResultThatDoesNotFitLeavesAnEmptyPathAndNothingWrittenBeyond) {
  // Char arrays need no padding, so guard[0] is the byte right after path and shows a write one
  // too far.
  struct Guarded {
    char path[kSetupPathSize];
    char guard[16];
  } buffer;
  std::memset(buffer.guard, 'G', sizeof buffer.guard);
  // 250 characters, a backslash and 9 more make 260, which leaves no room for the terminator; with
  // 8 more the 259 characters and the terminator just fit.
  std::string base(250, 'b');
  std::strcpy(buffer.path, base.c_str());
  EXPECT_FALSE(JoinPath(buffer.path, sizeof buffer.path, "123456789"));  // 260 characters
  EXPECT_STREQ(buffer.path, "");
  for (char g : buffer.guard) EXPECT_EQ(g, 'G');

  // The failed join emptied the path, so the base has to be copied in again.
  std::strcpy(buffer.path, base.c_str());
  EXPECT_TRUE(JoinPath(buffer.path, sizeof buffer.path, "12345678"));  // 259 characters
  EXPECT_EQ(std::strlen(buffer.path), 259u);
  for (char g : buffer.guard) EXPECT_EQ(g, 'G');
}

TEST(JoinPath, IntoAnotherBufferLeavesTheBaseAsItWasAndRefusesWhatDoesNotFit) {
  const char base[] = "C:\\Program Files\\";
  char out[kSetupPathSize] = "old";
  EXPECT_TRUE(JoinPathInto(out, sizeof out, base, "Setup.exe"));
  EXPECT_STREQ(out, "C:\\Program Files\\Setup.exe");
  EXPECT_STREQ(base, "C:\\Program Files\\");

  char small[8] = "old";
  EXPECT_FALSE(JoinPathInto(small, sizeof small, "C:\\Program Files", "x"));  // base too long
  EXPECT_STREQ(small, "");
  // 5 characters, a backslash and 2 more make 8, one too many for 8 bytes with the terminator.
  EXPECT_FALSE(JoinPathInto(small, sizeof small, "C:\\ab", "cd"));  // result too long
  EXPECT_STREQ(small, "");
}

TEST(TrimBaseDirectory, SpacesThenSlashesThenBackslashesEachOnce) {
  // The order of the passes decides the result: "C:\Apps \" ends in a backslash, so the pass for
  // spaces finds nothing and the space laid bare later stays.
  const JoinCase cases[] = {
      // base, (unused), trimmed
      {"C:\\Apps\\   ", "", "C:\\Apps"},
      {"C:\\Apps \\", "", "C:\\Apps "},
      {"C:\\Apps//\\\\", "", "C:\\Apps//"},  // the slashes were not at the end
      {"C:\\Apps\\/", "", "C:\\Apps"},
      {"C:\\Apps/ ", "", "C:\\Apps"},
      {"   ", "", ""},
      {"", "", ""},
      {"C:\\", "", "C:"},
  };
  for (const JoinCase& c : cases) {
    char base[kSetupPathSize];
    std::strcpy(base, c.base);
    TrimBaseDirectory(base);
    EXPECT_STREQ(base, c.joined) << '"' << c.base << '"';
  }
}

TEST(LastPathComponent, AfterTheLastBackslashElseTheLastSlash) {
  EXPECT_STREQ(LastPathComponent("C:\\dir\\Calculator.exe"), "Calculator.exe");
  EXPECT_STREQ(LastPathComponent("C:/dir/a/Help.chm"), "Help.chm");
  // A backslash wins even when a slash comes after it.
  EXPECT_STREQ(LastPathComponent("C:/dir\\x/y.txt"), "x/y.txt");
  EXPECT_STREQ(LastPathComponent("License.txt"), "License.txt");
  EXPECT_STREQ(LastPathComponent("C:\\dir\\"), "");
}

TEST(OwnDirectoryFromPath, CutsTheLastComponent) {
  char dir[kSetupPathSize];
  EXPECT_TRUE(OwnDirectoryFromPath("C:\\x\\y\\Setup.exe", dir, sizeof dir));
  EXPECT_STREQ(dir, "C:\\x\\y");
  EXPECT_TRUE(OwnDirectoryFromPath("/tmp/a/Setup.exe", dir, sizeof dir));
  EXPECT_STREQ(dir, "/tmp/a");
  // Without a separator there is no directory, and the earlier result in dir must be cleared.
  EXPECT_FALSE(OwnDirectoryFromPath("Setup.exe", dir, sizeof dir));
  EXPECT_STREQ(dir, "");
}

TEST(IsAbsolutePath, DriveRootsAndUncNames) {
  EXPECT_TRUE(IsAbsolutePath("C:\\x"));
  EXPECT_TRUE(IsAbsolutePath("z:/x"));
  EXPECT_TRUE(IsAbsolutePath("\\\\server\\share"));
  // "C:x" depends on the drive's current directory and "\x" on the current drive, so neither is
  // absolute.
  EXPECT_FALSE(IsAbsolutePath("C:x"));
  EXPECT_FALSE(IsAbsolutePath("\\x"));
  EXPECT_FALSE(IsAbsolutePath("\\\\"));
  EXPECT_FALSE(IsAbsolutePath("Tervane's Lab\\Orvelle Math"));
  EXPECT_FALSE(IsAbsolutePath(""));
  EXPECT_FALSE(IsAbsolutePath(nullptr));
}

}  // namespace
