// Messages that Calculator's and Matrix's main windows answer alike.
#pragma once

#include <windows.h>

// A main window's state record: passed as the creation parameter, kept in the window's user
// data from WM_NCCREATE on (when its mainWindow member is set), read back by every handler.
// Null before WM_NCCREATE.
template <typename State>
State* MainWindowState(HWND window, UINT message, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    State* state =
        static_cast<State*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    if (state) state->mainWindow = window;
    return state;
  }
  return reinterpret_cast<State*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// WM_NCHITTEST: the 16 x 16 pixels at the bottom right of the client area are the bottom-right
// sizing border unless the window is maximised; the rest goes to default processing.
LRESULT MainWindowHitTest(HWND window, WPARAM wParam, LPARAM lParam);

// WM_SIZING: keeps the proposed rectangle at least 500 x 500 by moving the dragged edges.
// Returns 1.
LRESULT MainWindowSizing(WPARAM edge, LPARAM lParam);

// WM_POWERBROADCAST: a query with a zero first parameter is answered 1; the rest goes to
// default processing.
LRESULT MainWindowPowerBroadcast(HWND window, WPARAM wParam, LPARAM lParam);

// Moves a child of a main window to (x, y), width x height, shows it, and invalidates it with
// background erase when asked. A main window is sized while it is being created, before its
// children exist: a null child is left alone (invalidating a null window repaints the whole
// desktop).
void PlaceMainWindowChild(HWND child, int x, int y, int width, int height, bool invalidate);

// The messages that every main window answers alike: the sizing corner and the smallest size,
// no background erase, the power query, and a close request that destroys the window. True
// with the answer in result for those; false for every other message.
bool AnswerCommonMainWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   LRESULT* result);

// The start of a main window's procedure: the state record (MainWindowState), default
// processing while there is none, then the messages every main window answers alike. True
// with the answer in result when the message was answered here; false, with *state set, when
// the program's own procedure handles it.
template <typename State>
bool AnswerMainWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                             State** state, LRESULT* result) {
  *state = MainWindowState<State>(window, message, lParam);
  if (!*state) {
    *result = DefWindowProcA(window, message, wParam, lParam);
    return true;
  }
  return AnswerCommonMainWindowMessage(window, message, wParam, lParam, result);
}
