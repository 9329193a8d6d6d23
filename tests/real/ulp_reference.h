// The exact values of the real functions through MPFR, and the distance of a double result
// from them in units in the last place. Native builds only (MPFR is a host library).
#pragma once

#include <mpfr.h>

#include "tests/real/real_function_cases.h"

using MpfrUnary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using MpfrBinary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

// MPFR's function for a function named as in the C library ("exp", "pow"); null when there is
// none. Rows of UnaryFunctionCases and BinaryFunctionCases need one here.
MpfrUnary ReferenceUnary(const char* name);
MpfrBinary ReferenceBinary(const char* name);

// The correctly rounded double (round to nearest, even; subnormal results rounded as such).
double CorrectlyRounded(MpfrUnary f, double x);
double CorrectlyRounded(MpfrBinary f, double x, double y);

// How far result lies from the exact value, in ulps of the correctly rounded result: its
// spacing 2^(e-52) for a normal result in [2^e, 2^(e+1)), 2^-1074 in the subnormal range and
// at zero. When the exact value rounds to an infinity, only that infinity is right (0) and
// anything else infinitely far; when it rounds to a finite value, an infinite result stands
// for 2^1024 (one spacing beyond DBL_MAX). A NaN that should not be, or a missing NaN, is
// infinitely far; NaN for NaN is 0.
double UlpError(MpfrUnary f, double x, double result);
double UlpError(MpfrBinary f, double x, double y, double result);

// The largest error over count arguments of a range's stream (see StreamFor), with the
// arguments and the result where it occurred. The function's row needs a reference above.
struct RangeAccuracy {
  double maxError = 0.0;
  double x = 0.0;
  double y = 0.0;
  double result = 0.0;
};
RangeAccuracy MeasureAccuracy(const UnaryFunctionCase& c, const ArgumentRange& range, int count);
RangeAccuracy MeasureAccuracy(const BinaryFunctionCase& c, const RangePair& pair, int count);
