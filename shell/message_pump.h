// The nested message pump for work on the user-interface thread, and the guarded main loop.
#pragma once

#include <windows.h>

#include <cstdint>

#include "shell/message_filter.h"

// Handles the messages already waiting in the thread's queue, each inside the fault guard,
// and returns; never waits. With dropInput, user input, activation, close requests, timers and
// dropped files are thrown away (IsDroppedWhileWorking). A limit above 0 bounds the time spent
// (milliseconds); 0 or less runs until the queue is empty. Repaints window (the main window;
// null repaints nothing) at the end and returns true. A quit request taken from the queue is
// posted again and ends the pump, so that the main loop still sees it.
bool PumpMessages(HWND window, int32_t limit, bool dropInput);

// Translates and dispatches one message (accelerators first when given) inside the fault
// guard. Returns 1 when it completed, 0 when a fault was reported.
int DispatchGuarded(MSG* message, HWND acceleratorWindow, HACCEL accelerators);

// The programs' main loop: every step is guarded. Returns the quit code.
WPARAM RunMessageLoop(HWND acceleratorWindow, HACCEL accelerators);
