// What Calculator and Matrix start: each other, and the help viewer on "Help.chm".
#pragma once

#include <windows.h>

// The suite's two programs: the name each goes by (in its About box and in the messages of
// the other, which starts it) and its executable in the program directory.
constexpr char kCalculatorName[] = "Calculator";
constexpr char kCalculatorExe[] = "Calculator.exe";
constexpr char kMatrixName[] = "Matrix";
constexpr char kMatrixExe[] = "Matrix.exe";

constexpr char kHelpViewerName[] = "hh.exe";
constexpr char kHelpFileName[] = "Help.chm";
constexpr char kHelpStartPage[] = "index.htm";

// Looks for exeName in programDir only and asks the shell to open it (normal show state, no
// parameters). Not found: the box "Orvelle Math | <programTitle> is not installed!"; a failed
// start: "The specified module failed to load!". Both owned by owner.
void LaunchSiblingProgram(HWND owner, const char* programDir, const char* exeName,
                          const char* programTitle);

// Opens the help: the viewer with "<help file>::/index.htm", or, without a viewer, the help
// file itself after a notice; message boxes owned by owner for a missing file and a failed
// start. Viewer and file are looked for in the program's directory, then the system's
// directory and the Windows directory, never in the current directory or along PATH.
void OpenHelp(HWND owner, const char* programDir);

// The same with the directories to look in given (tests use their own).
void OpenHelpFrom(HWND owner, const char* const* directories, int count);
