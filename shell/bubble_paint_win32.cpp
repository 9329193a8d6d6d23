// Drawing of the current tip into the bubble's back buffer.
#include "shell/bubble.h"
#include "shell/shell_layout.h"
#include "shell/theme.h"

namespace {

constexpr Colour kTopColour = 0xffffff;
constexpr Colour kBottomColour = 0xffff80;
constexpr Colour kOutlineTop = 0x80ffc000;
constexpr Colour kOutlineBottom = 0x80ff0000;
constexpr COLORREF kTitleColour = RGB(128, 32, 0);
constexpr COLORREF kBodyColour = RGB(96, 128, 32);
// DT_VCENTER takes effect only together with DT_SINGLELINE.
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr int kTextLeft = 5;

// Keeps the canvas while BubbleBufferFits accepts it, so successive tips of similar size reuse it.
// Otherwise the old one is destroyed before its replacement is created in the same record.
void EnsureBackBuffer(BubbleState& bubble, int32_t width, int32_t height) {
  Canvas* canvas = &bubble.bubbleCanvas;
  CanvasRefresh(canvas);
  if (CanvasIsValid(canvas) && BubbleBufferFits(canvas->width, canvas->height, width, height)) {
    return;
  }
  CanvasDestroy(canvas);
  int32_t bufferWidth;
  int32_t bufferHeight;
  BubbleBufferSize(width, height, &bufferWidth, &bufferHeight);
  CanvasCreate(canvas, bufferWidth, bufferHeight, 0);
}

void DrawTipText(BubbleState& bubble) {
  Canvas* canvas = &bubble.bubbleCanvas;
  CanvasDC dc = nullptr;
  if (!CanvasGetDC(canvas, &dc, nullptr)) return;
  SetBkMode(dc, TRANSPARENT);
  // Sized from the measured tip: a line width of 100 and height of 15 give a box from 5 to 110
  // across and 0 to 19 down.
  RECT box = {kTextLeft, 0, bubble.lineWidth + 10, bubble.lineHeight + 4};
  const Theme& theme = *bubble.theme;
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  SetTextColor(dc, kTitleColour);
  DrawTextA(dc, bubble.title, -1, &box, kTextFormat);
  // Moves the same box one line down, to 15 to 34 in that example. With an empty body the second
  // DrawTextA has nothing to draw.
  OffsetRect(&box, 0, bubble.lineHeight);
  SelectObject(dc, theme.fontItalic);
  SetTextColor(dc, kBodyColour);
  DrawTextA(dc, bubble.body, -1, &box, kTextFormat);
  SelectObject(dc, previous);
  CanvasReleaseDC(canvas, &dc);
}

}  // namespace

// Paints the measured tip: gradient, outline, then the two lines.
void PaintBubbleTip(BubbleState& bubble) {
  int32_t width = bubble.lineWidth + 12;
  // Needs the measurements of MeasureTip: with a line height of 15 the tip is 36 high with a body
  // and 21 without.
  int32_t height = (bubble.body[0] ? 2 : 1) * bubble.lineHeight + 6;
  EnsureBackBuffer(bubble, width, height);
  Canvas* canvas = &bubble.bubbleCanvas;
  if (CanvasLock(canvas, 0)) {
    FillRectGradient(canvas, 0, 0, width - 1, height - 1, kTopColour, kTopColour, kBottomColour,
                     kBottomColour, 0);
    DrawFrameGradient(canvas, 0, 0, width - 1, height - 1, 1, kOutlineTop, kOutlineTop,
                      kOutlineBottom, kOutlineBottom, 0);
    // The pixel lock ends before DrawTipText asks for a device context on the same canvas.
    CanvasUnlock(canvas);
  }
  // The text comes last so that the gradient does not cover it.
  DrawTipText(bubble);
}
