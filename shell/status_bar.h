// The status bar: a 24-pixel child window at the bottom of the main window that shows one
// status text (category upright, message in italics, alerts in red and brown) and, while a
// long solve runs, a progress bar. Painted into a back buffer with the raster engine.
#pragma once

#include <windows.h>

#include <cstdint>

#include "engine/engine.h"

constexpr char STATUS_BAR_CLASS[] = "PellixGlass_StatusBar";
constexpr UINT WM_STATUS_PROGRESS = WM_APP + 1;  // lParam = percent; 0 removes the bar
constexpr UINT_PTR STATUS_TIMER_ID = 1;
constexpr UINT STATUS_TIMER_PERIOD = 1000;
constexpr DWORD PROGRESS_TIMEOUT = 2000;

// One per process, owned by the status bar window.
struct StatusBarState {
  HWND window;     // null until created; kept after the window is destroyed
  bool destroyed;  // the window has gone: texts set now change nothing
  bool alert;
  int32_t progressPercent;
  uint32_t progressTime;
  Canvas statusCanvas;
};

extern StatusBarState statusBar;

// Registers the class (parent's device context, no icon, cursor or background).
bool RegisterStatusBarClass(HINSTANCE instance);

LRESULT CALLBACK StatusBarWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Shows text in the status bar and repaints it before returning. Returns 0 when there is no
// status bar yet, else 1 (also after the bar has been destroyed, when nothing changes).
int SetStatusText(const char* text);

// Gives the status bar text without repainting it: the bar shows it from its next repaint on.
// For texts that follow each other faster than a repaint is worth. Returns as SetStatusText.
int StoreStatusText(const char* text);

// Paints the bar into its back buffer and presents the area to dc (WM_PAINT).
void PaintStatusBar(HWND window, HDC dc, const RECT* paintArea);
