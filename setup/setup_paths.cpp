/*
 * Joins, trims and splits paths purely as text in buffers the caller supplies, without asking the
 * file system. JoinPathInto copies the base and leaves the joining to JoinPath; both report a
 * result that does not fit instead of cutting it.
 */
#include "setup/setup_paths.h"

#include <cstring>
#include <initializer_list>

#include "shell/program_dir.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

bool JoinPath(char* base, size_t size, const char* tail) {
  if (size == 0) return false;
  while (*tail == ' ' || IsSeparator(*tail)) ++tail;
  size_t baseLength = std::strlen(base);
  if (baseLength > 3 && IsSeparator(base[baseLength - 1])) --baseLength;
  size_t tailLength = std::strlen(tail);
  size_t separator = baseLength == 0 ? 0 : 1;
  // Equality fails as well, since the terminator needs a byte: "C:\Lab" and "x.chm" take 6 + 1 + 5
  // = 12 characters and need a size of 13.
  if (baseLength + separator + tailLength >= size) {
    base[0] = '\0';
    return false;
  }
  if (separator) base[baseLength] = '\\';
  std::memcpy(base + baseLength + separator, tail, tailLength + 1);
  return true;
}

bool JoinPathInto(char* out, size_t size, const char* base, const char* tail) {
  if (size == 0) return false;
  size_t baseLength = std::strlen(base);
  if (baseLength >= size) {
    out[0] = '\0';
    return false;
  }
  // memmove allows out and base to overlap.
  std::memmove(out, base, baseLength + 1);
  return JoinPath(out, size, tail);
}

void TrimBaseDirectory(char* base) {
  size_t length = std::strlen(base);
  for (char trimmed : {' ', '/', '\\'}) {
    while (length > 0 && base[length - 1] == trimmed) --length;
  }
  base[length] = '\0';
}

const char* LastPathComponent(const char* path) {
  const char* cut = std::strrchr(path, '\\');
  if (!cut) cut = std::strrchr(path, '/');
  return cut ? cut + 1 : path;
}

bool OwnDirectoryFromPath(const char* path, char* dir, size_t size) {
  return ProgramDirFromPath(path, dir, size);
}

bool IsAbsolutePath(const char* path) {
  if (!path) return false;
  if (IsSeparator(path[0]) && IsSeparator(path[1])) return path[2] != '\0';
  char drive = path[0];
  bool letter = (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
  // "C:x" is not absolute: without the separator it depends on the drive's current directory.
  return letter && path[1] == ':' && IsSeparator(path[2]);
}
