/*
 * Compares version numbers part by part, with this build's numbers taken from shell/product.h.
 */
#include "setup/setup_version.h"

#include "shell/product.h"

FileVersion ThisBuildVersion() {
  return {kFileVersionParts[0], kFileVersionParts[1], kFileVersionParts[2], kFileVersionParts[3]};
}

bool IsNewerThanThisBuild(const FileVersion& version) {
  const FileVersion own = ThisBuildVersion();
  const uint16_t theirs[] = {version.major, version.minor, version.build, version.revision};
  const uint16_t ours[] = {own.major, own.minor, own.build, own.revision};
  for (int part = 0; part < 4; ++part) {
    if (theirs[part] != ours[part]) return theirs[part] > ours[part];
  }
  // An equal version is not newer.
  return false;
}
