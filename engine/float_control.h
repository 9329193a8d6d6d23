// Floating-point settings of the geometry that must compute the same numbers on every build:
// 53-bit precision on the x87 unit of the 32-bit build (the vector unit of the 64-bit build
// always has it) and single-precision values rounded to single precision. Conversions to
// integers are C++ casts, which truncate toward zero whatever the rounding mode is.
#pragma once

#include <cstdint>

#include "real/fpu.h"

typedef uint16_t FloatControlWord;

// Sets 53-bit precision and returns the previous control word for LeaveDoublePrecision.
inline FloatControlWord EnterDoublePrecision() {
#if defined(__i386__)
  FloatControlWord saved = X87ControlWord();
  SetX87ControlWord(static_cast<FloatControlWord>((saved & ~kX87PrecisionMask) | kX87DoublePrecision));
  return saved;
#else
  return 0;
#endif
}

inline void LeaveDoublePrecision(FloatControlWord saved) {
#if defined(__i386__)
  SetX87ControlWord(saved);
#else
  (void)saved;
#endif
}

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
