// Decimal text of doubles that is the same on every platform and C library: the "%g"
// conversion with a signed exponent of at least three digits, and the atof-style reading of
// the longest leading decimal number.
#pragma once

#include <cstddef>

// Spellings of the values that have no digits.
constexpr const char* kInfinityText = "inf";
constexpr const char* kNanText = "nan";

// Writes v as printf's "%.<precision>g" would, except that the exponent always has a sign and
// at least three digits ('1e+006'), infinities print as "inf"/"-inf" and every NaN as "nan".
// Returns the length the full text has; at most size - 1 bytes are written, then a terminator
// (nothing at all when size is 0).
size_t FormatDouble(double v, int precision, char* text, size_t size);

// Reads the longest leading decimal number of [begin, end): leading blanks, an optional sign,
// digits with an optional fraction, an optional exponent. Characters in `ignore` (may be null)
// are skipped wherever they stand, as though absent. No number gives 0; a value beyond the
// double range gives an infinity, one below it zero. found (may be null) tells whether there
// was a number at all, so that a written '0' can be told from no digits.
double ReadDecimal(const char* begin, const char* end, const char* ignore = nullptr,
                   bool* found = nullptr);
