#include "calculator/calculator_panels.h"

#include <cstring>

#include "calculator/calculator_layout.h"

namespace {

constexpr Colour kBoxFill = 0xc0c0c0ff;
constexpr Colour kBoxFrame = 0xf000007f;

constexpr COLORREF kVariablesColour = RGB(192, 0, 255);
constexpr COLORREF kVariablesTitleColour = RGB(0, 0, 255);
constexpr char kVariablesTitle[] = "VARIABLES:\n";
constexpr int kVariablesTextSize = 1024;

constexpr COLORREF kActiveColour = RGB(0, 0, 0);
constexpr COLORREF kInactiveColour = RGB(192, 192, 192);

// Fills the box grown by 4 pixels (at 96 DPI) with the translucent blue and frames it.
void ShadeBox(Canvas* buffer, const RECT& box, const CalculatorLengths& lengths) {
  if (!CanvasLock(buffer, 0)) return;
  const int32_t grow = lengths.boxGrow;
  FillRectBlend(buffer, box.left - grow, box.top - grow, box.right + grow, box.bottom + grow,
                kBoxFill, CLIP_TO_STATE);
  DrawFrameBlend(buffer, box.left - grow, box.top - grow, box.right + grow, box.bottom + grow,
                 lengths.lineWidth, kBoxFrame, CLIP_TO_STATE);
  CanvasUnlock(buffer);
}

// Draws one piece of the indicator at x; returns its measured size.
SIZE DrawPiece(HDC dc, int32_t x, int32_t y, const char* text, bool active) {
  int length = static_cast<int>(std::strlen(text));
  SIZE size;
  GetTextExtentPoint32A(dc, text, length, &size);
  SetTextColor(dc, active ? kActiveColour : kInactiveColour);
  TextOutA(dc, x, y, text, length);
  return size;
}

}  // namespace

void DrawVariablesPanel(Canvas* buffer, int32_t right, const CalculatorLayout& layout,
                        const CalculatorState& calculator, const Theme& theme) {
  const CalculatorLengths& lengths = layout.lengths;
  char text[kVariablesTextSize];
  FormatVariablesText(calculator, text, sizeof text);
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  // The box holds the values and the title on their empty first line, whichever is wider.
  RECT box = {0, 0, lengths.measureStart, lengths.measureStart};
  DrawTextA(dc, text, -1, &box, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
  RECT title = {0, 0, lengths.measureStart, lengths.measureStart};
  DrawTextA(dc, kVariablesTitle, -1, &title, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
  if (title.right > box.right) box.right = title.right;
  OffsetRect(&box, right - lengths.boxMargin - box.right,
             layout.panelTop - lengths.boxMargin - box.bottom);
  SetTextColor(dc, kVariablesColour);
  DrawTextA(dc, text, -1, &box, DT_LEFT | DT_NOPREFIX);
  SetTextColor(dc, kVariablesTitleColour);
  DrawTextA(dc, kVariablesTitle, -1, &box, DT_LEFT | DT_NOPREFIX);
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
  ShadeBox(buffer, box, lengths);
}

void DrawAngleModeIndicator(Canvas* buffer, const CalculatorLayout& layout, AngleMode mode,
                            const Theme& theme) {
  const CalculatorLengths& lengths = layout.lengths;
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  const int32_t y = layout.panelTop - lengths.indicatorAbovePanel;
  int32_t x = lengths.indicatorX;
  x += DrawPiece(dc, x, y, " Deg ", mode == DegreeMode).cx;
  x += DrawPiece(dc, x, y, "|", false).cx;
  x += DrawPiece(dc, x, y, " Rad ", mode == RadianMode).cx;
  x += DrawPiece(dc, x, y, "|", false).cx;
  SIZE last = DrawPiece(dc, x, y, " Cos(Z) ", false);
  x += last.cx;
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
  RECT box = {lengths.indicatorX, y, x, y + last.cy};
  ShadeBox(buffer, box, lengths);
}
