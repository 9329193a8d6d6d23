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
constexpr int32_t SKIN_CAP_RIGHT = 23;
constexpr int32_t SKIN_BAND_LEFT = 32;
constexpr int32_t SKIN_BAND_RIGHT = 112;
constexpr int32_t SKIN_END_LEFT = 120;
constexpr int32_t SKIN_END_RIGHT = 239;
constexpr int32_t SKIN_END_WIDTH = 120;

// Progress bar.
constexpr int32_t PROGRESS_LEFT = 24;
constexpr int32_t PROGRESS_TOP = 3;
constexpr int32_t PROGRESS_RIGHT_MARGIN = 144;
constexpr Colour PROGRESS_DONE_TOP = 0xe07f7fff;
constexpr Colour PROGRESS_DONE_BOTTOM = 0xc0000080;
constexpr Colour PROGRESS_LEFT_TOP = 0xf0cfffcf;
constexpr Colour PROGRESS_LEFT_BOTTOM = 0xe0004000;
constexpr Colour PROGRESS_OUTLINE = 0xc0000000;

// Text.
constexpr int32_t TEXT_RIGHT_MARGIN = 126;
constexpr int32_t CATEGORY_GAP = 4;
constexpr int32_t MESSAGE_OFFSET = 16;
constexpr COLORREF CATEGORY_COLOUR = RGB(64, 64, 192);
constexpr COLORREF CATEGORY_ALERT_COLOUR = RGB(192, 64, 64);
constexpr COLORREF MESSAGE_COLOUR = RGB(128, 64, 192);
constexpr COLORREF MESSAGE_ALERT_COLOUR = RGB(192, 128, 64);
constexpr UINT TEXT_FORMAT = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_WORD_ELLIPSIS;

// Bullet: a 6 x 6 darkening square 11 pixels left of the message.
constexpr int32_t BULLET_OFFSET = 11;
constexpr int32_t BULLET_SIZE = 6;
constexpr int32_t BULLET_LIMIT = 65536;
constexpr int32_t SATURATING_SUBTRACT = 5;
constexpr Colour BULLET_COLOUR = 0x404000;
constexpr Colour BULLET_ALERT_COLOUR = 0x004040;

void DrawSkin(Theme& theme, Canvas* canvas, int32_t width) {
  Canvas* skin = &theme.statusSkinCanvas;
  int32_t bottom = STATUS_BAR_HEIGHT - 1;
  FillTiled(canvas, SKIN_CAP_RIGHT + 1, 0, width - SKIN_END_WIDTH, bottom, skin, SKIN_BAND_LEFT,
            0, SKIN_BAND_RIGHT, bottom, CLIP_TO_STATE);
  BlitCopy(canvas, 0, 0, SKIN_CAP_RIGHT, bottom, skin, 0, 0, SKIN_CAP_RIGHT, bottom,
           CLIP_TO_STATE);
  BlitCopy(canvas, width - SKIN_END_WIDTH, 0, width - 1, bottom, skin, SKIN_END_LEFT, 0,
           SKIN_END_RIGHT, bottom, CLIP_TO_STATE);
}

void DrawProgress(const StatusBarState& statusBar, Canvas* canvas, int32_t width,
                  int32_t height) {
  if (!ProgressVisible(statusBar.progressPercent) || !CanvasLock(canvas, 0)) return;
  int32_t done = ProgressDoneWidth(statusBar.progressPercent, width);
  int32_t right = width - PROGRESS_RIGHT_MARGIN;
  int32_t bottom = height - 3;
  FillRectGradientBlend(canvas, PROGRESS_LEFT, PROGRESS_TOP, PROGRESS_LEFT + done, bottom,
                        PROGRESS_DONE_TOP, PROGRESS_DONE_TOP, PROGRESS_DONE_BOTTOM,
                        PROGRESS_DONE_BOTTOM, CLIP_TO_STATE);
  FillRectGradientBlend(canvas, PROGRESS_LEFT + done + 1, PROGRESS_TOP, right, bottom,
                        PROGRESS_LEFT_TOP, PROGRESS_LEFT_TOP, PROGRESS_LEFT_BOTTOM,
                        PROGRESS_LEFT_BOTTOM, CLIP_TO_STATE);
  DrawFrameBlend(canvas, PROGRESS_LEFT, PROGRESS_TOP, right, bottom, 1, PROGRESS_OUTLINE,
                 CLIP_TO_STATE);
  CanvasUnlock(canvas);
}

int32_t MeasureWidth(HDC dc, const char* text) {
  RECT box = {0, 0, 1, STATUS_BAR_HEIGHT};
  DrawTextA(dc, text, -1, &box, DT_CALCRECT | DT_SINGLELINE);
  return box.right - box.left;
}

// Draws the text; returns the message's left edge, or -1 when there is no message.
int32_t DrawStatusText(const StatusBarState& statusBar, HWND window, Canvas* canvas,
                       int32_t width) {
  char text[STATUS_TEXT_LIMIT + 1] = "";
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
  if (hasMessage) total += MeasureWidth(dc, parts.message) + CATEGORY_GAP;
  RECT box;
  SetRectOrdered(&box, StatusTextLeft(width, total), 0, width - TEXT_RIGHT_MARGIN,
                 STATUS_BAR_HEIGHT);
  SetTextColor(dc, statusBar.alert ? CATEGORY_ALERT_COLOUR : CATEGORY_COLOUR);
  DrawTextA(dc, parts.category, -1, &box, TEXT_FORMAT);
  int32_t messageLeft = -1;
  if (hasMessage) {
    SelectObject(dc, theme.fontItalic);
    box.left += categoryWidth + MESSAGE_OFFSET;
    messageLeft = box.left;
    SetTextColor(dc, statusBar.alert ? MESSAGE_ALERT_COLOUR : MESSAGE_COLOUR);
    DrawTextA(dc, parts.message, -1, &box, TEXT_FORMAT);
  }
  SelectObject(dc, previous);
  CanvasReleaseDC(canvas, &dc);
  return messageLeft;
}

void DrawBullet(const StatusBarState& statusBar, Canvas* canvas, int32_t messageLeft,
                int32_t height) {
  int32_t x = messageLeft - BULLET_OFFSET;
  if (x < 0 || x >= BULLET_LIMIT || !CanvasLock(canvas, 0)) return;
  int32_t y = height / 2;
  FillRectOp(canvas, x, y - 3, x + BULLET_SIZE - 1, y + 2,
             statusBar.alert ? BULLET_ALERT_COLOUR : BULLET_COLOUR, SATURATING_SUBTRACT,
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
