// A program of the suite started as its own process and driven from outside by messages, as
// the out-of-process tests of Calculator and Matrix drive Calculator.exe and Matrix.exe.
#pragma once

#include <windows.h>

#include <string>

#include "tests/support/win32_test_support.h"

constexpr DWORD kProgramStartTimeout = 30000;  // milliseconds
constexpr DWORD kProgramStepTimeout = 10000;
constexpr int kNoShowCommand = -1;

struct ProgramProcess {
  PROCESS_INFORMATION process = {};
  HWND main = nullptr;
  HWND statusBar = nullptr;

  // Starts exe (a path of the build) with the arguments after its quoted name and waits for
  // its main window. A showCommand other than kNoShowCommand is passed in the STARTUPINFO
  // (wShowWindow), as a shortcut passes its "Run" choice. False when it could not be started
  // or showed no window in time.
  bool Start(const char* exe, const char* arguments, int showCommand = kNoShowCommand);
  // Asks the main window to close and waits for the process; ends it when it does not exit.
  void Close();
  // Waits for the process to end; its exit code, or -1 when it did not end in time.
  long WaitForExit();

  ProcessWindows Find() const;
  std::string Status() const;
  bool WaitForStatus(const char* text) const;
  // The dialog or message box the program shows next; null when none comes in time.
  HWND WaitForDialog() const;
};

// Types line into Calculator's input line, evaluates it with Enter and copies the answer, as a
// user would: the text Copy Result gives (the answer, or the error shown). When Calculator does
// not finish within timeout, "(no answer: <status>)".
std::string EvaluateInCalculator(const ProgramProcess& calculator, const char* line,
                                 DWORD timeout = kProgramStepTimeout);

// Copy Result of a program's main window: what it puts on the clipboard, emptied first.
std::string CopyResult(HWND main);

// What a program file of the suite must carry: the version record of the project's version
// (which Setup compares), the manifest with the identity "Marlix2.OrvelleMath.<name>" and
// common controls 6, its menu and accelerators, the icon and the shared dialogs and bitmaps.
// Returns the problems found, one a line; empty when there are none.
std::string ProgramFileProblems(const char* exe, const char* name);

// The application manifest a program file carries (resource 1 of type RT_MANIFEST, read from
// the file loaded as data; path as Windows sees it), or "" when it has none.
std::string ManifestOf(const std::string& path);

// What an application manifest of the suite must say: the identity "Marlix2.OrvelleMath.<name>",
// common controls 6, the execution level asked for (asInvoker for the programs,
// requireAdministrator for Setup), Windows 7 to 11 as supported systems and per-monitor DPI
// awareness (dpiAwareness "PerMonitorV2, PerMonitor", dpiAware "true/pm"). The problems found,
// one a line; empty when there are none.
std::string ManifestProblems(const std::string& manifest, const char* name, const char* level);
