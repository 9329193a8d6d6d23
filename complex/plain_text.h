// Bytes from files, pipes and the clipboard, before they are read as the suite's 8-bit text:
// Notepad starts UTF-8 with a byte-order mark, and saves "Unicode" as UTF-16, in which every
// character of plain text comes with a NUL byte.
#pragma once

#include <cstddef>

// The UTF-8 byte-order mark's length at the start of [begin, end): 3, or 0 without one.
size_t Utf8MarkLength(const char* begin, const char* end);

// Where a text, or the piece of it being checked, starts in the whole input.
struct TextPlace {
  size_t offset;  // bytes before it, from 0; a byte-order mark counts
  int line;       // its line, from 1
  bool start;     // it is the input's start (after any UTF-8 mark), looked at for UTF-16
};

// Checks that [begin, end) can be read as 8-bit text. False, with message (size bytes) naming
// the input as name, when the input is UTF-16 ("NAME is UTF-16 little-endian text; ..."): a
// byte-order mark at the start, or without one the NUL byte beside every character of the
// start's first characters; or when it holds a NUL byte at all ("NAME holds a NUL byte at
// offset N (line L); ..."). Lines end with CR, LF or CR LF.
bool CheckPlainText(const char* begin, const char* end, const char* name, TextPlace place,
                    char* message, size_t size);
