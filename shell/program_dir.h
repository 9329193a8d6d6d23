// The directory of a program's own executable, from its full path.
#pragma once

#include <cstddef>
#include <string>

// Paths of the suite hold at most 259 characters and their terminator.
constexpr int kProgramPathSize = 260;

// Where the last component of path starts: after its last backslash, or after its last slash
// when it has no backslash; 0 when it has neither. Paths are scanned as UTF-16, in which
// neither separator is ever part of another character: in a double-byte code page such as
// Shift-JIS the second byte of a character may be 0x5C, the backslash.
size_t FileNameStart(const std::wstring& path);

// Writes into dir the part of path before that separator. False, with dir empty, when path
// has neither separator.
bool ProgramDirFromPath(const std::wstring& path, std::wstring& dir);
