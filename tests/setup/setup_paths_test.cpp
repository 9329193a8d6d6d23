/*
 * Pins the exact strings and results Setup's path helpers give, through tables of cases and single
 * checks. No case creates a file or directory; paths are only text here. One test chains the
 * helpers as well: a chosen directory is trimmed, joined with the install subdirectory, and a
 * program path below it is split again.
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

// The tail loses its leading spaces and separators first, so "/ \x" counts as "x". A base other
// than a drive root gives up one trailing separator before the backslash is added; "C:\" keeps its
// own, so two stand in the result. An empty base adds none.
TEST(JoinPath, OneBackslashBetweenExceptAfterADriveRoot) {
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
    EXPECT_EQ(JoinPath(c.base, c.tail), c.joined) << c.base << " + " << c.tail;
  }
}

// Paths are UTF-8 and of any length: a Japanese base whose last letter (\u8868) has the
// backslash byte 0x5C as its second byte in the Shift-JIS code page is trimmed and joined
// whole, as is a Greek one and one far beyond 259 characters.
TEST(JoinPath, NonLatinAndLongBasesAreJoinedWhole) {
  const std::string japanese = "C:\\\xE4\xB8\x80\xE8\xA6\xA7\xE8\xA1\xA8";
  const std::string greek = "C:\\\xCE\x93\xCE\xB9\xCE\xAC\xCE\xBD\xCE\xBD\xCE\xB7\xCF\x82";
  const std::string deep = "C:\\" + std::string(400, 'd');
  for (const std::string& base : {japanese, greek, deep}) {
    // Trimming takes the space first, which exposes the backslash, and so gives back base itself.
    std::string chosen = base + "\\ ";
    TrimBaseDirectory(chosen);
    EXPECT_EQ(chosen, base);
    EXPECT_EQ(JoinPath(chosen, kInstallSubdirectory), base + "\\Tervane's Lab\\Orvelle Math");
    std::string dir;
    EXPECT_TRUE(OwnDirectoryFromPath(base + "\\Setup.exe", dir));
    EXPECT_EQ(dir, base);
    EXPECT_STREQ(LastPathComponent((base + "\\Setup.exe").c_str()), "Setup.exe");
  }
}

// Each pass runs once, in this order. "C:\Apps\/" loses the slash and then the backslash, but
// "C:\Apps \" keeps its space, because the pass for spaces is over when the backslash goes.
TEST(TrimBaseDirectory, SpacesThenSlashesThenBackslashesEachOnce) {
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
    std::string base = c.base;
    TrimBaseDirectory(base);
    EXPECT_EQ(base, c.joined) << '"' << c.base << '"';
  }
}

TEST(LastPathComponent, AfterTheLastBackslashElseTheLastSlash) {
  EXPECT_STREQ(LastPathComponent("C:\\dir\\Calculator.exe"), "Calculator.exe");
  EXPECT_STREQ(LastPathComponent("C:/dir/a/Help.chm"), "Help.chm");
  EXPECT_STREQ(LastPathComponent("C:/dir\\x/y.txt"), "x/y.txt");
  EXPECT_STREQ(LastPathComponent("License.txt"), "License.txt");
  EXPECT_STREQ(LastPathComponent("C:\\dir\\"), "");
}

TEST(OwnDirectoryFromPath, CutsTheLastComponent) {
  std::string dir;
  EXPECT_TRUE(OwnDirectoryFromPath("C:\\x\\y\\Setup.exe", dir));
  EXPECT_EQ(dir, "C:\\x\\y");
  EXPECT_TRUE(OwnDirectoryFromPath("/tmp/a/Setup.exe", dir));
  EXPECT_EQ(dir, "/tmp/a");
  // dir still holds "/tmp/a" here, so the check after this one shows that a failed call empties
  // it.
  EXPECT_FALSE(OwnDirectoryFromPath("Setup.exe", dir));
  EXPECT_EQ(dir, "");
}

// A drive letter and colon need a separator after them, and two leading backslashes need a name.
// Null counts as not absolute.
TEST(IsAbsolutePath, DriveRootsAndUncNames) {
  EXPECT_TRUE(IsAbsolutePath("C:\\x"));
  EXPECT_TRUE(IsAbsolutePath("z:/x"));
  EXPECT_TRUE(IsAbsolutePath("\\\\server\\share"));
  EXPECT_FALSE(IsAbsolutePath("C:x"));
  EXPECT_FALSE(IsAbsolutePath("\\x"));
  EXPECT_FALSE(IsAbsolutePath("\\\\"));
  EXPECT_FALSE(IsAbsolutePath("Tervane's Lab\\Orvelle Math"));
  EXPECT_FALSE(IsAbsolutePath(""));
  EXPECT_FALSE(IsAbsolutePath(nullptr));
}

}  // namespace
