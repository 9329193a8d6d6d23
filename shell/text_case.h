// ASCII letter case, as the shell compares texts: other bytes (Windows-1252 letters above 127)
// are left alone.
#pragma once

#include <cstddef>

char LowerAsciiChar(char c);
void LowerAscii(char* text);
void UpperAscii(char* text);
// Compares at most count characters ignoring ASCII case; 0 when they match.
int CompareIgnoringCase(const char* a, const char* b, size_t count);
