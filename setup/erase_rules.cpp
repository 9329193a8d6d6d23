/*
 * Recognises installation paths by their text and climbs from a deleted installation through its
 * parent directories. The climb leaves the removal itself to the caller's function and goes on
 * only while the remaining path contains a maker word.
 */
#include "setup/erase_rules.h"

#include <cstring>

#include "setup/setup_paths.h"
#include "shell/status_text.h"
#include "shell/text_case.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool SameIgnoringCaseAndSeparators(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    if (IsSeparator(a[i]) && IsSeparator(b[i])) continue;
    if (LowerAsciiChar(a[i]) != LowerAsciiChar(b[i])) return false;
  }
  return true;
}

}  // namespace

bool ContainsMakerWord(const char* path) {
  if (!path || !*path) return false;
  return FindSubstring(path, "tervane") || FindSubstring(path, "orvelle");
}

int RemoveMakerParents(const char* directory, RemoveDirectoryFunction removeDirectory,
                       void* context) {
  char path[kSetupPathSize];
  if (!directory || std::strlen(directory) >= sizeof path) return 0;
  std::strcpy(path, directory);
  int removed = 0;
  for (;;) {
    // The directory itself is cut off first: "C:\apps\orvelle\suite" offers "C:\apps\orvelle" for
    // removal, then stops at "C:\apps".
    char* cut = std::strrchr(path, '\\');
    if (!cut) break;
    *cut = '\0';
    if (!ContainsMakerWord(path)) break;
    // A parent still holding this directory cannot be empty, so climbing further is pointless.
    if (!removeDirectory(path, context)) break;
    ++removed;
  }
  return removed;
}

bool IsDefaultLayoutInstallPath(const char* path) {
  if (!IsAbsolutePath(path)) return false;
  size_t length = std::strlen(path);
  while (length > 0 && IsSeparator(path[length - 1])) --length;
  size_t suffix = std::strlen(kInstallSubdirectory);
  if (length <= suffix) return false;
  const char* tail = path + length - suffix;
  // The length check above guarantees a character before the tail. It must be a separator, so that
  // a longer name merely ending in the same letters does not match.
  return IsSeparator(tail[-1]) && SameIgnoringCaseAndSeparators(tail, kInstallSubdirectory, suffix);
}
