// Where the shell finds the resources it shares with the programs. The shell keeps no record
// of the program it serves: each call is handed the main window it needs (the dialogs' owner,
// the window a pump repaints, the fault report's owner).
#pragma once

#include <windows.h>

// The module that holds the shared resources: the executable, into which they are linked
// (WinMain's instance is the same module).
HINSTANCE ShellInstance();
