// An exception-handling frame registered around one call, as a protected region of a compiler
// with structured exception handling would register it; the fault guard is built on it. Only
// this part knows the processor: x86_64 describes the frame in the unwind tables, i686 links
// a registration record into the thread's chain.
#pragma once

#include <windows.h>

extern "C" {

typedef void (*FramedCall)(void* context);

// A frame's handler, with the arguments the system's exception dispatch gives it. It is
// consulted only for exceptions that no frame inside the call took, never during an unwind.
typedef EXCEPTION_DISPOSITION (*FrameHandler)(EXCEPTION_RECORD* record, void* establisherFrame,
                                              CONTEXT* context, void* dispatcherContext);

// Calls call(context) inside a frame of its own whose handler is `handler`. Returns 1 when the
// call returned, 0 when the handler left it through LeaveExceptionFrame.
int CallInExceptionFrame(FramedCall call, void* context, FrameHandler handler);
}

// For a handler of CallInExceptionFrame, during the search for a handler and with the
// arguments it was given: unwinds every frame between the exception and the handler's frame
// (the unwind handlers of frames registered like this one run; GCC's C++ frames run no
// destructors for a system exception) and resumes CallInExceptionFrame, which returns 0. The
// thread's stack and exception-handling chain are as they were before the call.
[[noreturn]] void LeaveExceptionFrame(EXCEPTION_RECORD* record, void* establisherFrame,
                                      void* dispatcherContext);
