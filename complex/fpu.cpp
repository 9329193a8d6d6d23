#include "complex/fpu.h"

#include <cstdint>

void UseDoublePrecision() {
#if defined(__i386__)
  uint16_t control = 0;
  __asm__ volatile("fnstcw %0" : "=m"(control));
  // Precision control, bits 8 and 9: 10b selects the 53-bit mantissa.
  control = static_cast<uint16_t>((control & ~0x0300u) | 0x0200u);
  __asm__ volatile("fldcw %0" : : "m"(control));
#endif
}
