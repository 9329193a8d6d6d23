#include "calculator/calculator_panels.h"

#include <cstring>

#include "calculator/calculator_layout.h"

namespace {

constexpr int32_t BOX_MARGIN = 16;
constexpr int32_t BOX_GROW = 4;
constexpr int32_t MEASURE_START = 6;
constexpr Colour BOX_FILL = 0xc0c0c0ff;
constexpr Colour BOX_FRAME = 0xf000007f;

constexpr COLORREF VARIABLES_COLOUR = RGB(192, 0, 255);
constexpr COLORREF VARIABLES_TITLE_COLOUR = RGB(0, 0, 255);
constexpr char VARIABLES_TITLE[] = "VARIABLES:\n";
constexpr int VARIABLES_TEXT_SIZE = 1024;

constexpr int32_t INDICATOR_X = 16;
constexpr int32_t INDICATOR_ABOVE_PANEL = 32;
constexpr COLORREF ACTIVE_COLOUR = RGB(0, 0, 0);
constexpr COLORREF INACTIVE_COLOUR = RGB(192, 192, 192);

// Fills the box grown by 4 pixels with the translucent blue and frames it.
void ShadeBox(Canvas* buffer, const RECT& box) {
  if (!CanvasLock(buffer, 0)) return;
  FillRectBlend(buffer, box.left - BOX_GROW, box.top - BOX_GROW, box.right + BOX_GROW,
                box.bottom + BOX_GROW, BOX_FILL, CLIP_TO_STATE);
  DrawFrameBlend(buffer, box.left - BOX_GROW, box.top - BOX_GROW, box.right + BOX_GROW,
                 box.bottom + BOX_GROW, 1, BOX_FRAME, CLIP_TO_STATE);
  CanvasUnlock(buffer);
}

// Draws one piece of the indicator at x; returns its measured size.
SIZE DrawPiece(HDC dc, int32_t x, int32_t y, const char* text, bool active) {
  int length = static_cast<int>(std::strlen(text));
  SIZE size;
  GetTextExtentPoint32A(dc, text, length, &size);
  SetTextColor(dc, active ? ACTIVE_COLOUR : INACTIVE_COLOUR);
  TextOutA(dc, x, y, text, length);
  return size;
}

}  // namespace

void DrawVariablesPanel(Canvas* buffer, int32_t right, int32_t panelTop,
                        const CalculatorState& calculator, const Theme& theme) {
  char text[VARIABLES_TEXT_SIZE];
  FormatVariablesText(calculator, text, sizeof text);
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  // The box holds the values and the title on their empty first line, whichever is wider.
  RECT box = {0, 0, MEASURE_START, MEASURE_START};
  DrawTextA(dc, text, -1, &box, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
  RECT title = {0, 0, MEASURE_START, MEASURE_START};
  DrawTextA(dc, VARIABLES_TITLE, -1, &title, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
  if (title.right > box.right) box.right = title.right;
  OffsetRect(&box, right - BOX_MARGIN - box.right, panelTop - BOX_MARGIN - box.bottom);
  SetTextColor(dc, VARIABLES_COLOUR);
  DrawTextA(dc, text, -1, &box, DT_LEFT | DT_NOPREFIX);
  SetTextColor(dc, VARIABLES_TITLE_COLOUR);
  DrawTextA(dc, VARIABLES_TITLE, -1, &box, DT_LEFT | DT_NOPREFIX);
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
  ShadeBox(buffer, box);
}

void DrawAngleModeIndicator(Canvas* buffer, int32_t panelTop, AngleMode mode,
                            const Theme& theme) {
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  int32_t y = panelTop - INDICATOR_ABOVE_PANEL;
  int32_t x = INDICATOR_X;
  x += DrawPiece(dc, x, y, " Deg ", mode == DegreeMode).cx;
  x += DrawPiece(dc, x, y, "|", false).cx;
  x += DrawPiece(dc, x, y, " Rad ", mode == RadianMode).cx;
  x += DrawPiece(dc, x, y, "|", false).cx;
  SIZE last = DrawPiece(dc, x, y, " Cos(Z) ", false);
  x += last.cx;
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
  RECT box = {INDICATOR_X, y, x, y + last.cy};
  ShadeBox(buffer, box);
}
