/*
 * Answers whether a caller's memory range can be read or written by looking up its page protection
 * instead of touching it. Both public functions pass their own set of acceptable protections to
 * one shared walk over the regions.
 */
#include "shell/memory_probe.h"

#include <windows.h>

namespace {

constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                           PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD kWritable =
    PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

// Asks the memory manager about every region the range touches; guard pages count as not
// accessible, since touching one changes it.
bool RangeHasProtection(const void* address, size_t size, DWORD wanted) {
  if (!address || size == 0) return false;
  const char* at = static_cast<const char*>(address);
  const char* end = at + size;
  // A range whose end wraps past the top of the address space is refused.
  if (end < at) return false;
  while (at < end) {
    MEMORY_BASIC_INFORMATION region;
    if (VirtualQuery(at, &region, sizeof region) == 0) return false;
    if (region.State != MEM_COMMIT || (region.Protect & (PAGE_GUARD | PAGE_NOACCESS)) ||
        !(region.Protect & wanted)) {
      return false;
    }
    // Continues at the next region: 0x20 bytes from 0x1FF0, in a region ending at 0x2000, need a
    // second query there.
    at = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
  }
  return true;
}

}  // namespace

bool CanReadMemory(const void* address, size_t size) {
  return RangeHasProtection(address, size, kReadable);
}

bool CanWriteMemory(void* address, size_t size) {
  return RangeHasProtection(address, size, kWritable);
}
