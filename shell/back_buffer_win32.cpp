/*
 * Wraps a window's paint around a back buffer that is kept from one paint to the next.
 * BeginBackBufferPaint measures the client, secures the buffer and sets the engine clip; the
 * caller draws, and EndBackBufferPaint copies the area out. The two calls must be paired and share
 * the same frame record.
 */
#include "shell/back_buffer.h"

#include "shell/rect_helpers.h"
#include "shell/shell_layout.h"
#include "shell/window_support.h"

bool EnsureBackBuffer(Canvas* buffer, int32_t width, int32_t height) {
  if (CanvasRefresh(buffer) && BackBufferFits(buffer->width, buffer->height, width, height)) {
    return false;
  }
  if (CanvasIsValid(buffer)) CanvasDestroy(buffer);
  // The slack lets the window grow a little without a new buffer: a client 800 wide gets 832.
  CanvasCreate(buffer, width + kBackBufferSlack, height + kBackBufferSlack, 0);
  return true;
}

int32_t BackBufferWidthFor(Canvas* buffer, int32_t width, int32_t height) {
  // Must agree with EnsureBackBuffer's choice, or the layout is made for a different width than
  // the paint uses.
  if (CanvasIsValid(buffer) && BackBufferFits(buffer->width, buffer->height, width, height)) {
    return buffer->width;
  }
  return width + kBackBufferSlack;
}

void BeginPaintArea(const RECT* update, const RECT* client, bool wholeClient, RECT* area) {
  *area = (wholeClient || IsRectEmpty(update)) ? *client : *update;
  // The extra pixel matches the one PresentPaintArea adds when it copies.
  EngineSetClip(area->left - 1, area->top - 1, area->right + 1, area->bottom + 1);
}

void PresentPaintArea(HDC dc, const RECT* area, const RECT* client, Canvas* buffer) {
  RECT present = *area;
  RECT limit = *client;
  InflateRectBy(&present, 1, 1);
  if (IntersectRectOrdered(&present, &present, &limit)) PresentArea(dc, &present, buffer);
}

bool BeginBackBufferPaint(HWND window, Canvas* buffer, BackBufferPaint* frame) {
  frame->dc = BeginPaint(window, &frame->paint);
  GetClientRect(window, &frame->client);
  frame->drawable = PaintableClient(frame->client.right, frame->client.bottom);
  // Leaves before area is set; EndBackBufferPaint tests drawable and does not read it then.
  if (!frame->drawable) return false;
  bool created = EnsureBackBuffer(buffer, frame->client.right, frame->client.bottom);
  BeginPaintArea(&frame->paint.rcPaint, &frame->client, created, &frame->area);
  return true;
}

void EndBackBufferPaint(HWND window, Canvas* buffer, BackBufferPaint* frame) {
  if (frame->drawable) PresentPaintArea(frame->dc, &frame->area, &frame->client, buffer);
  EndPaint(window, &frame->paint);
}
