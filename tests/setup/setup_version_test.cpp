#include "setup/setup_version.h"

#include <gtest/gtest.h>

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

// The stand-in installations of the tests: 1.4.0.5 is older than this build, 1.5.0.0 newer,
// and 1.41.0.0, which the old folding took for this build's 1.41, newer too.
TEST(IsNewerThanThisBuild, TheTestsStandIns) {
  EXPECT_FALSE(IsNewerThanThisBuild({1, 4, 0, 5}));
  EXPECT_TRUE(IsNewerThanThisBuild({1, 5, 0, 0}));
  EXPECT_TRUE(IsNewerThanThisBuild({1, 41, 0, 0}));
  EXPECT_TRUE(IsNewerThanThisBuild({1, 4, 10, 0}));
}

}  // namespace
