// Small Win32 helpers shared by the shell's windows.
#pragma once

#include <windows.h>

#include <cstdint>

#include "engine/engine.h"

// Registers a window class of the shell: no icon, no class cursor, no background brush.
bool RegisterShellClass(HINSTANCE instance, const char* name, UINT style, WNDPROC procedure);

// The main windows accept dropped files but do nothing with them: the drop's memory is freed.
void DiscardDroppedFiles(WPARAM drop);

// Copies area (a paint rectangle: right and bottom excluded) 1:1 from canvas to dc; nothing
// for an empty area.
void PresentArea(HDC dc, const RECT* area, Canvas* canvas);

// The DPI that window is shown at: GetDpiForWindow where the system has it (looked up at run
// time), else the vertical pixels per inch of the window's device context (of the screen for
// a null window). Always a DPI that UsableDpi accepts (shell/dpi_scale.h).
int32_t WindowDpi(HWND window);

// The DPI of monitor: GetDpiForMonitor (effective DPI) where the system has it (looked up at
// run time), else the screen's (WindowDpi of no window). Always a DPI that UsableDpi accepts.
int32_t MonitorDpi(HMONITOR monitor);
