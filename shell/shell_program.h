// The program the shell serves: its main window and its name. Each program's start-up fills
// this record before it creates its windows; the shell's dialogs, pumps and reports read it.
#pragma once

#include <windows.h>

struct ShellProgram {
  HINSTANCE instance;       // where the shared resources live; null means the executable
  HWND mainWindow;          // owner of the dialogs; null until created
  const char* programName;  // "Calculator" or "Matrix"
};

extern ShellProgram shellProgram;

HINSTANCE ShellInstance();
