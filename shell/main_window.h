// The main window that Calculator and Matrix share: its class, its creation and children, the
// messages every main window answers alike, and the one window procedure that hands the rest
// to the program's own handlers. A main window lays out and draws at its theme's DPI
// (Theme::dpi): the state record's theme member, a Theme* (96 DPI while it is null).
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <cstdint>

#include "engine/engine.h"
#include "shell/accessible.h"
#include "shell/dpi_scale.h"
#include "shell/theme.h"
#include "shell/window_record.h"
#include "shell/window_support.h"

constexpr char kMainWindowClass[] = "PellixGlass_Main";

// A main window's state record: passed as the creation parameter, kept in the window's user
// data from WM_NCCREATE on (when its mainWindow member is set), read back by every handler.
// Null before WM_NCCREATE.
template <typename State>
State* MainWindowState(HWND window, UINT message, LPARAM lParam) {
  State* state = AttachedRecord<State>(window, message, lParam);
  if (message == WM_NCCREATE && state) state->mainWindow = window;
  return state;
}

// The DPI a main window's state record lays out at: its theme's.
template <typename State>
int32_t MainWindowDpi(const State& state) {
  return state.theme ? UsableDpi(state.theme->dpi) : kDesignDpi;
}

// WM_NCHITTEST: the 16 x 16 pixels at the bottom right of the client area (at dpi, shell_layout.h)
// are the bottom-right sizing border unless the window is maximised; the rest goes to default
// processing.
LRESULT MainWindowHitTest(HWND window, WPARAM wParam, LPARAM lParam, int32_t dpi);

// WM_SIZING: keeps the proposed rectangle at least 500 x 500 (at dpi) by moving the dragged
// edges. Returns 1.
LRESULT MainWindowSizing(WPARAM edge, LPARAM lParam, int32_t dpi);

// WM_POWERBROADCAST: a query with a zero first parameter is answered 1; the rest goes to
// default processing.
LRESULT MainWindowPowerBroadcast(HWND window, WPARAM wParam, LPARAM lParam);

// Moves a child of a main window to (x, y), width x height, shows it, and invalidates it with
// background erase when asked. A main window is sized while it is being created, before its
// children exist: a null child is left alone (invalidating a null window repaints the whole
// desktop).
void PlaceMainWindowChild(HWND child, int x, int y, int width, int height, bool invalidate);

// The messages that every main window answers alike: the sizing corner and the smallest size
// at dpi, no background erase, the power query, and a close request that destroys the window.
// True with the answer in result for those; false for every other message.
bool AnswerCommonMainWindowMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   int32_t dpi, LRESULT* result);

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
  return AnswerCommonMainWindowMessage(window, message, wParam, lParam,
                                       MainWindowDpi(**state), result);
}

// Creates the main window of the "PellixGlass_Main" class (accepting dropped files, hidden,
// 500 x 500 at dpi) with caption; state is the creation parameter (MainWindowState). It is
// made at the top-left of the work area of the monitor it opens on (StartingMonitor,
// shell/window_placement.h), whose DPI its theme has, so that placing it there (CenterWindowOver)
// is no DPI change. Null when it could not be created.
HWND CreateMainWindowAtDpi(HINSTANCE instance, const char* caption, int32_t dpi, void* state);

// The same at the DPI of state's theme, which is set before.
template <typename State>
HWND CreateMainWindow(HINSTANCE instance, const char* caption, State* state) {
  return CreateMainWindowAtDpi(instance, caption, MainWindowDpi(*state), state);
}

// A visible child of a main window, 32 x 32 at (0, 0) until the first layout. A nonzero id is
// the child's command identifier and gives it font.
HWND CreateMainWindowChild(HINSTANCE instance, HWND parent, DWORD exStyle, const char* className,
                           const char* text, DWORD style, int id, HFONT font);

// The Solve request as start-up, Enter and the menu post it: a command with a zero first
// parameter from the Solve button.
void PostSolveRequest(HWND mainWindow, HWND solveButton);

// Invalidates the main window with background erase.
void InvalidateMainWindow(HWND mainWindow);

// WM_DESTROY: frees the back buffer and ends the message loop.
void EndMainWindow(Canvas* backBuffer);

// WM_DPICHANGED, before the program's handler: rebuilds theme (when there is one) for the new
// DPI, LOWORD(wParam) (ChangeThemeDpi). True when the theme's DPI changed, so that the program
// must re-give its children their fonts and lay out again.
bool ChangeMainWindowDpi(Theme* theme, WPARAM wParam);
// WM_DPICHANGED, after the program's handler: moves window to the rectangle that lParam
// points to (the system's suggestion for the new DPI), sized to it when resize (the theme
// changed); a window whose theme was at that DPI already keeps its size. Then repaints it and
// its children.
void MoveToSuggestedRect(HWND window, LPARAM lParam, bool resize);

