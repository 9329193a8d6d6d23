// The main window's paint: background, typeset input, answer or graph, the variables panel,
// the angle-mode indicator, shading, the bottom panel and its texts, all in the back buffer.
#include <cstring>

#include "calculator/calculator_layout.h"
#include "calculator/calculator_panels.h"
#include "calculator/calculator_window.h"
#include "calculator/graph_plot.h"
#include "shell/back_buffer.h"

namespace {

constexpr COLORREF kAnswerLabelColour = RGB(255, 0, 0);
constexpr COLORREF kAnswerColour = RGB(192, 0, 128);
constexpr char kAnswerLabel[] = "Answer = ";

// The two shading colours differ in their top byte alone, d0 against ff, so the gradient between
// them varies nothing else.
constexpr Colour kShadeEdge = 0xd000007f;
constexpr Colour kShadeClear = 0xff00007f;
constexpr Colour kPanelFill = 0x80606080;
constexpr Colour kPanelLine = 0x80ffffff;

constexpr COLORREF kPanelLabelColour = RGB(255, 255, 255);
constexpr COLORREF kPanelHelpColour = RGB(64, 64, 128);
// DT_EXPANDTABS is what lines up the columns of kPanelHelpText, which are separated by tabs.
constexpr UINT kPanelHelpFormat = DT_EXPANDTABS | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr char kPanelLabel[] = "RAW INPUT:";

// Draws the label and, directly after its measured width, the answer in a second colour. With no
// answer it returns before a text context is opened.
void DrawAnswer(Canvas* buffer, const CalculatorWindow& state, int32_t typesetY) {
  const Theme& theme = *state.theme;
  if (!state.answerText[0]) return;
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  const CalculatorLengths& lengths = state.layout.lengths;
  // MeasureAnswer works out the same y from the reading's lastLineY. The caller passes that very
  // value as typesetY; any other would part the text from its background and from the accessible
  // box.
  int32_t y = typesetY + lengths.answerBelowTypeset;
  // The font has to be selected before MeasureAnswer and the label's measurement, as both use the
  // context's current font.
  HGDIOBJ previous = SelectObject(dc, theme.fontLarge);
  FillThemeTextBackground(dc, theme, MeasureAnswer(dc, state));
  SIZE label;
  GetTextExtentPoint32A(dc, kAnswerLabel, static_cast<int>(sizeof kAnswerLabel - 1), &label);
  SetTextColor(dc, ThemeTextColour(theme, kAnswerLabelColour));
  TextOutA(dc, lengths.answerX, y, kAnswerLabel, static_cast<int>(sizeof kAnswerLabel - 1));
  SetTextColor(dc, ThemeTextColour(theme, kAnswerColour));
  TextOutA(dc, lengths.answerX + label.cx, y, state.answerText,
           static_cast<int>(std::strlen(state.answerText)));
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
}

}  // namespace

// The rectangle covers label and answer side by side, as high as the taller of them. With x 32, a
// label 100 wide and an answer 60 wide, it runs from 32 to 192. The paint and the accessible tree
// both call it, each with the theme's large font selected.
RECT MeasureAnswer(HDC dc, const CalculatorWindow& state) {
  const CalculatorLengths& lengths = state.layout.lengths;
  const int32_t y = state.reading.lastLineY + lengths.answerBelowTypeset;
  // Zeroed sizes make a measurement that fails count as no width and no height.
  SIZE label = {};
  SIZE answer = {};
  GetTextExtentPoint32A(dc, kAnswerLabel, static_cast<int>(sizeof kAnswerLabel - 1), &label);
  GetTextExtentPoint32A(dc, state.answerText, static_cast<int>(std::strlen(state.answerText)),
                        &answer);
  return {lengths.answerX, y, lengths.answerX + label.cx + answer.cx,
          y + (answer.cy > label.cy ? answer.cy : label.cy)};
}

