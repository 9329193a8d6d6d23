// The state one Setup run works with, handed to the flows, the pages and the operations that
// need it. Setup keeps no globals: the entry routine owns the one record.
#pragma once

#include <windows.h>

#include <string>

struct SetupContext {
  HINSTANCE instance = nullptr;           // holds the pages, the picture and the carried files
  HWND background = nullptr;              // the full-screen window; owner of pages and boxes
  HWND pleaseWait = nullptr;              // the status window while a flow keeps one open
  HANDLE mutex = nullptr;                 // the single-instance mutex while this run holds it
  std::string ownPath;       // Setup's own program file (UTF-8, as every path of Setup's)
  std::string ownDirectory;  // ownPath without its last component
};
