// Files and directories: creating a path's directories, the existence and write tests, and
// deleting a directory tree without following links.
#include "setup/file_ops.h"
#include "setup/setup_paths.h"
#include "setup/wide_strings.h"

namespace {

constexpr const char* kWriteTestFile = "test.tmp";
constexpr const wchar_t* kDirectoryAfterDelete = L"C:\\";

// The length limit of FileExists and ProbeWriteAccess.
bool UsablePath(const std::string& path) { return path.size() > 2; }

// A junction or symbolic link: removed as itself, never entered.
void RemoveLink(const std::wstring& path, DWORD attributes) {
  // A read-only attribute would make the deletion fail. The caller's attributes, read before this
  // reset, still tell a directory link from a file link.
  SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    RemoveDirectoryW(path.c_str());
  } else {
    DeleteFileW(path.c_str());
  }
}

// Deletes one entry of a directory being deleted; true when it is gone.
bool DeleteEntry(const std::string& directory, const WIN32_FIND_DATAW& entry) {
  std::string full = JoinPath(directory, Utf8FromWide(entry.cFileName).c_str());
  std::wstring wide = FileSystemPath(full);
  DWORD attributes = entry.dwFileAttributes;
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    RemoveLink(wide, attributes);
  } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    // Tried a second time when the first pass leaves something. No file name to keep is passed
    // down, so one of the same name in a subdirectory is deleted like the rest.
    if (!DeleteTree(full)) DeleteTree(full);
  } else {
    SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(wide.c_str());
  }
  // Judged by whether the entry is still there, not by the calls above, so one that something else
  // removed meanwhile also counts as gone.
  return GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES;
}

// Searches list these two names as well; following ".." would carry the deletion up into the
// parent.
bool IsDotEntry(const wchar_t* name) {
  return lstrcmpW(name, L".") == 0 || lstrcmpW(name, L"..") == 0;
}

}  // namespace

void CreatePathDirectories(const std::string& path) {
  // CreateDirectoryW makes one level at a time, so parents come first. "C:\a\b\test" is cut at 2,
  // 4 and 6, giving "C:", "C:\a" and "C:\a\b"; failures are ignored because existing levels fail
  // too.
  for (size_t i = 1; i < path.size(); ++i) {
    if (path[i] == '\\') CreateDirectoryW(FileSystemPath(path.substr(0, i)).c_str(), nullptr);
  }
}

bool FileExists(const std::string& path) {
  if (!UsablePath(path)) return false;
  // A directory counts as absent, since opening one would need FILE_FLAG_BACKUP_SEMANTICS.
  HANDLE file = CreateFileW(FileSystemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool ProbeWriteAccess(const std::string& directory) {
  if (!UsablePath(directory)) return false;
  std::wstring probe = FileSystemPath(JoinPath(directory, kWriteTestFile));
  HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  DeleteFileW(probe.c_str());
  return true;
}

bool DeleteTree(const std::string& directory, const char* keepUntilLast) {
  if (directory.empty()) return false;
  // A relative path would change its meaning once the current directory moves into it.
  std::wstring given = WideFromUtf8(directory);
  std::wstring wideFull = AskedText([&](wchar_t* buffer, DWORD capacity) {
    return GetFullPathNameW(given.c_str(), capacity, buffer, nullptr);
  });
  if (wideFull.empty()) return false;
  const std::string full = Utf8FromWide(wideFull);
  const std::wstring path = FileSystemPath(full);
  DWORD attributes = GetFileAttributesW(path.c_str());
  // The directory given may itself be a link. It is removed here, before the search, so that the
  // contents of its target are left alone.
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    RemoveLink(path, attributes);
    return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES;
  }
  SetCurrentDirectoryW(path.c_str());
  const std::wstring kept = keepUntilLast ? WideFromText(keepUntilLast) : L"";
  bool othersGone = true;
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW(FileSystemPath(JoinPath(full, "*.*")).c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      if (IsDotEntry(entry.cFileName)) continue;
      if (!kept.empty() && lstrcmpiW(entry.cFileName, kept.c_str()) == 0) continue;
      // DeleteEntry stands first so that it runs even after a failure; with the operands swapped,
      // && would skip the remaining entries.
      othersGone = DeleteEntry(full, entry) && othersGone;
    } while (FindNextFileW(find, &entry));
    FindClose(find);
  }
  // If Matrix.exe is in use, othersGone is false and the kept file stays; the directory is then
  // not empty, so RemoveDirectoryW fails and the result is false.
  if (!kept.empty() && othersGone) {
    std::wstring keptPath = FileSystemPath(JoinPath(full, keepUntilLast));
    SetFileAttributesW(keptPath.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(keptPath.c_str());
  }
  // Windows does not remove a directory that is a process's current one, so this one is left
  // first.
  SetCurrentDirectoryW(kDirectoryAfterDelete);
  return RemoveDirectoryW(path.c_str()) != 0;
}

std::vector<std::string> DirectoryEntries(const std::string& directory) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW(FileSystemPath(JoinPath(directory, "*")).c_str(), &entry);
  // A directory that is missing or cannot be read gives the same empty list as one with nothing in
  // it.
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!IsDotEntry(entry.cFileName)) names.push_back(Utf8FromWide(entry.cFileName));
  } while (FindNextFileW(find, &entry));
  FindClose(find);
  return names;
}
