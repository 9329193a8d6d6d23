/*
 * Splits a path at its last separator; one at index 0 gives an empty directory and still counts as
 * success.
 */
#include "shell/program_dir.h"

size_t FileNameStart(const std::wstring& path) {
  size_t cut = path.rfind(L'\\');
  if (cut == std::wstring::npos) cut = path.rfind(L'/');
  return cut == std::wstring::npos ? 0 : cut + 1;
}

bool ProgramDirFromPath(const std::wstring& path, std::wstring& dir) {
  size_t start = FileNameStart(path);
  if (start == 0) {
    dir.clear();
    return false;
  }
  dir.assign(path, 0, start - 1);
  return true;
}
