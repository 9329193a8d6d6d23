/*
 * Wraps the Win32 calls behind class registration, painting, file drops and DPI queries. The
 * system's DPI functions are looked up on first use and kept in function statics; where one is
 * missing, device-context metrics take its place. MonitorDpi falls back to WindowDpi, and either
 * way the result passes through UsableDpi.
 */
#include "shell/window_support.h"

#include <shellapi.h>

#include "shell/dpi_scale.h"

bool RegisterShellClass(HINSTANCE instance, const char* name, UINT style, WNDPROC procedure) {
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = name;
  return RegisterClassExA(&windowClass) != 0;
}

void PresentArea(HDC dc, const RECT* area, Canvas* canvas) {
  if (IsRectEmpty(area)) return;
  // CanvasPresent is given the last pixels, not the excluded edges: a side from 0 to 10 goes in as
  // 0 to 9.
  CanvasPresent(dc, area->left, area->top, area->right - 1, area->bottom - 1, canvas, area->left,
                area->top, area->right - 1, area->bottom - 1);
}

void DiscardDroppedFiles(WPARAM drop) { DragFinish(reinterpret_cast<HDROP>(drop)); }

int32_t WindowDpi(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "GetDpiForWindow")));
  int32_t dpi = 0;
  if (window && getDpiForWindow) dpi = static_cast<int32_t>(getDpiForWindow(window));
  // Still 0 for a null window, a system without the function, or an invalid window, for which
  // GetDpiForWindow returns 0.
  if (dpi <= 0) {
    HDC dc = GetDC(window);
    if (dc) {
      dpi = GetDeviceCaps(dc, LOGPIXELSY);
      ReleaseDC(window, dc);
    }
  }
  return UsableDpi(dpi);
}

int32_t MonitorDpi(HMONITOR monitor) {
  using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
  constexpr int kEffectiveDpi = 0;  // MDT_EFFECTIVE_DPI: what per-monitor aware programs use
  // From the system folder only: never a file of that name beside the program.
  static HMODULE shcore = LoadLibraryExA("shcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  // The library is not freed here, so the kept pointer stays valid.
  static const auto getDpiForMonitor = reinterpret_cast<GetDpiForMonitorFunction>(
      shcore ? reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")) : nullptr);
  UINT dpiX = 0;
  UINT dpiY = 0;
  if (monitor && getDpiForMonitor &&
      SUCCEEDED(getDpiForMonitor(monitor, kEffectiveDpi, &dpiX, &dpiY))) {
    return UsableDpi(static_cast<int32_t>(dpiY));
  }
  return WindowDpi(nullptr);
}
