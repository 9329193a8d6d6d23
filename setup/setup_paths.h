// Setup's path rules: joining, the trims of the chosen base directory, the last component and
// the own directory. Every path holds at most 259 characters and its terminator.
#pragma once

#include <cstddef>

constexpr size_t kSetupPathSize = 260;

// The installation directory below the base directory the user chooses.
constexpr const char* kInstallSubdirectory = "Tervane's Lab\\Orvelle Math";

// Appends tail to base (a buffer of size bytes) in place: the leading spaces, slashes and
// backslashes of tail are skipped; one trailing slash or backslash of a base longer than 3
// characters is dropped (a drive root such as "C:\" keeps its own); then base and tail are
// joined with one backslash, or base becomes tail when it is empty. When the result would not
// fit, base becomes empty and the result is false: a cut path could name another file.
bool JoinPath(char* base, size_t size, const char* tail);

// JoinPath into out (size bytes) of a copy of base: out = base joined with tail. False, with
// out empty, when the base or the result does not fit.
bool JoinPathInto(char* out, size_t size, const char* base, const char* tail);

// Removes from the end of a chosen base directory every space, then every slash, then every
// backslash, each run once and completely ("D:\x\ " loses both; "D:\x \" keeps the space).
void TrimBaseDirectory(char* base);

// The part of path after its last backslash, or after its last slash when it has no
// backslash; the whole path when it has neither.
const char* LastPathComponent(const char* path);

// Writes into dir the part of path before its last backslash (else its last slash). False,
// with dir empty, when the path has no separator or the part does not fit.
bool OwnDirectoryFromPath(const char* path, char* dir, size_t size);

// Whether path is absolute: a drive letter, a colon and a separator, or a UNC name.
bool IsAbsolutePath(const char* path);
