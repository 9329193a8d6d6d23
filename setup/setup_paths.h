// Setup's path rules: joining, the trims of the chosen base directory, the last component and
// the own directory. Setup keeps every path as UTF-8 text of any length and hands it to
// Windows as UTF-16 (setup/wide_strings.h): in UTF-8 a backslash or slash byte is always that
// character, never part of another, so these rules scan bytes safely whatever the user's
// language.
#pragma once

#include <string>

// The installation directory below the base directory the user chooses.
constexpr const char* kInstallSubdirectory = "Tervane's Lab\\Orvelle Math";

// The installed copy of Setup, in the installation directory: the removal's way in.
constexpr const char* kInstalledSetupFile = "Setup.exe";

// base and tail joined: the leading spaces, slashes and backslashes of tail are skipped; one
// trailing slash or backslash of a base longer than 3 characters is dropped (a drive root
// such as "C:\" keeps its own); then base and tail are joined with one backslash, or the
// result is tail when base is empty.
std::string JoinPath(const std::string& base, const char* tail);

// Removes from the end of a chosen base directory every space, then every slash, then every
// backslash, each run once and completely ("D:\x\ " loses both; "D:\x \" keeps the space).
void TrimBaseDirectory(std::string& base);

// The part of path after its last backslash, or after its last slash when it has no
// backslash; the whole path when it has neither.
const char* LastPathComponent(const char* path);

// Writes into dir the part of path before its last backslash (else its last slash). False,
// with dir empty, when the path has no separator.
bool OwnDirectoryFromPath(const std::string& path, std::string& dir);

// Whether path is absolute: a drive letter, a colon and a separator, or a UNC name.
bool IsAbsolutePath(const char* path);
