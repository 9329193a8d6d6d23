// The paint frame every main window of the suite and the status bar share: the back buffer
// kept between paints, the clip rectangle around the update area and the copy to the window.
#pragma once

#include <windows.h>

#include <cstdint>

#include "engine/engine.h"

// Keeps buffer when it serves a client of width x height (BackBufferFits), else creates it
// anew, 32 pixels larger either way. True when it was created anew: everything is then to be
// drawn.
bool EnsureBackBuffer(Canvas* buffer, int32_t width, int32_t height);

// The width that EnsureBackBuffer leaves buffer with for a client of width x height: its own
// when it is kept, else width + 32. What is laid out ahead of the paint against the buffer's
// edge uses it.
int32_t BackBufferWidthFor(Canvas* buffer, int32_t width, int32_t height);

// The area a paint draws: the update rectangle, or the whole client area when the update
// rectangle is empty or the buffer was created anew. Sets the engine clip to that area grown
// by one pixel on every side.
void BeginPaintArea(const RECT* update, const RECT* client, bool wholeClient, RECT* area);

// Copies the area grown by one pixel, limited to the client area, from buffer to dc.
void PresentPaintArea(HDC dc, const RECT* area, const RECT* client, Canvas* buffer);

// One WM_PAINT of a window drawn into a back buffer.
struct BackBufferPaint {
  PAINTSTRUCT paint;
  HDC dc;
  RECT client;
  RECT area;       // what is to be drawn this time
  bool drawable;   // false for a client area outside the paintable sizes: nothing is drawn
};

// Begins the paint: measures the client area, keeps or re-creates the buffer and sets the
// clip. Returns frame->drawable; EndBackBufferPaint is due in either case.
bool BeginBackBufferPaint(HWND window, Canvas* buffer, BackBufferPaint* frame);

// Presents the drawn area (when drawable) and ends the paint.
void EndBackBufferPaint(HWND window, Canvas* buffer, BackBufferPaint* frame);