namespace {

// Blends straight into the buffer's pixels, which needs the canvas lock; if that fails, nothing is
// shaded and there is nothing to unlock.
void DrawShading(Canvas* buffer, const CalculatorLayout& layout) {
  if (!CanvasLock(buffer, 0)) return;
  const int32_t width = buffer->width;
  const int32_t height = buffer->height;
  const int32_t shade = layout.lengths.shadeWidth;
  const int32_t panelTop = layout.panelTop;
  // The top strip has the edge colour in its first two corners and the clear one in its last two,
  // while the left strip alternates them, so one fades downwards and the other to the right.
  FillRectGradientBlend(buffer, 0, 0, width, shade, kShadeEdge, kShadeEdge, kShadeClear,
                        kShadeClear, CLIP_TO_STATE);
  FillRectGradientBlend(buffer, 0, 0, shade, height, kShadeEdge, kShadeClear, kShadeEdge,
                        kShadeClear, CLIP_TO_STATE);
  // The panel is filled after the strips and so also covers the lower end of the left one.
  FillRectBlend(buffer, 0, panelTop, width, height, kPanelFill, CLIP_TO_STATE);
  // The panel's top line, one pixel wide at 96 DPI, its rows below one another.
  for (int32_t row = 0; row < layout.lengths.lineWidth; ++row) {
    // A line width of 2 gives rows at panelTop and panelTop + 1, so a thicker line grows down into
    // the panel.
    DrawLineBlend(buffer, 0, panelTop + row, width, panelTop + row, kPanelLine, CLIP_TO_STATE);
  }
  CanvasUnlock(buffer);
}

void DrawPanelTexts(const Theme& theme, Canvas* buffer, const CalculatorLayout& layout) {
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, theme.fontSmallBold);
  const int32_t labelX = layout.lengths.panelLabelX;
  const int32_t labelY = layout.panelTop + layout.lengths.panelLabelBelow;
  // The label's size serves only the background behind it, so it is measured in high contrast
  // alone.
  if (theme.highContrast) {
    SIZE label;
    GetTextExtentPoint32A(dc, kPanelLabel, static_cast<int>(sizeof kPanelLabel - 1), &label);
    FillThemeTextBackground(dc, theme, {labelX, labelY, labelX + label.cx, labelY + label.cy});
  }
  SetTextColor(dc, ThemeTextColour(theme, kPanelLabelColour));
  TextOutA(dc, labelX, labelY, kPanelLabel, static_cast<int>(sizeof kPanelLabel - 1));
  RECT help = {layout.panelHelp.left, layout.panelHelp.top, layout.panelHelp.right,
               layout.panelHelp.bottom};
  FillThemeTextBackground(dc, theme, help);
  SetTextColor(dc, ThemeTextColour(theme, kPanelHelpColour));
  DrawTextA(dc, kPanelHelpText, -1, &help, kPanelHelpFormat);
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
}

}  // namespace

// Lays the input out again for the current width, angle mode and lengths. The layout and
// typesetRight must be up to date before the call. The message is emptied first so that an old one
// cannot survive, and it is reported even when it stays empty.
void UpdateTypesetReading(CalculatorWindow& state) {
  state.typesetMessage[0] = '\0';
  const CalculatorLengths& lengths = state.layout.lengths;
  LayOutTypesetReading(state.reading, lengths.typesetX, lengths.typesetY, state.typesetRight,
                       lengths.typesetSize, state.inputText, state.typesetMessage,
                       state.calculator->angleMode, lengths.typesetWrap);
  ReportTokenizerMessage(state.statusBar, state.typesetMessage);
}

// The wrapping edge is taken from the width of the back buffer for this client size, not from the
// client width itself.
int32_t TypesetRightFor(CalculatorWindow& state, int32_t width, int32_t height) {
  return BackBufferWidthFor(&state.backBuffer, width, height) - state.layout.lengths.typesetRightLess;
}

// Paints from back to front. The shading and the panel's fill blend over everything drawn so far,
// so the panel's own texts must come last to stay unblended.
void DrawCalculatorWindow(CalculatorWindow& state, const RECT& client) {
  Canvas* buffer = &state.backBuffer;
  Theme& theme = *state.theme;
  FillTiled(buffer, 0, 0, client.right, client.bottom, &theme.tileCanvas, 0, 0,
            theme.tileCanvas.width - 1, theme.tileCanvas.height - 1, CLIP_TO_STATE);
  // The reading is drawn as UpdateTypesetReading left it; nothing is laid out during a paint, so a
  // change of input, mode or size has to update it beforehand.
  DrawTypesetReading(buffer, state.reading, theme.highContrast);
  const int32_t typesetY = state.reading.lastLineY;
  // The graph takes the place of both the answer and the variables panel; the indicator is drawn
  // in either case.
  if (state.graphShown) {
    DrawGraph(buffer, client.right, state.panelTop, state.graph, theme, state.graphGeometry);
  } else {
    DrawAnswer(buffer, state, typesetY);
    DrawVariablesPanel(buffer, client.right, state.layout, *state.calculator, theme);
  }
  DrawAngleModeIndicator(buffer, state.layout, state.calculator->angleMode, theme);
  DrawShading(buffer, state.layout);
  DrawPanelTexts(*state.theme, buffer, state.layout);
}

void PaintCalculator(CalculatorWindow& state) {
  BackBufferPaint frame;
  if (BeginBackBufferPaint(state.mainWindow, &state.backBuffer, &frame)) {
    DrawCalculatorWindow(state, frame.client);
  }
  // The frame is ended even when its start reported failure; only the drawing is skipped then.
  EndBackBufferPaint(state.mainWindow, &state.backBuffer, &frame);
}
