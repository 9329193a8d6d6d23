// The fault guard: each guarded step runs inside an exception-handling frame of its own
// (exception_frame_win32.cpp). Its handler sees an exception only when no handler inside the
// step took it, so exceptions that system components raise and handle themselves never reach
// it. It keeps the record, leaves the step, and the guard repairs what a fault can leave
// broken (the floating-point unit, the stack's guard page) before it reports the fault.
#include "shell/fault_guard.h"

#include <cstdint>
#include <cstring>

#include "real/fpu.h"
#include "shell/exception_frame.h"
#include "shell/fault_report.h"

EXCEPTION_RECORD lastException;

namespace {

constexpr DWORD kStackOverflowCode = 0xC00000FD;

// Room that the system keeps below an overflowing stack for the overflow's own handling: the
// exception dispatch, the guard's handler and the unwind back to the guard.
constexpr ULONG kStackOverflowRoom = 64 * 1024;

struct FloatingPointState {
  uint16_t control;
#if defined(__x86_64__)
  uint32_t sseControl;
#endif
};

FloatingPointState SaveFloatingPoint() {
  FloatingPointState state;
  state.control = X87ControlWord();
#if defined(__x86_64__)
  __asm__ volatile("stmxcsr %0" : "=m"(state.sseControl));
#endif
  return state;
}

// A fault in the middle of x87 arithmetic leaves values on the register stack, which would
// overflow it in later calculations: empty it and put back the precision and exception masks.
void RestoreFloatingPoint(const FloatingPointState& state) {
  __asm__ volatile("fninit");
  SetX87ControlWord(state.control);
#if defined(__x86_64__)
  __asm__ volatile("ldmxcsr %0" : : "m"(state.sseControl));
#endif
}

uintptr_t PageSize() {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  return system.dwPageSize;
}

// The lowest usable page of the calling thread's stack and the stack's lowest address.
bool FindStackBottom(uintptr_t* lowestUsable, uintptr_t* stackEnd, bool* guarded) {
  const uintptr_t current = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  MEMORY_BASIC_INFORMATION region;
  if (!VirtualQuery(reinterpret_cast<void*>(current), &region, sizeof region)) return false;
  *stackEnd = reinterpret_cast<uintptr_t>(region.AllocationBase);
  for (uintptr_t address = *stackEnd; address < current;) {
    if (!VirtualQuery(reinterpret_cast<void*>(address), &region, sizeof region)) return false;
    if (region.State == MEM_COMMIT && region.Protect != PAGE_NOACCESS) {
      *lowestUsable = address;
      *guarded = (region.Protect & PAGE_GUARD) != 0;
      return true;
    }
    address = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize;
  }
  return false;
}

// Puts a guard page at the low end of the stack's usable pages, at least the overflow room
// above the stack's end, unless one is there already. After an overflow the system has used
// its guard page up: without a new one the next overflow would run into the end of the stack
// and end the process unreported. Also run once before the first step, where it gives the
// first overflow the same room.
void ArmStackGuard() {
  const uintptr_t page = PageSize();
  uintptr_t lowestUsable = 0;
  uintptr_t stackEnd = 0;
  bool guarded = false;
  if (!FindStackBottom(&lowestUsable, &stackEnd, &guarded)) return;
  const uintptr_t lowestGuard = stackEnd + 2 * page + kStackOverflowRoom;
  if (lowestUsable >= lowestGuard && guarded) return;
  const uintptr_t guardPage = lowestUsable > lowestGuard ? lowestUsable : lowestGuard;
  const uintptr_t current = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  if (guardPage + 2 * page > current) return;  // too deep in the stack to leave room
  MEMORY_BASIC_INFORMATION region;
  if (VirtualQuery(reinterpret_cast<void*>(guardPage), &region, sizeof region) &&
      region.State == MEM_COMMIT && (region.Protect & PAGE_GUARD)) {
    return;
  }
  void* at = reinterpret_cast<void*>(guardPage);
  DWORD previous;
  if (VirtualAlloc(at, page, MEM_COMMIT, PAGE_READWRITE)) {
    VirtualProtect(at, page, PAGE_READWRITE | PAGE_GUARD, &previous);
  }
}

// Asks the system to keep room for the handling of a stack overflow on this thread (looked up
// by name: older systems have no such setting) and arms the stack's guard page accordingly.
void PrepareThreadForFaults() {
  static thread_local bool prepared = false;
  if (prepared) return;
  prepared = true;
  typedef BOOL(WINAPI * SetGuarantee)(PULONG);
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  SetGuarantee setGuarantee =
      kernel ? reinterpret_cast<SetGuarantee>(reinterpret_cast<void*>(
                   GetProcAddress(kernel, "SetThreadStackGuarantee")))
             : nullptr;
  if (setGuarantee) {
    ULONG room = kStackOverflowRoom;
    setGuarantee(&room);
  }
  ArmStackGuard();
}

extern "C" EXCEPTION_DISPOSITION GuardHandler(EXCEPTION_RECORD* record, void* establisherFrame,
                                              CONTEXT* context, void* dispatcherContext) {
  EXCEPTION_POINTERS information = {record, context};
  if (CaptureException(&information) != EXCEPTION_EXECUTE_HANDLER) {
    return ExceptionContinueSearch;
  }
  LeaveExceptionFrame(record, establisherFrame, dispatcherContext);
}

}  // namespace

LONG CaptureException(EXCEPTION_POINTERS* information) {
  std::memcpy(&lastException, information->ExceptionRecord, sizeof lastException);
  return EXCEPTION_EXECUTE_HANDLER;
}

int RunFaultGuarded(GuardedStep step, void* context, HWND mainWindow) {
  PrepareThreadForFaults();
  const FloatingPointState floatingPoint = SaveFloatingPoint();
  if (CallInExceptionFrame(step, context, GuardHandler)) return 1;
  RestoreFloatingPoint(floatingPoint);
  if (lastException.ExceptionCode == kStackOverflowCode) ArmStackGuard();
  ReportFault(mainWindow);
  return 0;
}
