// Texts as other programs save them, for the tests of the readers that must refuse them.
#pragma once

#include <string>

// The ASCII text in UTF-16, with its byte-order mark when asked.
inline std::string Utf16Text(const std::string& ascii, bool bigEndian, bool mark) {
  std::string bytes;
  if (mark) bytes += bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char c : ascii) {
    bytes += bigEndian ? '\0' : c;
    bytes += bigEndian ? c : '\0';
  }
  return bytes;
}
