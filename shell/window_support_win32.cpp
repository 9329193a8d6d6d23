/*
 * Wraps a few Win32 calls so that the shell's windows share one way of registering, presenting and
 * discarding drops.
 */
#include "shell/window_support.h"

#include <shellapi.h>

bool RegisterShellClass(HINSTANCE instance, const char* name, UINT style, WNDPROC procedure) {
  // Zeroed, so icon, cursor and brush stay null without being named.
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
  // The canvas call takes inclusive edges: a paint rectangle from 0 to 600 is copied as 0 to 599.
  CanvasPresent(dc, area->left, area->top, area->right - 1, area->bottom - 1, canvas, area->left,
                area->top, area->right - 1, area->bottom - 1);
}

void DiscardDroppedFiles(WPARAM drop) { DragFinish(reinterpret_cast<HDROP>(drop)); }
