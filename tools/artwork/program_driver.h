// Drives a program of the suite from outside for its screenshots: finding its windows, waiting
// for texts, answering its Input dialog and capturing its window.
#pragma once

#include <windows.h>

#include <string>

// Starts the program exe (a Windows path) without arguments and waits for its main window
// ("PellixGlass_Main"); null when it did not start or showed no window within the timeout.
HWND StartProgram(const char* exe, PROCESS_INFORMATION* process, DWORD timeout);

// Closes the main window and waits for the process; ends it when it does not exit in time.
void CloseProgram(HWND main, PROCESS_INFORMATION* process, DWORD timeout);

// A visible top-level window of the class in the process, waited for; null after the timeout
// (0: looked for once).
HWND WaitForProcessWindow(DWORD processId, const char* className, DWORD timeout);

// The text of a window of another process.
std::string TextOf(HWND window);

// Waits until the window's text is text; false after the timeout.
bool WaitForText(HWND window, const char* text, DWORD timeout);

// Answers the Input dialog that the process shows next with the value, as OK would; false
// when no dialog came or it did not close within the timeout.
bool AnswerInputDialog(DWORD processId, const char* value, DWORD timeout);

// Captures the window's whole area from the screen into a BMP file.
void CaptureWindow(HWND window, const std::string& path);
