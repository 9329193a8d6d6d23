// Floating-point set-up for the process. On 32-bit x86 the x87 unit computes with 64-bit
// mantissas unless told otherwise; set to 53 bits, every operation rounds to double as the
// SSE2 code of the 64-bit build does, so both builds compute the same numbers. Elsewhere
// these do nothing.
//
// Where it is set: the Windows programs and test programs of the 32-bit build link the C
// runtime's 53-bit start-up (CRT_fp8.o, cmake/OrvelleBuild.cmake), which sets it before any
// constructor runs and again at the start of every thread the runtime starts; Linux programs
// (the x87 test build, orvelle) call UseDoublePrecision first thing in main.
#pragma once

#include <cstdint>

// The x87 control word's precision field (bits 8 and 9) and its 53-bit setting.
constexpr uint16_t kX87PrecisionMask = 0x0300;
constexpr uint16_t kX87DoublePrecision = 0x0200;

// The control word each 32-bit program starts its computing with: 53-bit precision, round to
// nearest, every exception masked (what the Windows C runtime's 53-bit start-up sets).
constexpr uint16_t kX87StartControlWord = 0x027F;

void UseDoublePrecision();

// The x87 unit's control word, read and set; on x86-64 too, where the unit is there (long
// double arithmetic uses it) though doubles go to the vector unit.
#if defined(__i386__) || defined(__x86_64__)
inline uint16_t X87ControlWord() {
  uint16_t control = 0;
  __asm__ volatile("fnstcw %0" : "=m"(control));
  return control;
}

inline void SetX87ControlWord(uint16_t control) { __asm__ volatile("fldcw %0" : : "m"(control)); }
#endif

// Sets 53-bit precision, the rest of the control word as it was, and returns the control word
// it found, for LeaveDoublePrecision (the engine's geometry brackets its arithmetic so, since
// a caller may have set another precision). Both do nothing but on 32-bit x86.
inline uint16_t EnterDoublePrecision() {
#if defined(__i386__)
  const uint16_t saved = X87ControlWord();
  SetX87ControlWord(static_cast<uint16_t>((saved & ~kX87PrecisionMask) | kX87DoublePrecision));
  return saved;
#else
  return 0;
#endif
}

inline void LeaveDoublePrecision(uint16_t saved) {
#if defined(__i386__)
  SetX87ControlWord(saved);
#else
  (void)saved;
#endif
}

// True when plain double arithmetic rounds to double: always, but on an x87 unit left at
// 64-bit (or 24-bit) precision.
inline bool HasDoublePrecision() {
#if defined(__i386__)
  return (X87ControlWord() & kX87PrecisionMask) == kX87DoublePrecision;
#else
  return true;
#endif
}

// Stops the program with a message naming the function: it was entered with the x87 unit at
// a precision other than 53 bits.
[[noreturn]] void PrecisionFault(const char* function);

// The guard at the entry of every function that counts on each operation rounding to double:
// the real functions (the rounding shift, the error-free sums and products), and the
// evaluator and the matrix solver, whose plain arithmetic gives the 64-bit build's bits only
// then. In the x87 test build (ORVELLE_CHECK_X87_PRECISION) a wrong precision stops the
// program there, instead of giving numbers that are wrong in their last bits, or worse.
// Nothing in the other builds.
#if defined(ORVELLE_CHECK_X87_PRECISION) && defined(__i386__)
#define EXPECT_DOUBLE_PRECISION() \
  do {                            \
    if (!HasDoublePrecision()) PrecisionFault(__func__); \
  } while (0)
#else
#define EXPECT_DOUBLE_PRECISION() \
  do {                            \
  } while (0)
#endif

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
