// The text forms of Complex values: engineering style with the unit j in front of its
// coefficient ('3+j4', '-j2', '3+j'), and the reader for typed values and number tokens.
#pragma once

#include "complex/complex.h"

// Callers provide this many bytes for a formatted value, terminator included.
constexpr int kComplexTextSize = 64;

// Six significant digits; a part negligible beside the other is not written. Always 1.
int FormatComplex(const Complex& z, char* text);
// Three significant digits, for Matrix's element grids. Always 1.
int FormatComplexShort(const Complex& z, char* text);
// Reads 'a+jb' forms and their variants, letters in any case. Always 1.
int ParseComplex(const char* text, Complex& out);
// The same reader over the characters [begin, end), which need no terminator.
int ParseComplexRange(const char* begin, const char* end, Complex& out);
// The reader for values that other programs write, which print a zero imaginary part as
// '+j0' or '0j': ParseComplex takes such a written zero as 1 ('3+j0' is 3+j), so here it is
// refused instead. False, with out unchanged, for a written zero coefficient; otherwise as
// ParseComplex.
bool ParseComplexStrict(const char* text, Complex& out);
