// The directory of a program's own executable, from its full path.
#pragma once

#include <cstddef>

// Paths of the suite hold at most 259 characters and their terminator.
constexpr int kProgramPathSize = 260;

// Writes into dir (size bytes) the part of path before its last backslash, or before its last
// slash when it has no backslash. False, with dir empty, when path has neither or the part
// does not fit.
bool ProgramDirFromPath(const char* path, char* dir, size_t size);
