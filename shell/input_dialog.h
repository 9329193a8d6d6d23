// The Input dialog (resource 108): one value asked of the user.
#pragma once

#include <windows.h>

constexpr int kInputValueSize = 1024;

// What the dialog shows and returns; lives on the caller's stack while the dialog runs.
struct InputRequest {
  const char* caption;
  const char* query;
  char value[kInputValueSize];
};

// Asks for a value in a dialog owned by and centred over owner (the main window). text (size
// bytes) is the initial value and receives the result. An initial value of size - 2 characters
// or more is dropped rather than cut. Returns false for a null caption or query and when the
// user cancels; true on OK, with the text cut to size - 1.
bool ShowInputDialog(HWND owner, const char* caption, const char* query, char* text, int size);

// The dialog procedure of resource 108; lParam of WM_INITDIALOG is the InputRequest.
INT_PTR CALLBACK InputDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
