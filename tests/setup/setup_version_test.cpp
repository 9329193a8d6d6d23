/*
 * Checks how a four-part version folds into one double and when that counts as newer than this
 * build.
 */
#include "setup/setup_version.h"

#include <gtest/gtest.h>

namespace {

struct VersionCase {
  FileVersion version;
  double folded;
  bool newer;
};

TEST(VersionFolding, ComparesWithThisBuildsOnePointFourOne) {
  const VersionCase cases[] = {
      {{1, 4, 1, 0}, 1.41, false},   // this build
      {{1, 4, 1, 1}, 1.411, true},
      {{1, 4, 2, 0}, 1.42, true},
      {{1, 5, 0, 0}, 1.5, true},
      {{1, 4, 0, 5}, 1.405, false},
      {{1, 41, 0, 0}, 1.41, false},  // 41 folds to 0.41
      {{2, 0, 0, 0}, 2.0, true},
      {{1, 0, 0, 0}, 1.0, false},
      {{0, 9, 9, 99}, 0.1089, false},  // 10.89 folds twice
      {{1, 10, 0, 0}, 2.0, true},    // 10 folds to exactly 1, which is not divided further
  };
  for (const VersionCase& c : cases) {
    const FileVersion& v = c.version;
    EXPECT_NEAR(FoldVersion(v), c.folded, 1e-9)
        << v.major << '.' << v.minor << '.' << v.build << '.' << v.revision;
    EXPECT_EQ(IsNewerThanThisBuild(v), c.newer)
        << v.major << '.' << v.minor << '.' << v.build << '.' << v.revision;
  }
}

}  // namespace
