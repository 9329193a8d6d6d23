// Files and directories: creating a path's directories, the existence and write tests, and
// deleting a directory tree. Paths are UTF-8 of any length (setup/setup_paths.h).
#pragma once

#include <string>
#include <vector>

// Creates the directory named by the text before each backslash of path, ignoring failures:
// "C:\a\b\test" creates "C:\a" and "C:\a\b", not "test".
void CreatePathDirectories(const std::string& path);

// Whether path (3 characters or more) names a file that can be opened for reading with read
// sharing; a file held open without read sharing counts as absent.
bool FileExists(const std::string& path);

// Whether "test.tmp" can be created (unshared, replacing) and deleted in directory.
bool ProbeWriteAccess(const std::string& directory);

// Deletes everything in directory and then the directory itself (read-only files too); true
// when the directory itself is gone. Links (junctions, symbolic links) are removed as links,
// never followed. The process's current directory is "C:\" afterwards. With keepUntilLast,
// that file directly in directory is deleted only once everything else is gone: an
// installation that cannot be removed whole keeps its Setup.exe, which can try again.
bool DeleteTree(const std::string& directory, const char* keepUntilLast = nullptr);

// The names directly in directory that are still there ("." and ".." left out).
std::vector<std::string> DirectoryEntries(const std::string& directory);
