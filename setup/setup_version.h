// The version test against an installed Setup: its four version numbers compared, as numbers
// and in order, with this build's (the project's version, shell/product.h).
#pragma once

#include <cstdint>

struct FileVersion {
  uint16_t major = 0;
  uint16_t minor = 0;
  uint16_t build = 0;
  uint16_t revision = 0;
};

// This build's version.
FileVersion ThisBuildVersion();

// Whether version comes after this build's: its first number that differs is the larger.
bool IsNewerThanThisBuild(const FileVersion& version);
