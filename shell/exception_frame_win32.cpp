// The processor-specific half of the exception frame: registering it around the call and
// resuming it after an unwind.
#include "shell/exception_frame.h"

// The instruction in CallInExceptionFrame where a left call resumes.
extern "C" void OrvelleFrameResume();

#if defined(__x86_64__)

// Dispatches to the handler that CallInExceptionFrame was given: the unwind tables name one
// handler per function, so the frame keeps the real one in a stack slot.
extern "C" EXCEPTION_DISPOSITION OrvelleFrameHandler(EXCEPTION_RECORD* record,
                                                     void* establisherFrame, CONTEXT* context,
                                                     void* dispatcherContext);

// Frame layout after the prologue: rsp+0..31 the callee's home space, rsp+32 the handler.
// The establisher frame the system reports is this rsp. The unwind data registers
// OrvelleFrameHandler for the search phase only (@except).
__asm__(
    ".text\n"
    ".globl CallInExceptionFrame\n"
    ".def CallInExceptionFrame; .scl 2; .type 32; .endef\n"
    ".seh_proc CallInExceptionFrame\n"
    "CallInExceptionFrame:\n"
    "  subq $40, %rsp\n"
    "  .seh_stackalloc 40\n"
    "  .seh_handler OrvelleFrameHandler, @except\n"
    "  .seh_endprologue\n"
    "  movq %r8, 32(%rsp)\n"
    "  movq %rcx, %rax\n"
    "  movq %rdx, %rcx\n"
    "  callq *%rax\n"
    "  movl $1, %eax\n"
    "  jmp 1f\n"
    ".globl OrvelleFrameResume\n"
    "OrvelleFrameResume:\n"
    "  xorl %eax, %eax\n"
    "1:\n"
    "  addq $40, %rsp\n"
    "  retq\n"
    ".seh_endproc\n");

constexpr int kHandlerSlot = 32;

EXCEPTION_DISPOSITION OrvelleFrameHandler(EXCEPTION_RECORD* record, void* establisherFrame,
                                          CONTEXT* context, void* dispatcherContext) {
  FrameHandler handler =
      *reinterpret_cast<FrameHandler*>(static_cast<char*>(establisherFrame) + kHandlerSlot);
  return handler(record, establisherFrame, context, dispatcherContext);
}

void LeaveExceptionFrame(EXCEPTION_RECORD* record, void* establisherFrame,
                         void* dispatcherContext) {
  DISPATCHER_CONTEXT* dispatch = static_cast<DISPATCHER_CONTEXT*>(dispatcherContext);
  // Restores the frame's registers, sets rip to the resume point and rax to 0; never returns.
  RtlUnwindEx(establisherFrame, reinterpret_cast<void*>(&OrvelleFrameResume), record, nullptr,
              dispatch->ContextRecord, dispatch->HistoryTable);
  __builtin_trap();
}

#elif defined(__i386__)

// The registration record lives on the stack for the duration of the call: the link to the
// previous record, the handler, then the frame pointer to resume with. The system calls the
// handler with the record's address as the establisher frame.
__asm__(
    ".text\n"
    ".globl _CallInExceptionFrame\n"
    ".def _CallInExceptionFrame; .scl 2; .type 32; .endef\n"
    "_CallInExceptionFrame:\n"
    "  pushl %ebp\n"
    "  movl %esp, %ebp\n"
    "  pushl %ebx\n"
    "  pushl %esi\n"
    "  pushl %edi\n"
    "  pushl %ebp\n"
    "  pushl 16(%ebp)\n"
    "  pushl %fs:0\n"
    "  movl %esp, %fs:0\n"
    "  pushl 12(%ebp)\n"
    "  call *8(%ebp)\n"
    "  addl $4, %esp\n"
    "  movl $1, %eax\n"
    "L_OrvelleFrameUnlink:\n"
    "  popl %ecx\n"
    "  movl %ecx, %fs:0\n"
    "  addl $8, %esp\n"
    "  popl %edi\n"
    "  popl %esi\n"
    "  popl %ebx\n"
    "  popl %ebp\n"
    "  ret\n"
    // Entered with the record's address as the only argument, after the unwind has made the
    // record the head of the chain again.
    ".globl _OrvelleFrameResume\n"
    "_OrvelleFrameResume:\n"
    "  movl 4(%esp), %esp\n"
    "  movl 8(%esp), %ebp\n"
    "  xorl %eax, %eax\n"
    "  jmp L_OrvelleFrameUnlink\n");

void LeaveExceptionFrame(EXCEPTION_RECORD* record, void* establisherFrame, void*) {
  // Calls the handlers of the records above ours for the unwind and unlinks them, the system's
  // own dispatch records included; returns with ours at the head of the chain.
  RtlUnwind(establisherFrame, nullptr, record, nullptr);
  reinterpret_cast<void (*)(void*)>(&OrvelleFrameResume)(establisherFrame);
  __builtin_trap();
}

#else
#error "exception frames are written for x86 and x86_64"
#endif
