/*
 * Handles paths as plain byte strings and never asks the file system whether they exist.
 * IsSeparator lets both slash kinds count as separators, and OwnDirectoryFromPath takes its cut
 * from LastPathComponent, so the two agree on where the name begins.
 */
#include "setup/setup_paths.h"

#include <cstring>
#include <initializer_list>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::string JoinPath(const std::string& base, const char* tail) {
  while (*tail == ' ' || IsSeparator(*tail)) ++tail;
  size_t baseLength = base.size();
  if (baseLength > 3 && IsSeparator(base[baseLength - 1])) --baseLength;
  if (baseLength == 0) return tail;
  std::string joined(base, 0, baseLength);
  joined += '\\';
  joined += tail;
  return joined;
}

void TrimBaseDirectory(std::string& base) {
  size_t length = base.size();
  // The order matters: spaces hidden behind a separator are not reached again, since the space run
  // is over by then.
  for (char trimmed : {' ', '/', '\\'}) {
    while (length > 0 && base[length - 1] == trimmed) --length;
  }
  base.resize(length);
}

const char* LastPathComponent(const char* path) {
  // A backslash wins even when a slash comes later: "C:\a/b" gives "a/b", not "b".
  const char* cut = std::strrchr(path, '\\');
  if (!cut) cut = std::strrchr(path, '/');
  return cut ? cut + 1 : path;
}

bool OwnDirectoryFromPath(const std::string& path, std::string& dir) {
  const char* name = LastPathComponent(path.c_str());
  if (name == path.c_str()) {
    dir.clear();
    return false;
  }
  dir.assign(path.c_str(), name - 1);  // without the separator before the name
  return true;
}

bool IsAbsolutePath(const char* path) {
  if (!path) return false;
  // path[1] is read only after path[0] proved to be a separator, so an empty string is never read
  // past its end. "\\" alone is refused, as nothing follows it.
  if (IsSeparator(path[0]) && IsSeparator(path[1])) return path[2] != '\0';
  char drive = path[0];
  bool letter = (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
  return letter && path[1] == ':' && IsSeparator(path[2]);
}
