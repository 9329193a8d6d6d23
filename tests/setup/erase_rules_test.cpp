/*
 * Checks the rules that decide which directories a clean-up may remove: a word search in a path, a
 * walk up through the parents of an install directory, and a test that a path ends in the suite's
 * usual folders. No real directory is touched. RemoveMakerParents is handed FakeRemove as its
 * removal callback and a FakeDisk as the context, which notes each removal in order and can be
 * told to refuse some.
 */
#include "setup/erase_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The word may stand anywhere in the path, even inside a longer name, but must be complete: "my
// tervanes" matches, "Tervan" does not. Null and empty paths hold no word.
TEST(ContainsMakerWord, EitherWordInAnyCase) {
  EXPECT_TRUE(ContainsMakerWord("C:\\Program Files\\Tervane's Lab"));
  EXPECT_TRUE(ContainsMakerWord("D:\\ORVELLE"));
  EXPECT_TRUE(ContainsMakerWord("d:\\my tervanes"));
  EXPECT_FALSE(ContainsMakerWord("C:\\Program Files"));
  EXPECT_FALSE(ContainsMakerWord("C:\\Tervan"));
  EXPECT_FALSE(ContainsMakerWord(""));
  EXPECT_FALSE(ContainsMakerWord(nullptr));
}

// Records what the clean-up removes; directories listed in refuse fail to go.
struct FakeDisk {
  std::vector<std::string> removed;
  std::vector<std::string> refuse;
};

// Paths are compared letter for letter. A refused path is not recorded, so removed lists successes
// only.
bool FakeRemove(const char* path, void* context) {
  FakeDisk* disk = static_cast<FakeDisk*>(context);
  for (const std::string& r : disk->refuse) {
    if (r == path) return false;
  }
  disk->removed.push_back(path);
  return true;
}

struct ParentCase {
  const char* directory;
  std::vector<std::string> refuse;
  // Expected removals in order, the deepest directory first.
  std::vector<std::string> removed;
};

TEST(RemoveMakerParents, UpwardsWhileTheMakerNameLastsAndRemovalSucceeds) {
  // The walk starts at the parent, so the install directory itself is never in the expected list.
  // In the first case "Tervane's Lab" goes, then "C:\Program Files" lacks the word and ends the
  // walk.
  const ParentCase cases[] = {
      {"C:\\Program Files\\Tervane's Lab\\Orvelle Math", {}, {"C:\\Program Files\\Tervane's Lab"}},
      // a base directory named after the suite goes too when empty
      {"D:\\orvelle stuff\\Tervane's Lab\\Orvelle Math",
       {},
       {"D:\\orvelle stuff\\Tervane's Lab", "D:\\orvelle stuff"}},
      // "Tervane's Lab" still holds something: nothing further up is tried
      {"D:\\orvelle stuff\\Tervane's Lab\\Orvelle Math", {"D:\\orvelle stuff\\Tervane's Lab"}, {}},
      {"C:\\Apps\\Orvelle Math", {}, {}},
      {"Orvelle Math", {}, {}},
      {"C:/Tervane/Orvelle", {}, {}},  // only backslashes cut
  };
  for (const ParentCase& c : cases) {
    FakeDisk disk;
    disk.refuse = c.refuse;
    // The result counts successful removals, so a refusal at the first parent gives 0.
    EXPECT_EQ(RemoveMakerParents(c.directory, FakeRemove, &disk),
              static_cast<int>(c.removed.size()))
        << c.directory;
    EXPECT_EQ(disk.removed, c.removed) << c.directory;
  }
}

// Either kind of slash, any case, a network path and one trailing backslash are accepted, but both
// folder names must match as whole components at the very end.
TEST(IsDefaultLayoutInstallPath, AbsoluteAndEndingInTheSuitesTwoFolders) {
  const struct {
    const char* path;
    bool layout;
  } cases[] = {
      {"C:\\Program Files\\Tervane's Lab\\Orvelle Math", true},
      {"c:\\x\\TERVANE'S LAB\\orvelle math\\", true},
      {"D:/base/Tervane's Lab/Orvelle Math", true},
      {"\\\\server\\share\\Tervane's Lab\\Orvelle Math", true},
      {"C:\\Tervane's Lab\\Orvelle Math", true},
      {"Tervane's Lab\\Orvelle Math", false},        // relative
      {"x\\Tervane's Lab\\Orvelle Math", false},     // relative
      {"C:\\My Tervane's Lab\\Orvelle Math", false},  // not the whole component
      {"C:\\Tervane's Lab\\Orvelle Math\\sub", false},
      {"C:\\Tervane's Lab\\Orvelle Maths", false},
      {"C:\\Program Files", false},
      {"C:\\", false},
      {"", false},
      {nullptr, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsDefaultLayoutInstallPath(c.path), c.layout) << (c.path ? c.path : "(null)");
  }
}

}  // namespace
