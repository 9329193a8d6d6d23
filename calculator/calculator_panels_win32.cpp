/*
 * Draws the two boxes beside the typeset input, the variables panel and the angle-mode indicator,
 * and measures them for the paint and the accessible tree alike. Each drawing function opens a
 * text context, selects the normal font, asks its measuring function for the box, and paints the
 * text into it. Only after the text context is closed does it shade and frame the box, and in high
 * contrast it leaves that out. The measuring functions use the font already selected in the
 * context, so a caller must select the same one to get the painted rectangle.
 */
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
  // The pixels are locked for blending only here, so callers end their text context first.
  if (!CanvasLock(buffer, 0)) return;
  const int32_t grow = lengths.boxGrow;
  FillRectBlend(buffer, box.left - grow, box.top - grow, box.right + grow, box.bottom + grow,
                kBoxFill, CLIP_TO_STATE);
  DrawFrameBlend(buffer, box.left - grow, box.top - grow, box.right + grow, box.bottom + grow,
                 lengths.lineWidth, kBoxFrame, CLIP_TO_STATE);
  CanvasUnlock(buffer);
}

// The indicator's pieces in order, each black while its mode is on (" Cos(Z) " never is, and
// the bars are no mode).
struct IndicatorPiece {
  const char* text;
  int mode;  // the AngleMode it shows, -1 for none
};
// The pieces are drawn edge to edge, so the spaces inside the strings are the only gaps between
// words and bars.
constexpr IndicatorPiece kIndicatorPieces[] = {
    {" Deg ", DegreeMode}, {"|", -1}, {" Rad ", RadianMode}, {"|", -1}, {" Cos(Z) ", -1}};

// Draws one piece of the indicator at x; returns its measured size.
SIZE DrawPiece(HDC dc, int32_t x, int32_t y, const char* text, bool active, const Theme& theme) {
  int length = static_cast<int>(std::strlen(text));
  SIZE size;
  GetTextExtentPoint32A(dc, text, length, &size);
  // A piece whose mode is off takes the theme's dim text colour, so the active mode still stands
  // out when the theme replaces the colours.
  SetTextColor(dc, active ? ThemeTextColour(theme, kActiveColour)
                          : ThemeDimTextColour(theme, kInactiveColour));
  TextOutA(dc, x, y, text, length);
  return size;
}

}  // namespace

// Measures the text at the origin and then moves the box so that its right and bottom edges keep
// the margin. With right 640, a margin of 16 and a text 120 wide, the box moves by 504 and spans
// 504 to 624.
RECT MeasureVariablesPanel(HDC dc, int32_t right, const CalculatorLayout& layout,
                          const CalculatorState& calculator) {
  const CalculatorLengths& lengths = layout.lengths;
  char text[kVariablesTextSize];
  FormatVariablesText(calculator, text, sizeof text);
  // The box holds the values and the title on their empty first line, whichever is wider.
  RECT box = {0, 0, lengths.measureStart, lengths.measureStart};
  // DT_CALCRECT draws nothing; it sets the rectangle's right and bottom edges to fit the text.
  DrawTextA(dc, text, -1, &box, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
  RECT title = {0, 0, lengths.measureStart, lengths.measureStart};
  DrawTextA(dc, kVariablesTitle, -1, &title, DT_CALCRECT | DT_LEFT | DT_NOPREFIX);
  // Only the title's width is used, since its line is already counted in the height of the values'
  // text.
  if (title.right > box.right) box.right = title.right;
  OffsetRect(&box, right - lengths.boxMargin - box.right,
             layout.panelTop - lengths.boxMargin - box.bottom);
  return box;
}

void DrawVariablesPanel(Canvas* buffer, int32_t right, const CalculatorLayout& layout,
                        const CalculatorState& calculator, const Theme& theme) {
  char text[kVariablesTextSize];
  FormatVariablesText(calculator, text, sizeof text);
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  // The font must be selected by now, because the box is measured with it.
  RECT box = MeasureVariablesPanel(dc, right, layout, calculator);
  FillThemeTextBackground(dc, theme, box);
  SetTextColor(dc, ThemeTextColour(theme, kVariablesColour));
  DrawTextA(dc, text, -1, &box, DT_LEFT | DT_NOPREFIX);
  SetTextColor(dc, ThemeTextColour(theme, kVariablesTitleColour));
  // The title goes into the same box as the values and lands on their empty first line, which lets
  // it have a colour of its own.
  DrawTextA(dc, kVariablesTitle, -1, &box, DT_LEFT | DT_NOPREFIX);
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
  // The box is blended over the finished text. In high contrast that would tint the theme's
  // colours, so it is left out.
  if (!theme.highContrast) ShadeBox(buffer, box, layout.lengths);
}

void DrawAngleModeIndicator(Canvas* buffer, const CalculatorLayout& layout, AngleMode mode,
                            const Theme& theme) {
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, theme.fontNormal);
  const RECT box = MeasureAngleModeIndicator(dc, layout);
  FillThemeTextBackground(dc, theme, box);
  int32_t x = box.left;
  for (const IndicatorPiece& piece : kIndicatorPieces) {
    // Each piece starts where the one before it ended. The bars and " Cos(Z) " carry -1, which
    // matches none of the modes, so they are drawn dim.
    x += DrawPiece(dc, x, box.top, piece.text, piece.mode == static_cast<int>(mode), theme).cx;
  }
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
  if (!theme.highContrast) ShadeBox(buffer, box, layout.lengths);
}

RECT MeasureAngleModeIndicator(HDC dc, const CalculatorLayout& layout) {
  const int32_t y = layout.panelTop - layout.lengths.indicatorAbovePanel;
  // The box starts with no width and grows by each piece, adding the same measurements that
  // DrawPiece advances by, so its right edge is where the painted text ends.
  RECT box = {layout.lengths.indicatorX, y, layout.lengths.indicatorX, y};
  for (const IndicatorPiece& piece : kIndicatorPieces) {
    SIZE size;
    GetTextExtentPoint32A(dc, piece.text, static_cast<int>(std::strlen(piece.text)), &size);
    box.right += size.cx;
    box.bottom = y + size.cy;  // the last piece's height
  }
  return box;
}
