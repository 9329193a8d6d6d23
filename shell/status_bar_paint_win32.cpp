// Painting of the status bar: skin pieces, progress bar, the category and message, the bullet
// between them, then the updated area copied to the window.
#include <cstring>

#include "shell/back_buffer.h"
#include "shell/rect_helpers.h"
#include "shell/shell_layout.h"
#include "shell/status_bar.h"
#include "shell/status_text.h"
#include "shell/theme.h"

namespace {

// Skin strip columns (inclusive) and the widths they take in the bar.
constexpr int32_t kSkinCapRight = 23;
constexpr int32_t kSkinBandLeft = 32;
constexpr int32_t kSkinBandRight = 112;
constexpr int32_t kSkinEndLeft = 120;
constexpr int32_t kSkinEndRight = 239;
constexpr int32_t kSkinEndWidth = 120;

// Progress bar.
constexpr int32_t kProgressLeft = 24;
constexpr int32_t kProgressTop = 3;
constexpr int32_t kProgressRightMargin = 144;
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

// Bullet: a 6 x 6 darkening square 11 pixels left of the message.
constexpr int32_t kBulletOffset = 11;
constexpr int32_t kBulletSize = 6;
constexpr int32_t kBulletLimit = 65536;
constexpr int32_t kSaturatingSubtract = 5;
constexpr Colour kBulletColour = 0x404000;
constexpr Colour kBulletAlertColour = 0x004040;

void DrawSkin(Theme& theme, Canvas* canvas, int32_t width) {
  Canvas* skin = &theme.statusSkinCanvas;
  int32_t bottom = kStatusBarHeight - 1;
  FillTiled(canvas, kSkinCapRight + 1, 0, width - kSkinEndWidth, bottom, skin, kSkinBandLeft,
            0, kSkinBandRight, bottom, CLIP_TO_STATE);
  BlitCopy(canvas, 0, 0, kSkinCapRight, bottom, skin, 0, 0, kSkinCapRight, bottom,
           CLIP_TO_STATE);
  BlitCopy(canvas, width - kSkinEndWidth, 0, width - 1, bottom, skin, kSkinEndLeft, 0,
           kSkinEndRight, bottom, CLIP_TO_STATE);
}

void DrawProgress(const StatusBarState& statusBar, Canvas* canvas, int32_t width,
                  int32_t height) {
  if (!ProgressVisible(statusBar.progressPercent) || !CanvasLock(canvas, 0)) return;
  int32_t done = ProgressDoneWidth(statusBar.progressPercent, width);
  int32_t right = width - kProgressRightMargin;
  int32_t bottom = height - 3;
  FillRectGradientBlend(canvas, kProgressLeft, kProgressTop, kProgressLeft + done, bottom,
                        kProgressDoneTop, kProgressDoneTop, kProgressDoneBottom,
                        kProgressDoneBottom, CLIP_TO_STATE);
  FillRectGradientBlend(canvas, kProgressLeft + done + 1, kProgressTop, right, bottom,
                        kProgressLeftTop, kProgressLeftTop, kProgressLeftBottom,
                        kProgressLeftBottom, CLIP_TO_STATE);
  DrawFrameBlend(canvas, kProgressLeft, kProgressTop, right, bottom, 1, kProgressOutline,
                 CLIP_TO_STATE);
  CanvasUnlock(canvas);
}

int32_t MeasureWidth(HDC dc, const char* text) {
  RECT box = {0, 0, 1, kStatusBarHeight};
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
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  int32_t categoryWidth = MeasureWidth(dc, parts.category);
  int32_t total = categoryWidth;
  if (hasMessage) total += MeasureWidth(dc, parts.message) + kCategoryGap;
  RECT box;
  SetRectOrdered(&box, StatusTextLeft(width, total), 0, width - kTextRightMargin,
                 kStatusBarHeight);
  FillThemeTextBackground(dc, theme, box);
  const bool alert = statusBar.alert;
  SetTextColor(dc, ThemeTextColour(theme, alert ? kCategoryAlertColour : kCategoryColour));
  DrawTextA(dc, parts.category, -1, &box, kTextFormat);
  int32_t messageLeft = -1;
  if (hasMessage) {
    SelectObject(dc, theme.fontItalic);
    box.left += categoryWidth + kMessageOffset;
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
  int32_t x = messageLeft - kBulletOffset;
  if (x < 0 || x >= kBulletLimit || !CanvasLock(canvas, 0)) return;
  int32_t y = height / 2;
  FillRectOp(canvas, x, y - 3, x + kBulletSize - 1, y + 2,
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

  DrawSkin(*statusBar.theme, canvas, width);
  DrawProgress(statusBar, canvas, width, height);
  int32_t messageLeft = DrawStatusText(statusBar, window, canvas, width);
  if (messageLeft >= 0) DrawBullet(statusBar, canvas, messageLeft, height);

  PresentPaintArea(dc, &area, &client, canvas);
}
