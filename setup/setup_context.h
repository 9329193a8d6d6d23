// The state one Setup run works with, handed to the flows, the pages and the operations that
// need it. Setup keeps no globals: the entry routine owns the one record.
#pragma once

#include <windows.h>

constexpr int kSetupPathChars = MAX_PATH;  // 259 characters and the terminator

struct SetupContext {
  HINSTANCE instance = nullptr;           // holds the pages, the picture and the carried files
  HWND background = nullptr;              // the full-screen window; owner of pages and boxes
  HWND pleaseWait = nullptr;              // the status window while a flow keeps one open
  HANDLE mutex = nullptr;                 // the single-instance mutex while this run holds it
  char ownPath[kSetupPathChars] = {};     // Setup's own program file
  char ownDirectory[kSetupPathChars] = {};  // ownPath without its last component
};
