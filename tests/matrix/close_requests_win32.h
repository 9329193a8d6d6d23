// The close requests that may reach Matrix during a solve, for the in-process and the
// out-of-process tests: posted, Alt+F4 and the system menu's Close (whose close request the
// window procedure is sent), sent, and the end of the Windows session.
#pragma once

#include <windows.h>

struct CloseCase {
  const char* name;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  bool sent;  // sent (as from another thread or process) rather than posted
};

constexpr LPARAM kAltHeld = 1 << 29;  // the key message's context code: Alt is down

constexpr CloseCase kCloseCases[] = {
    {"posted close", WM_CLOSE, 0, 0, false},
    {"Alt+F4", WM_SYSKEYDOWN, VK_F4, kAltHeld | 1, false},
    {"system menu's Close", WM_SYSCOMMAND, SC_CLOSE, 0, false},
    {"sent close", WM_CLOSE, 0, 0, true},
    {"end of the session", WM_ENDSESSION, TRUE, 0, true},
};
