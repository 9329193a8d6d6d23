/*
 * Cuts a full path at its last separator: "C:\Suite\Matrix.exe" gives "C:\Suite", which needs 9
 * bytes with its terminator.
 */
#include "shell/program_dir.h"

#include <cstring>

bool ProgramDirFromPath(const char* path, char* dir, size_t size) {
  if (size == 0) return false;
  dir[0] = '\0';
  const char* cut = std::strrchr(path, '\\');
  if (!cut) cut = std::strrchr(path, '/');
  if (!cut) return false;
  size_t length = static_cast<size_t>(cut - path);
  if (length >= size) return false;
  std::memcpy(dir, path, length);
  dir[length] = '\0';
  return true;
}
