// Whether a text is a complex value as the suite writes and reads it back faithfully, before
// the lenient reader (ParseComplex) turns it into a number: that reader takes any text, reading
// 'abc' as 0, '1,5' as 1 and 'pi' as j, so a reader of other programs' text checks here first.
#pragma once

#include <cstddef>

#include "complex/complex.h"

// True for the whole of [begin, end) being one of:
//   a real number           '3', '-2.5', '+.5', '1e+006', '7.'
//   an imaginary one        'j', '-j', 'j4', '-j2.5e-003', and the postfix '4j', '-4j'
//   a real and an imaginary '3+j', '3-j4', '1e+010-j1e-007', and the postfix '3+4j'
// The unit is i or j in either case. A postfix coefficient has no exponent, since the reader
// would take the exponent's sign for the separator ('2e-3j' reads as 2-j3). Blanks, the digit
// -less 'inf' and 'nan', and anything else are refused. A written zero coefficient ('3+j0')
// passes: it is a number, which ParseComplexStrict then judges.
bool IsWrittenComplex(const char* begin, const char* end);

// How a value of other programs' text reads, in the order the checks are made.
enum class WrittenReading {
  kRead,             // the value is read
  kNotWritten,       // not a complex number as the suite writes one (IsWrittenComplex)
  kTooLarge,         // a part beyond the largest double: it would read as infinite
  kTooSmall,         // a part written nonzero, nearer zero than the smallest double: it would
                     // read as 0 (a written zero such as '0e-400' is a zero, and subnormal
                     // values are read)
  kZeroCoefficient,  // an imaginary coefficient written as zero ('3+j0'), which typing reads
                     // as 1 (ParseComplexStrict)
};

struct WrittenOutcome {
  WrittenReading reading;
  bool imaginaryPart;  // for kTooLarge and kTooSmall: the part out of range is the imaginary one
};

// Reads the zero-terminated text as a value written by another program: the written forms of
// IsWrittenComplex, each part within the range of doubles, and no written zero coefficient.
// For kRead, out holds the value that typing the text gives (ParseComplex); otherwise out is
// unchanged.
WrittenOutcome ReadWrittenComplex(const char* text, Complex& out);

// Writes why text was refused (outcome not kRead), as the rest of a sentence that starts "the
// value 'TEXT' ": "is not a complex number as PROGRAM writes one, such as 3, ...". program
// names the suite's program whose typing reads the text ("Matrix"). Cut to size bytes, always
// terminated.
void DescribeWrittenRefusal(const char* text, WrittenOutcome outcome, const char* program,
                            char* message, size_t size);
