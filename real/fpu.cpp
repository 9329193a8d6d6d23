/*
 * Sets the precision for the calling thread, and reports and aborts when a check finds it wrong.
 */
#include "real/fpu.h"

#include <cstdio>
#include <cstdlib>

// The previous control word is dropped, so this call cannot be undone.
void UseDoublePrecision() { EnterDoublePrecision(); }

void PrecisionFault(const char* function) {
#if defined(__i386__)
  std::fprintf(stderr, "%s: the x87 unit is not at 53-bit precision (control word 0x%04x)\n",
               function, static_cast<unsigned>(X87ControlWord()));
#else
  std::fprintf(stderr, "%s: the x87 unit is not at 53-bit precision\n", function);
#endif
  std::abort();
}
