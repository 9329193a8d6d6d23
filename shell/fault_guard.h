// The fault guard: a protected region around one message-handling step. A processor or system
// exception raised inside it and not handled inside it is copied into lastException, the
// region is left, the fault is reported (ReportFault) and the caller goes on with its next
// message. Exceptions that code inside the step raises and handles itself (system components
// do) never reach the guard.
#pragma once

#include <windows.h>

// The most recent exception caught by the guard.
extern EXCEPTION_RECORD lastException;

// The guard's filter: keeps a copy of the record and always chooses to handle the exception.
LONG CaptureException(EXCEPTION_POINTERS* information);

typedef void (*GuardedStep)(void* context);

// Runs step(context) inside the guard; a fault is reported over mainWindow. Returns 1 when the
// step completed and 0 when a fault ended it (after the report box has been closed). Guards
// nest: a fault is caught by the innermost one.
int RunFaultGuarded(GuardedStep step, void* context, HWND mainWindow);
