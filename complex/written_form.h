// Whether a text is a complex value as the suite writes and reads it back faithfully, before
// the lenient reader (ParseComplex) turns it into a number: that reader takes any text, reading
// 'abc' as 0, '1,5' as 1 and 'pi' as j, so a reader of other programs' text checks here first.
#pragma once

// True for the whole of [begin, end) being one of:
//   a real number           '3', '-2.5', '+.5', '1e+006', '7.'
//   an imaginary one        'j', '-j', 'j4', '-j2.5e-003', and the postfix '4j', '-4j'
//   a real and an imaginary '3+j', '3-j4', '1e+010-j1e-007', and the postfix '3+4j'
// The unit is i or j in either case. A postfix coefficient has no exponent, since the reader
// would take the exponent's sign for the separator ('2e-3j' reads as 2-j3). Blanks, the digit
// -less 'inf' and 'nan', and anything else are refused. A written zero coefficient ('3+j0')
// passes: it is a number, which ParseComplexStrict then judges.
bool IsWrittenComplex(const char* begin, const char* end);
