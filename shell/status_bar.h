// The status bar: a 24-pixel child window at the bottom of the main window that shows one
// status text (category upright, message in italics, alerts in red and brown) and, while a
// long solve runs, a progress bar. Painted into a back buffer with the raster engine.
#pragma once

#include <windows.h>

#include <cstdint>

#include "engine/engine.h"
#include "shell/theme.h"

constexpr char kStatusBarClass[] = "PellixGlass_StatusBar";
constexpr UINT WM_STATUS_PROGRESS = WM_APP + 1;  // lParam = percent; 0 removes the bar
constexpr UINT_PTR kStatusTimerId = 1;
constexpr UINT kStatusTimerPeriod = 1000;
constexpr DWORD kProgressTimeout = 2000;

// The status bar's state record: one per program, kept by the program's main window record and
// handed to the status bar window as its creation parameter (CreateStatusBar), which keeps it
// in its user data from WM_NCCREATE on.
struct StatusBarState {
  Theme* theme;    // its skin and fonts; set before the window is created
  HWND window;     // null until created; kept after the window is destroyed
  bool destroyed;  // the window has gone: texts set now change nothing
  bool alert;
  int32_t progressPercent;
  uint32_t progressTime;
  Canvas statusCanvas;
};

// Registers the class (parent's device context, no icon, cursor or background).
bool RegisterStatusBarClass(HINSTANCE instance);

LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the status bar as a visible child of parent, 32 x 32 at (0, 0) until the parent's
// layout places it, with state as its record, drawn with theme. Null when it could not be
// created.
HWND CreateStatusBar(HINSTANCE instance, HWND parent, Theme& theme, StatusBarState* state);

// The status bar of a main window (its child of the status bar class); null when it has none.
HWND StatusBarOf(HWND mainWindow);

// Gives the status bar window bar text without repainting it: the bar shows it from its next
// repaint on. For texts that follow each other faster than a repaint is worth. Returns as
// SetStatusText.
int StoreStatusText(HWND bar, const char* text);

// Shows text in the status bar window bar and repaints it before returning. Returns 0 when
// there is no status bar yet (bar null), else 1 (also after the bar has been destroyed, when
// nothing changes).
int SetStatusText(HWND bar, const char* text);

// Paints the bar of state into its back buffer and presents the area to dc (WM_PAINT).
void PaintStatusBar(StatusBarState& state, HWND window, HDC dc, const RECT* paintArea);
