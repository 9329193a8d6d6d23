// Messages that Calculator's and Matrix's main windows answer alike.
#pragma once

#include <windows.h>

// WM_NCHITTEST: the 16 x 16 pixels at the bottom right of the client area are the bottom-right
// sizing border unless the window is maximised; the rest goes to default processing.
LRESULT MainWindowHitTest(HWND window, WPARAM wParam, LPARAM lParam);

// WM_SIZING: keeps the proposed rectangle at least 500 x 500 by moving the dragged edges.
// Returns 1.
LRESULT MainWindowSizing(WPARAM edge, LPARAM lParam);

// WM_POWERBROADCAST: a query with a zero first parameter is answered 1; the rest goes to
// default processing.
LRESULT MainWindowPowerBroadcast(HWND window, WPARAM wParam, LPARAM lParam);

// The messages that every main window answers alike: the sizing corner and the smallest size,
// no background erase, the power query, and a close request that destroys the window. True
// with the answer in result for those; false for every other message.
bool AnswerCommonMainWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   LRESULT* result);
