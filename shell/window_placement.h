// Placing the suite's dialogs: centring over another window, exact client sizes.
#pragma once

#include <windows.h>

// Moves window (size and z-order kept) so that it is centred on the middle of reference's
// window rectangle, within the work area of reference's monitor (the one it overlaps most, or
// the nearest), moved the least to lie inside it (KeepWithinArea). A minimised reference means
// the middle of the work area of the monitor it is restored to; a null or vanished one, the
// middle of the work area of the monitor under the mouse pointer (where a program is started
// from); a middle that lies off the monitor's work area is replaced by the work area's middle.
void CenterWindowOver(HWND window, HWND reference);

// The monitor a program's main window opens on: the one under the mouse pointer, where the
// program was started from (the primary one when the pointer is on none).
HMONITOR StartingMonitor();

// The work area of monitor (the monitor less the taskbar and docked bars); the primary
// monitor's for a null one.
RECT WorkAreaOf(HMONITOR monitor);

// Resizes window (position and z-order kept) so that its client area is width x height,
// measuring and correcting once if the first estimate of the frame was off. Returns true.
bool SetClientSize(HWND window, int width, int height);