// The program's own handling of its main window. Each handler receives the state record.
// paint, command and menuPopup are required; a null optional handler leaves its message to
// default processing. Dropped files are discarded after dropFiles, or without it.
// close hears every close request (WM_CLOSE, sent or dispatched, and the end of the Windows
// session, WM_ENDSESSION): true when the program takes the request and closes later by
// itself (sending WM_CLOSE again), false to let the window be destroyed now.
// dpiChanged runs when the window has met another DPI (WM_DPICHANGED) and the theme has been
// rebuilt for it (state.theme->dpi is the new DPI, its fonts and canvases new): it hands its
// children the theme's new fonts (WM_SETFONT), re-creates any fonts of its own and lays out
// again. The window is then moved and sized to the system's suggested rectangle (a WM_SIZE
// follows when its size changes) and repainted with its children. Not called when the DPI is
// the theme's already (nor when the theme could not be rebuilt): the window keeps its size.
template <typename State>
struct MainWindowHandlers {
  void (*create)(State& state);                               // WM_CREATE; optional
  void (*size)(State& state);                                 // WM_SIZE; optional
  void (*paint)(State& state);                                // WM_PAINT
  void (*command)(State& state, WPARAM wParam, LPARAM lParam);  // WM_COMMAND
  void (*menuPopup)(State& state);                            // WM_INITMENUPOPUP
  void (*setFocus)(State& state);                             // optional
  void (*mouseMove)(State& state, int x, int y);              // client point; optional
  void (*leftButtonDown)(State& state, int x, int y);         // optional
  void (*leftButtonUp)(State& state, int x, int y);           // optional
  void (*dropFiles)(State& state, HDROP drop);                // optional
  bool (*close)(State& state);                                // optional
  void (*dpiChanged)(State& state) = nullptr;                 // optional
  // Optional: fills the window's accessible tree (WM_ACCESSIBLE_TREE) from the record; with it
  // the window answers WM_GETOBJECT with an accessible object over that tree.
  void (*accessibleTree)(State& state, AccessibleTree& tree) = nullptr;
};

// Whether the program's close handler takes message, a close request; false for other
// messages, without a handler or before the state record exists.
template <typename State>
bool ProgramTakesClose(const MainWindowHandlers<State>& handlers, HWND window, UINT message,
                       WPARAM wParam) {
  const bool closing = message == WM_CLOSE || (message == WM_ENDSESSION && wParam);
  if (!closing || !handlers.close) return false;
  State* state = MainWindowState<State>(window, message, 0);
  return state && handlers.close(*state);
}

// A mouse message for handler, with its client point; false when there is no handler.
template <typename State>
bool AnswerMouse(void (*handler)(State& state, int x, int y), State& state, LPARAM lParam) {
  if (!handler) return false;
  handler(state, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  return true;
}

// The body of a program's "PellixGlass_Main" procedure, which only calls this with its
// handlers: the shared start (AnswerMainWindowMessage), then one handler per message. State
// has the members mainWindow, theme (Theme*) and backBuffer; WM_DESTROY frees the back buffer
// and posts the quit request (EndMainWindow); WM_DPICHANGED rebuilds the theme, calls
// dpiChanged and takes the suggested rectangle.
template <typename State>
LRESULT DispatchMainWindowMessage(const MainWindowHandlers<State>& handlers, HWND window,
                                  UINT message, WPARAM wParam, LPARAM lParam) {
  if (ProgramTakesClose(handlers, window, message, wParam)) return 0;
  State* state = nullptr;
  LRESULT answer = 0;
  if (AnswerMainWindowMessage(window, message, wParam, lParam, &state, &answer)) return answer;
  switch (message) {
    case WM_CREATE:
      if (handlers.create) handlers.create(*state);
      return 0;
    case WM_SIZE:
      if (handlers.size) handlers.size(*state);
      break;
    case WM_PAINT:
      handlers.paint(*state);
      return 0;
    case WM_COMMAND:
      handlers.command(*state, wParam, lParam);
      return 0;
    case WM_INITMENUPOPUP:
      handlers.menuPopup(*state);
      return 0;
    case WM_SETFOCUS:
      if (!handlers.setFocus) break;
      handlers.setFocus(*state);
      return 0;
    case WM_MOUSEMOVE:
      if (AnswerMouse(handlers.mouseMove, *state, lParam)) return 0;
      break;
    case WM_LBUTTONDOWN:
      if (AnswerMouse(handlers.leftButtonDown, *state, lParam)) return 0;
      break;
    case WM_LBUTTONUP:
      if (AnswerMouse(handlers.leftButtonUp, *state, lParam)) return 0;
      break;
    case WM_DROPFILES:
      if (handlers.dropFiles) handlers.dropFiles(*state, reinterpret_cast<HDROP>(wParam));
      DiscardDroppedFiles(wParam);
      return 0;
    case WM_DESTROY:
      EndMainWindow(&state->backBuffer);
      return 0;
    case WM_DPICHANGED: {
      const bool changed = ChangeMainWindowDpi(state->theme, wParam);
      if (changed && handlers.dpiChanged) handlers.dpiChanged(*state);
      MoveToSuggestedRect(window, lParam, changed);
      return 0;
    }
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
      // A high-contrast theme may have come or gone: every window of the program repaints.
      if (state->theme) state->theme->highContrast = SystemHighContrast();
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      break;
    case WM_GETOBJECT:
      if (!handlers.accessibleTree) break;
      return AnswerAccessibleObject(window, wParam, lParam);
    case WM_ACCESSIBLE_TREE:
      if (!handlers.accessibleTree) break;
      handlers.accessibleTree(*state, *reinterpret_cast<AccessibleTree*>(lParam));
      return 1;
    default:
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
