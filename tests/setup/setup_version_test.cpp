#include "setup/setup_version.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/product.h"

namespace {

// Relative to this build's version (the project's), so that a new version keeps the test's
// meaning: a larger number decides, whatever the later ones; compared as numbers, not folded
// to a decimal (where 1.41 and 1.4.1 were the same, and 1.4.10 less than 1.4.2).
TEST(IsNewerThanThisBuild, TheFirstNumberThatDiffersDecidesAsANumber) {
  const uint16_t* own = kFileVersionParts;
  auto version = [](const uint16_t (&p)[4]) { return FileVersion{p[0], p[1], p[2], p[3]}; };
  EXPECT_FALSE(IsNewerThanThisBuild(ThisBuildVersion()));
  for (int part = 0; part < 4; ++part) {
    SCOPED_TRACE(part);
    for (int change : {1, 10}) {  // 10 comes after 9, not before 2
      uint16_t later[4] = {own[0], own[1], own[2], own[3]};
      later[part] = static_cast<uint16_t>(later[part] + change);
      for (int rest = part + 1; rest < 4; ++rest) later[rest] = 0;  // whatever follows it
      EXPECT_TRUE(IsNewerThanThisBuild(version(later)));
    }
    if (own[part] == 0) continue;
    uint16_t earlier[4] = {own[0], own[1], own[2], own[3]};
    earlier[part] = static_cast<uint16_t>(earlier[part] - 1);
    for (int rest = part + 1; rest < 4; ++rest) earlier[rest] = 65535;
    EXPECT_FALSE(IsNewerThanThisBuild(version(earlier)));
  }
}

// The stand-in installations of the tests, made from this build's version (setup/CMakeLists.txt;
// 1.4.0.5 and 1.5.0.0 for 1.4.1.0): the older one comes before this build read in order and is
// not newer, even where a later number of it is the larger; the newer one is newer.
TEST(IsNewerThanThisBuild, TheTestsStandIns) {
  const FileVersion own = ThisBuildVersion();
  const FileVersion older = {OLDER_SETUP_VERSION_PARTS};
  const uint16_t olderParts[4] = {older.major, older.minor, older.build, older.revision};
  const uint16_t ownParts[4] = {own.major, own.minor, own.build, own.revision};
  EXPECT_FALSE(IsNewerThanThisBuild(older));
  EXPECT_TRUE(std::lexicographical_compare(olderParts, olderParts + 4, ownParts, ownParts + 4));
  EXPECT_TRUE(IsNewerThanThisBuild({NEWER_SETUP_VERSION_PARTS}));
}

// The old folding to a decimal took 1.41.0.0 for 1.4.1.0's 1.41 and 1.4.10.0 for less than
// 1.4.2.0: with this build's minor and build numbers side by side as the minor number, and with
// the build number nine more, a version is newer.
TEST(IsNewerThanThisBuild, WhatTheOldFoldingGotWrong) {
  const FileVersion own = ThisBuildVersion();
  if (own.minor * 10 + own.build > own.minor) {
    EXPECT_TRUE(IsNewerThanThisBuild(
        {own.major, static_cast<uint16_t>(own.minor * 10 + own.build), 0, 0}));
  }
  EXPECT_TRUE(IsNewerThanThisBuild({own.major, own.minor, static_cast<uint16_t>(own.build + 9), 0}));
}

}  // namespace
