// Finding, ending and waiting for running programs by the file they were started from, and
// the help viewers by the help file they show.
#pragma once

#include <windows.h>

#include <string>

#include "setup/setup_context.h"

// A process whose program file is the file name resolves to (SearchPath), compared as full,
// normalised paths ignoring case, whatever the bitness of either process; opened with the
// rights to query, end and wait for it. Null when none runs.
HANDLE FindProcessByImagePath(const std::string& name);

// Ends every process FindProcessByImagePath finds, at most kKillAttempts of them.
constexpr int kKillAttempts = 32;
void KillProcessesByImage(const std::string& name);

// Ends every help viewer ("hh.exe", from whichever folder) whose command line names helpFile;
// viewers showing other help files, and those whose command line cannot be read, go on.
void EndHelpViewersOf(const std::string& helpFile);

// Waits, pumping, until no process started at startedAfter or later (ProcessStartTime) runs
// the program file path (a bare file name: that file in any folder). False when one still runs
// after milliseconds.
bool WaitForProcessesOfImage(const std::string& path, ULONGLONG startedAfter,
                             DWORD milliseconds);

// Ends Calculator and Matrix of context.ownDirectory and deletes its Help.chm, ending the help
// viewers that show it while the file cannot be deleted (up to 10 tries).
void CloseInstalledPrograms(const SetupContext& context);
