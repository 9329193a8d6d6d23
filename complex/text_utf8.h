// The suite's 8-bit texts (Windows-1252, as they are drawn) for those who read them as
// Unicode: assistive technology, through the accessible trees.
#pragma once

#include <string>

// The suite's 8-bit text (Windows-1252, as it is drawn) in UTF-8: "\xD7" becomes "×". Bytes
// that code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+FFFD.
std::string Utf8FromWindows1252(const char* text);
