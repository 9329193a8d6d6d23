// The version test against an installed Setup: its four version numbers folded to one
// decimal and compared with this build's 1.4.1.0 (which folds to 1.41).
#pragma once

#include <cstdint>

struct FileVersion {
  uint16_t major = 0;
  uint16_t minor = 0;
  uint16_t build = 0;
  uint16_t revision = 0;
};

// Anything that folds above this counts as newer than this build.
constexpr double kNewerVersionThreshold = 1.41005;

// major + x, where x = build / 10 + minor + revision / 100, divided by 10 while above 1:
// 1.4.1.0 gives 1.41, 1.4.0.5 gives 1.405, 1.41.0.0 gives 1.41, 1.5.0.0 gives 1.5.
double FoldVersion(const FileVersion& version);

// Whether the version folds above kNewerVersionThreshold.
bool IsNewerThanThisBuild(const FileVersion& version);
