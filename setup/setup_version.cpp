/*
 * Folds four version numbers into one double, so that a single comparison ranks two versions.
 */
#include "setup/setup_version.h"

double FoldVersion(const FileVersion& version) {
  double x = version.build / 10.0 + version.minor + version.revision / 100.0;
  while (x > 1) x /= 10;
  return version.major + x;
}

bool IsNewerThanThisBuild(const FileVersion& version) {
  return FoldVersion(version) > kNewerVersionThreshold;
}
