// Painting of the status bar: skin pieces, progress bar, the category and message, the bullet
// between them, then the updated area copied to the window. The constants are the 96-DPI
// design; the bar is painted at its theme's DPI, each length scaled by ScaleForDpi where it is
// used (an inclusive last column or row as its exclusive edge scaled, less one, so that pieces
// that meet at 96 DPI meet at every DPI).
#include <cstring>

#include "shell/back_buffer.h"
#include "shell/dpi_scale.h"
#include "shell/rect_helpers.h"
#include "shell/shell_layout.h"
#include "shell/status_bar.h"
#include "shell/status_text.h"
#include "shell/theme.h"

namespace {

// Skin strip columns (inclusive) and the widths they take in the bar; the theme's skin is
// scaled as a whole, so its columns scale like the bar's.
constexpr int32_t kSkinCapRight = 23;
// The band is 81 columns wide, 32 to 112 with both ends counted; DrawSkin repeats it between the
// cap and the end piece.
constexpr int32_t kSkinBandLeft = 32;
constexpr int32_t kSkinBandRight = 112;
constexpr int32_t kSkinEndLeft = 120;
constexpr int32_t kSkinEndRight = 239;
constexpr int32_t kSkinEndWidth = 120;

// Progress bar.
constexpr int32_t kProgressLeft = 24;
constexpr int32_t kProgressTop = 3;
constexpr int32_t kProgressBottomMargin = 3;
constexpr int32_t kProgressRightMargin = 144;
constexpr int32_t kProgressOutlineWidth = 1;
constexpr Colour kProgressDoneTop = 0xe07f7fff;
constexpr Colour kProgressDoneBottom = 0xc0000080;
constexpr Colour kProgressLeftTop = 0xf0cfffcf;
constexpr Colour kProgressLeftBottom = 0xe0004000;
constexpr Colour kProgressOutline = 0xc0000000;

// Text.
constexpr int32_t kTextRightMargin = 126;
constexpr int32_t kCategoryGap = 4;
constexpr int32_t kMessageOffset = 16;
constexpr COLORREF kCategoryColour = RGB(64, 64, 192);
constexpr COLORREF kCategoryAlertColour = RGB(192, 64, 64);
constexpr COLORREF kMessageColour = RGB(128, 64, 192);
constexpr COLORREF kMessageAlertColour = RGB(192, 128, 64);
constexpr UINT kTextFormat = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_WORD_ELLIPSIS;

// Bullet: a 6 x 6 darkening square 11 pixels left of the message, from 3 rows above the
// middle.
constexpr int32_t kBulletOffset = 11;
constexpr int32_t kBulletSize = 6;
constexpr int32_t kBulletAbove = 3;
constexpr int32_t kBulletLimit = 65536;
constexpr int32_t kSaturatingSubtract = 5;
// The fill subtracts this from the skin: 0x40 less red and green leaves a bluish square, while the
// alert value takes green and blue and leaves a reddish one.
constexpr Colour kBulletColour = 0x404000;
constexpr Colour kBulletAlertColour = 0x004040;

// An inclusive last column or row at dpi.
int32_t ScaleLast(int32_t last, int32_t dpi) { return ScaleForDpi(last + 1, dpi) - 1; }

void DrawSkin(Theme& theme, Canvas* canvas, int32_t width) {
  const int32_t dpi = theme.dpi;
  Canvas* skin = &theme.statusSkinCanvas;
  const int32_t bottom = ScaleLast(kStatusBarHeight - 1, dpi);
  const int32_t capRight = ScaleLast(kSkinCapRight, dpi);
  const int32_t endLeft = width - ScaleForDpi(kSkinEndWidth, dpi);
  FillTiled(canvas, capRight + 1, 0, endLeft, bottom, skin, ScaleForDpi(kSkinBandLeft, dpi), 0,
            ScaleLast(kSkinBandRight, dpi), bottom, CLIP_TO_STATE);
  BlitCopy(canvas, 0, 0, capRight, bottom, skin, 0, 0, capRight, bottom, CLIP_TO_STATE);
  BlitCopy(canvas, endLeft, 0, width - 1, bottom, skin, ScaleForDpi(kSkinEndLeft, dpi), 0,
           ScaleLast(kSkinEndRight, dpi), bottom, CLIP_TO_STATE);
}

void DrawProgress(const StatusBarState& statusBar, Canvas* canvas, int32_t width,
                  int32_t height) {
  if (!ProgressVisible(statusBar.progressPercent) || !CanvasLock(canvas, 0)) return;
  const int32_t dpi = statusBar.theme->dpi;
  const int32_t done = ProgressDoneWidth(statusBar.progressPercent, width, dpi);
  const int32_t left = ScaleForDpi(kProgressLeft, dpi);
  const int32_t top = ScaleForDpi(kProgressTop, dpi);
  const int32_t right = width - ScaleForDpi(kProgressRightMargin, dpi);
  const int32_t bottom = height - ScaleForDpi(kProgressBottomMargin, dpi);
  FillRectGradientBlend(canvas, left, top, left + done, bottom, kProgressDoneTop,
                        kProgressDoneTop, kProgressDoneBottom, kProgressDoneBottom,
                        CLIP_TO_STATE);
  FillRectGradientBlend(canvas, left + done + 1, top, right, bottom, kProgressLeftTop,
                        kProgressLeftTop, kProgressLeftBottom, kProgressLeftBottom,
                        CLIP_TO_STATE);
  DrawFrameBlend(canvas, left, top, right, bottom, ScaleForDpi(kProgressOutlineWidth, dpi),
                 kProgressOutline, CLIP_TO_STATE);
  CanvasUnlock(canvas);
}

int32_t MeasureWidth(HDC dc, const char* text, int32_t dpi) {
  RECT box = {0, 0, 1, ScaleForDpi(kStatusBarHeight, dpi)};
  DrawTextA(dc, text, -1, &box, DT_CALCRECT | DT_SINGLELINE);
  return box.right - box.left;
}

// Draws the text; returns the message's left edge, or -1 when there is no message.
int32_t DrawStatusText(const StatusBarState& statusBar, HWND window, Canvas* canvas,
                       int32_t width) {
  char text[kStatusTextLimit + 1] = "";
  GetWindowTextA(window, text, sizeof text);
  StatusTextParts parts;
  SplitStatusText(text, &parts);
  bool hasMessage = parts.message[0] != '\0';

  CanvasDC dc = nullptr;
  if (!CanvasGetDC(canvas, &dc, nullptr)) return -1;
  SetBkMode(dc, TRANSPARENT);
  const Theme& theme = *statusBar.theme;
  const int32_t dpi = theme.dpi;
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  int32_t categoryWidth = MeasureWidth(dc, parts.category, dpi);
  int32_t total = categoryWidth;
  if (hasMessage) total += MeasureWidth(dc, parts.message, dpi) + ScaleForDpi(kCategoryGap, dpi);
  RECT box;
  SetRectOrdered(&box, StatusTextLeft(width, total, dpi), 0,
                 width - ScaleForDpi(kTextRightMargin, dpi), ScaleForDpi(kStatusBarHeight, dpi));
  FillThemeTextBackground(dc, theme, box);
  const bool alert = statusBar.alert;
  SetTextColor(dc, ThemeTextColour(theme, alert ? kCategoryAlertColour : kCategoryColour));
  DrawTextA(dc, parts.category, -1, &box, kTextFormat);
  int32_t messageLeft = -1;
  if (hasMessage) {
    SelectObject(dc, theme.fontItalic);
    box.left += categoryWidth + ScaleForDpi(kMessageOffset, dpi);
    messageLeft = box.left;
    SetTextColor(dc, ThemeTextColour(theme, alert ? kMessageAlertColour : kMessageColour));
    DrawTextA(dc, parts.message, -1, &box, kTextFormat);
  }
  SelectObject(dc, previous);
  CanvasReleaseDC(canvas, &dc);
  return messageLeft;
}

void DrawBullet(const StatusBarState& statusBar, Canvas* canvas, int32_t messageLeft,
                int32_t height) {
  const int32_t dpi = statusBar.theme->dpi;
  const int32_t x = messageLeft - ScaleForDpi(kBulletOffset, dpi);
  if (x < 0 || x >= kBulletLimit || !CanvasLock(canvas, 0)) return;
  const int32_t top = height / 2 - ScaleForDpi(kBulletAbove, dpi);
  const int32_t size = ScaleForDpi(kBulletSize, dpi);
  FillRectOp(canvas, x, top, x + size - 1, top + size - 1,
             statusBar.alert ? kBulletAlertColour : kBulletColour, kSaturatingSubtract,
             CLIP_TO_STATE);
  CanvasUnlock(canvas);
}

}  // namespace

void PaintStatusBar(StatusBarState& statusBar, HWND window, HDC dc, const RECT* paintArea) {
  RECT client;
  GetClientRect(window, &client);
  int32_t width = client.right;
  int32_t height = client.bottom;
  if (!PaintableClient(width, height)) return;
  Canvas* canvas = &statusBar.statusCanvas;
  RECT area;
  BeginPaintArea(paintArea, &client, EnsureBackBuffer(canvas, width, height), &area);

  // The skin goes first because it overwrites the last frame; progress bar and bullet blend with
  // what lies beneath and would otherwise build up from paint to paint. The text precedes the
  // bullet because it yields the message's left edge. Each step gives back its lock or DC before
  // the next asks for one.
  DrawSkin(*statusBar.theme, canvas, width);
  DrawProgress(statusBar, canvas, width, height);
  int32_t messageLeft = DrawStatusText(statusBar, window, canvas, width);
  if (messageLeft >= 0) DrawBullet(statusBar, canvas, messageLeft, height);

  PresentPaintArea(dc, &area, &client, canvas);
}
