// What Setup asks of other processes: which are running, the program file each runs and the
// command line it was started with. A 32-bit Setup on 64-bit Windows sees 64-bit processes
// too: the program file is asked of the system (it answers across bitness), never read from a
// module list, which a 32-bit process cannot take of a 64-bit one.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A process of the snapshot: its id and its program's file name without directory.
struct RunningProcess {
  DWORD id = 0;
  std::wstring fileName;
};

// Every process but this one and the idle process; empty when the snapshot functions (looked
// up by name) are missing or the snapshot fails.
std::vector<RunningProcess> RunningProcesses();

// The full path of the program file that process runs (a handle with at least
// PROCESS_QUERY_LIMITED_INFORMATION); "" when the system does not say.
std::wstring ProcessImagePath(HANDLE process);

// The command line process was started with (a handle with PROCESS_QUERY_LIMITED_INFORMATION and
// PROCESS_VM_READ): asked of the system where it answers (Windows 8.1 and later, any bitness),
// else read from the environment block of a process of this process's own kind; "" otherwise.
std::wstring ProcessCommandLine(HANDLE process);

// When process started; zero when the system does not say.
ULONGLONG ProcessStartTime(HANDLE process);
