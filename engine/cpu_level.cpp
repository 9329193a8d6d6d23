// The processor capability level, read from the feature flags of the processor identification
// instruction rather than by executing probe instructions under a fault guard.
#include "engine/platform.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace {
constexpr int32_t kLevelPlain = 0;
constexpr int32_t kLevelSse2 = 2;
constexpr int32_t kLevelSse3 = 3;
constexpr int32_t kLevelSsse3 = 4;
}  // namespace

int32_t DetectCpuLevel() {
#if defined(__i386__) || defined(__x86_64__)
  unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
  // __get_cpuid also answers 0 on a processor without the identification instruction.
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return kLevelPlain;
  if ((edx & bit_SSE2) == 0) return kLevelPlain;
  if ((ecx & bit_SSE3) == 0) return kLevelSse2;
  return (ecx & bit_SSSE3) != 0 ? kLevelSsse3 : kLevelSse3;
#else
  return kLevelPlain;
#endif
}
