/*
 * Compares install paths as text, ignoring ASCII case and, in the layout test, the kind of
 * separator; directories are removed just through the caller's removeDirectory.
 */
#include "setup/erase_rules.h"

#include <cstring>
#include <string>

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
  if (!directory) return 0;
  std::string path = directory;
  int removed = 0;
  for (;;) {
    // For "C:\Tervane's Lab\Orvelle Math" the first cut leaves "C:\Tervane's Lab", which is
    // removed; the next leaves "C:", which has no maker word and ends the loop.
    size_t cut = path.rfind('\\');
    if (cut == std::string::npos) break;
    path.resize(cut);
    if (!ContainsMakerWord(path.c_str())) break;
    if (!removeDirectory(path.c_str(), context)) break;
    ++removed;
  }
  return removed;
}

bool IsDefaultLayoutInstallPath(const char* path) {
  if (!IsAbsolutePath(path)) return false;
  size_t length = std::strlen(path);
  while (length > 0 && IsSeparator(path[length - 1])) --length;
  size_t suffix = std::strlen(kInstallSubdirectory);
  // Equal lengths fail too: a separator must stand before the tail, and this keeps tail[-1] inside
  // the path.
  if (length <= suffix) return false;
  const char* tail = path + length - suffix;
  return IsSeparator(tail[-1]) && SameIgnoringCaseAndSeparators(tail, kInstallSubdirectory, suffix);
}
