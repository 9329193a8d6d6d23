// The one record the shell keeps for the whole process: the main window that owns the fault
// report. The report is shown by the fault guard (RunFaultGuarded) when an exception has ended
// a message-handling step, on whatever path the step was reached by: the guard wraps any step
// and is entered from the pumps, the main loop and code that has no window to hand, and the
// exception itself carries no window. Everything else the shell does is handed the window it
// needs. The start-up sets it once the main window exists.
#pragma once

#include <windows.h>

struct ShellProgram {
  HWND mainWindow;  // owner of the fault report; null until created
};

extern ShellProgram shellProgram;

// The module that holds the shared resources: the executable, into which they are linked
// (WinMain's instance is the same module).
HINSTANCE ShellInstance();
