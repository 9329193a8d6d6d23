// The fault guard without compiler-supported structured exception handling: a vectored
// exception handler records the exception and redirects the faulting thread to a recovery
// routine, which jumps back to the state saved before the guarded step began.
#include "shell/fault_guard.h"

#include <csetjmp>
#include <cstring>

#include "shell/fault_report.h"

EXCEPTION_RECORD lastException;

namespace {

struct GuardFrame {
  jmp_buf resume;
  GuardFrame* outer;
  DWORD threadId;
  bool recovering;
};

// Only the user-interface thread guards its steps; the frame names its thread so that an
// exception on any other thread is left to that thread's own handlers.
GuardFrame* volatile innermostGuard = nullptr;
PVOID guardHandler = nullptr;

// Exceptions that are the system's or the language's own signalling, raised and handled by the
// code that raises them (debugger output, thread naming, C++ unwinding). A frame-based guard
// never saw them because the inner handler took them first; a vectored one must let them pass.
bool IsSignallingException(DWORD code) {
  switch (code) {
    case 0x40010006:  // DBG_PRINTEXCEPTION_C
    case 0x4001000A:  // DBG_PRINTEXCEPTION_WIDE_C
    case 0x406D1388:  // thread naming
    case 0x20474343:  // C++ throw (GCC)
    case 0x21474343:  // C++ unwind (GCC)
    case 0x22474343:  // C++ forced unwind (GCC)
      return true;
    default:
      return false;
  }
}

}  // namespace

// Entered in place of the faulting instruction, on the faulting thread's stack, once the
// system has finished dispatching the exception. The entry stub pushes the faulting address as
// a return address, so the routine looks called from where the fault happened.
extern "C" __attribute__((noreturn, used, force_align_arg_pointer)) void OrvelleFaultRecovery() {
  GuardFrame* frame = innermostGuard;
  longjmp(frame->resume, 1);
}

#if defined(__x86_64__)
__asm__(
    ".text\n"
    ".globl OrvelleFaultRecoveryEntry\n"
    "OrvelleFaultRecoveryEntry:\n"
    "  pushq %rcx\n"
    "  jmp OrvelleFaultRecovery\n");
#elif defined(__i386__)
__asm__(
    ".text\n"
    ".globl _OrvelleFaultRecoveryEntry\n"
    "_OrvelleFaultRecoveryEntry:\n"
    "  pushl %ecx\n"
    "  jmp _OrvelleFaultRecovery\n");
#else
#error "the fault guard supports x86 and x86_64"
#endif

extern "C" void OrvelleFaultRecoveryEntry();

namespace {

LONG CALLBACK GuardHandler(EXCEPTION_POINTERS* information) {
  GuardFrame* frame = innermostGuard;
  if (!frame || frame->threadId != GetCurrentThreadId() || frame->recovering) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  if (IsSignallingException(information->ExceptionRecord->ExceptionCode)) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  CaptureException(information);
  frame->recovering = true;
  CONTEXT* context = information->ContextRecord;
#if defined(__x86_64__)
  context->Rcx = context->Rip;
  context->Rip = reinterpret_cast<DWORD64>(&OrvelleFaultRecoveryEntry);
#else
  context->Ecx = context->Eip;
  context->Eip = reinterpret_cast<DWORD>(&OrvelleFaultRecoveryEntry);
#endif
  return EXCEPTION_CONTINUE_EXECUTION;
}

}  // namespace

LONG CaptureException(EXCEPTION_POINTERS* information) {
  std::memcpy(&lastException, information->ExceptionRecord, sizeof lastException);
  return EXCEPTION_EXECUTE_HANDLER;
}

int RunFaultGuarded(GuardedStep step, void* context) {
  if (!guardHandler) guardHandler = AddVectoredExceptionHandler(1, GuardHandler);
  GuardFrame frame;
  frame.outer = innermostGuard;
  frame.threadId = GetCurrentThreadId();
  frame.recovering = false;
  if (setjmp(frame.resume) == 0) {
    innermostGuard = &frame;
    step(context);
    innermostGuard = frame.outer;
    return 1;
  }
  innermostGuard = frame.outer;
  ReportFault();
  return 0;
}
