#include "shell/program_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Cut in UTF-16: U+8868 is 0x95 0x5C in Shift-JIS, whose second byte is the backslash, and
// neither it nor its neighbours end a component.
TEST(ProgramDirFromPath, CutsAtTheLastSeparatorOfTheWidePath) {
  const struct {
    std::wstring path;
    bool found;
    std::wstring dir;
    size_t nameStart;
  } cases[] = {
      {L"C:\\x\\y\\Matrix.exe", true, L"C:\\x\\y", 7},
      {L"C:\\\x4E00\x89A7\x8868\\\x8868.exe", true, L"C:\\\x4E00\x89A7\x8868", 7},
      {L"C:/a/b\\c/Calculator.exe", true, L"C:/a/b", 7},  // the last backslash first
      {L"/tmp/a/Matrix.exe", true, L"/tmp/a", 7},
      {L"Matrix.exe", false, L"", 0},
      {L"", false, L"", 0},
  };
  for (const auto& c : cases) {
    std::wstring dir = L"old";
    EXPECT_EQ(ProgramDirFromPath(c.path, dir), c.found);
    EXPECT_TRUE(dir == c.dir);
    EXPECT_EQ(FileNameStart(c.path), c.nameStart);
  }
}

}  // namespace
