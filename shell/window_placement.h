// Placing the suite's dialogs: centring over another window, exact client sizes.
#pragma once

#include <windows.h>

// Moves window (size and z-order kept) so that it is centred on the middle of reference's
// window rectangle. A null, minimised or vanished reference means the desktop; a middle that
// lies off the desktop is replaced by the desktop's middle.
void CenterWindowOver(HWND window, HWND reference);

// Resizes window (position and z-order kept) so that its client area is width x height,
// measuring and correcting once if the first estimate of the frame was off. Returns true.
bool SetClientSize(HWND window, int width, int height);
