// Floating-point settings of the geometry that must compute the same numbers on every build:
// 53-bit precision on the x87 unit of the 32-bit build (the vector unit of the 64-bit build
// always has it) and single-precision values rounded to single precision. Conversions to
// integers are C++ casts, which truncate toward zero whatever the rounding mode is.
#pragma once

#include <cstdint>

#include "real/fpu.h"

// 53-bit precision around the geometry: EnterDoublePrecision and LeaveDoublePrecision
// (real/fpu.h).

// A value rounded to single precision. The x87 unit keeps wider values in its registers, so the
// 32-bit build stores through memory.
inline float ToSingle(double v) {
#if defined(__i386__) && !defined(__SSE2_MATH__)
  volatile float stored = static_cast<float>(v);
  return stored;
#else
  return static_cast<float>(v);
#endif
}
