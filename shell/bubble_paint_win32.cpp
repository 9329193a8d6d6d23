// Drawing of the current tip into the bubble's back buffer, at the theme's DPI: the lengths
// below are the 96-DPI design, scaled where they are used; the lines are as high as the
// theme's fonts measured them.
#include "shell/bubble.h"
#include "shell/dpi_scale.h"
#include "shell/shell_layout.h"
#include "shell/theme.h"

namespace {

constexpr Colour kTopColour = 0xffffff;
constexpr Colour kBottomColour = 0xffff80;
constexpr Colour kOutlineTop = 0x80ffc000;
constexpr Colour kOutlineBottom = 0x80ff0000;
constexpr COLORREF kTitleColour = RGB(128, 32, 0);
constexpr COLORREF kBodyColour = RGB(96, 128, 32);
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr int kTextLeft = 5;
constexpr int kTextRightPadding = 10;  // the text box ends this far right of the wider line
constexpr int kTextBottomPadding = 4;  // and this far below the title line
constexpr int kOutlineWidth = 1;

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
  const Theme& theme = *bubble.theme;
  const int32_t dpi = theme.dpi;
  RECT box = {ScaleForDpi(kTextLeft, dpi), 0,
              bubble.lineWidth + ScaleForDpi(kTextRightPadding, dpi),
              bubble.lineHeight + ScaleForDpi(kTextBottomPadding, dpi)};
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  SetTextColor(dc, kTitleColour);
  DrawTextA(dc, bubble.title, -1, &box, kTextFormat);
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
  const int32_t dpi = bubble.theme->dpi;
  int32_t width;
  int32_t height;
  BubbleTipSize(bubble.lineWidth, bubble.lineHeight, bubble.body[0] != '\0', dpi, &width,
                &height);
  EnsureBackBuffer(bubble, width, height);
  Canvas* canvas = &bubble.bubbleCanvas;
  if (CanvasLock(canvas, 0)) {
    FillRectGradient(canvas, 0, 0, width - 1, height - 1, kTopColour, kTopColour, kBottomColour,
                     kBottomColour, 0);
    DrawFrameGradient(canvas, 0, 0, width - 1, height - 1, ScaleForDpi(kOutlineWidth, dpi),
                      kOutlineTop, kOutlineTop, kOutlineBottom, kOutlineBottom, 0);
    CanvasUnlock(canvas);
  }
  DrawTipText(bubble);
}
