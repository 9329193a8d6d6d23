// The nested message pump for work on the user-interface thread, and the guarded main loop.
#pragma once

#include <windows.h>

#include <cstdint>

#include "shell/message_filter.h"

// Handles the messages already waiting in the thread's queue, each inside the fault guard,
// and returns; never waits. With dropInput, user input, activation, close requests, timers and
// dropped files are thrown away (IsDroppedWhileWorking). A limit above 0 bounds the time spent
// (milliseconds); 0 or less runs until the queue is empty. Faults are reported over
// mainWindow, which is repainted at the end; returns true. A quit request taken from the queue
// is posted again and ends the pump, so that the main loop still sees it.
bool PumpMessages(HWND mainWindow, int32_t limit, bool dropInput);

// What the user asked of a computation among the input that a work pump threw away.
enum class WorkRequest {
  None,
  Stop,   // the Escape key went down
  Close,  // a close request was posted (it outranks Stop)
};

// PumpMessages (mainWindow, limit, dropping input) for a computation that may be stopped:
// the input is thrown away all the same, but the pump reports whether it held a press of
// Escape (WM_KEYDOWN) or a posted close request, and it lets the mouse input of the windows'
// frames through (IsWindowFrameInput), so that a window can be moved, sized and closed with
// the mouse. Close requests that are sent, not posted (Alt+F4, the system menu, the close
// box), reach the window procedure and are its to take.
WorkRequest PumpWork(HWND mainWindow, int32_t limit);

// Translates and dispatches one message (accelerators first when given, for mainWindow) inside
// the fault guard, which reports a fault over mainWindow. Returns 1 when it completed, 0 when
// a fault was reported.
int DispatchGuarded(MSG* message, HWND mainWindow, HACCEL accelerators);

// The programs' main loop for mainWindow: every step is guarded. Returns the quit code.
WPARAM RunMessageLoop(HWND mainWindow, HACCEL accelerators);
