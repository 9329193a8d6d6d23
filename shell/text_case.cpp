/*
 * Changes and compares letter case by ASCII ranges alone, independent of the locale.
 */
#include "shell/text_case.h"

char LowerAsciiChar(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

void LowerAscii(char* text) {
  for (; *text; ++text) *text = LowerAsciiChar(*text);
}

void UpperAscii(char* text) {
  for (; *text; ++text) {
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
  }
}

int CompareIgnoringCase(const char* a, const char* b, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    // Unsigned, so that bytes above 127 sort after the ASCII ones.
    unsigned char x = static_cast<unsigned char>(LowerAsciiChar(a[i]));
    unsigned char y = static_cast<unsigned char>(LowerAsciiChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
    // Both texts end here; going on would read past their terminators.
    if (x == 0) return 0;
  }
  return 0;
}
