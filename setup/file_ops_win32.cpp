// Files and directories: creating a path's directories, the existence and write tests, and
// deleting a directory tree without following links.
#include <cstring>

#include "setup/install_ops.h"
#include "setup/setup_paths.h"

namespace {

constexpr size_t kDirectoriesPathSize = 512;
constexpr const char* kWriteTestFile = "test.tmp";
constexpr const char* kDirectoryAfterDelete = "C:\\";

// The length limits of FileExists and ProbeWriteAccess.
bool UsablePath(const char* path) {
  if (!path) return false;
  size_t length = std::strlen(path);
  // The upper bound leaves room for the terminator when ProbeWriteAccess copies the path into its
  // own buffer.
  return length > 2 && length < kSetupPathSize;
}

// A junction or symbolic link: removed as itself, never entered.
void RemoveLink(const char* path, DWORD attributes) {
  // A read-only attribute would make either deletion below fail.
  SetFileAttributesA(path, FILE_ATTRIBUTE_NORMAL);
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    RemoveDirectoryA(path);
  } else {
    DeleteFileA(path);
  }
}

void DeleteEntry(const char* directory, const WIN32_FIND_DATAA& entry) {
  char full[kSetupPathSize];
  std::strcpy(full, directory);
  // An entry whose path cannot be joined stays, and DeleteTree's final RemoveDirectoryA then fails
  // on the non-empty directory.
  if (!JoinPath(full, sizeof full, entry.cFileName)) return;
  DWORD attributes = entry.dwFileAttributes;
  // Tested before the directory bit, which a junction carries too, so that a link goes straight to
  // RemoveLink.
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    RemoveLink(full, attributes);
  } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    // A subtree that fails gets one more full pass; the second result can be dropped, since a
    // remaining subdirectory makes the parent's removal fail anyway.
    if (!DeleteTree(full)) DeleteTree(full);
  } else {
    SetFileAttributesA(full, FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(full);
  }
}

// Skipping ".." keeps the recursion from climbing into the parent directory and erasing its
// contents.
bool IsDotEntry(const char* name) {
  return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

}  // namespace

void CreatePathDirectories(const char* path) {
  if (!path) return;
  size_t length = std::strlen(path);
  if (length >= kDirectoriesPathSize) return;
  char prefix[kDirectoriesPathSize];
  for (size_t i = 0; i < length; ++i) {
    if (path[i] != '\\') continue;
    std::memcpy(prefix, path, i);
    prefix[i] = '\0';
    // A leading backslash gives an empty prefix and is skipped; for "C:\a\test" the calls are
    // "C:", whose failure is ignored, and "C:\a".
    if (i > 0) CreateDirectoryA(prefix, nullptr);
  }
}

bool FileExists(const char* path) {
  if (!UsablePath(path)) return false;
  // Without backup semantics CreateFileA cannot open a directory, so a directory counts as absent.
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

bool ProbeWriteAccess(const char* directory) {
  if (!UsablePath(directory)) return false;
  char probe[kSetupPathSize];
  std::strcpy(probe, directory);
  if (!JoinPath(probe, sizeof probe, kWriteTestFile)) return false;
  HANDLE file = CreateFileA(probe, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // The probe was opened unshared, so its handle must be closed before DeleteFileA can succeed.
  CloseHandle(file);
  DeleteFileA(probe);
  return true;
}

bool DeleteTree(const char* directory) {
  if (!directory || !*directory) return false;
  // A relative path would change its meaning once the current directory moves into it.
  char full[kSetupPathSize];
  DWORD length = GetFullPathNameA(directory, sizeof full, full, nullptr);
  // When the buffer is too short, GetFullPathNameA returns the size it needs, so a result of
  // sizeof full or more means there is no usable path.
  if (length == 0 || length >= sizeof full) return false;
  DWORD attributes = GetFileAttributesA(full);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    RemoveLink(full, attributes);
    return GetFileAttributesA(full) == INVALID_FILE_ATTRIBUTES;
  }
  SetCurrentDirectoryA(full);
  char pattern[kSetupPathSize];
  std::strcpy(pattern, full);
  if (JoinPath(pattern, sizeof pattern, "*.*")) {
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA(pattern, &entry);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        if (!IsDotEntry(entry.cFileName)) DeleteEntry(full, entry);
      } while (FindNextFileA(find, &entry));
      FindClose(find);
    }
  }
  // Windows refuses to remove a directory that is a process's current one, so it is left first.
  SetCurrentDirectoryA(kDirectoryAfterDelete);
  return RemoveDirectoryA(full) != 0;
}
