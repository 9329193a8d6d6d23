// Floating-point set-up for the process, called once at start-up by every program and test
// runner. On 32-bit x86 the x87 unit computes with 64-bit mantissas by default; setting its
// precision control to 53 bits makes every operation round to double as the SSE2 code of the
// 64-bit build does, so both builds compute the same numbers. Elsewhere it does nothing.
#pragma once

void UseDoublePrecision();

// The value as a double in memory holds it. The x87 unit keeps results in registers with a
// wider exponent range than a double has, and the C library's functions return theirs with a
// wider mantissa too, so a result used again before it is stored can give what the 64-bit
// build never gives: a product that underflows to zero there stays tiny here, a sum that
// overflows stays finite, and whether it happens depends on how the compiler used its
// registers. Results that go on into further arithmetic pass through StoredDouble, which
// stores them (one rounding to double); elsewhere it does nothing. Only a result in the
// subnormal range can still differ: it is rounded twice here, once on the 64-bit build.
inline double StoredDouble(double v) {
#if defined(__i386__) && !defined(__SSE2_MATH__)
  __asm__("" : "+m"(v));
#endif
  return v;
}
