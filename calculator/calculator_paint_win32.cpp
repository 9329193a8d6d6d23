// The main window's paint: background, typeset input, answer or graph, the variables panel,
// the angle-mode indicator, shading, the bottom panel and its texts, all in the back buffer.
#include <cstring>

#include "calculator/calculator_layout.h"
#include "calculator/calculator_panels.h"
#include "calculator/calculator_window.h"
#include "calculator/graph_plot.h"
#include "shell/back_buffer.h"

namespace {

constexpr int32_t TYPESET_X = 16;
constexpr int32_t TYPESET_Y = 8;
constexpr int32_t TYPESET_RIGHT_LESS = 32;
constexpr int32_t TYPESET_SIZE = 32;

constexpr int32_t ANSWER_X = 32;
constexpr int32_t ANSWER_BELOW_TYPESET = 48;
constexpr COLORREF ANSWER_LABEL_COLOUR = RGB(255, 0, 0);
constexpr COLORREF ANSWER_COLOUR = RGB(192, 0, 128);
constexpr char ANSWER_LABEL[] = "Answer = ";

constexpr int32_t SHADE_WIDTH = 16;
constexpr Colour SHADE_EDGE = 0xd000007f;
constexpr Colour SHADE_CLEAR = 0xff00007f;
constexpr Colour PANEL_FILL = 0x80606080;
constexpr Colour PANEL_LINE = 0x80ffffff;

constexpr int32_t PANEL_TEXT_X = 16;
constexpr int32_t PANEL_LABEL_BELOW = 4;
constexpr int32_t PANEL_HELP_BELOW = 44;
constexpr int32_t PANEL_HELP_RIGHT_LESS = 16;
constexpr int32_t PANEL_HELP_BOTTOM_LESS = 24;
constexpr COLORREF PANEL_LABEL_COLOUR = RGB(255, 255, 255);
constexpr COLORREF PANEL_HELP_COLOUR = RGB(64, 64, 128);
constexpr UINT PANEL_HELP_FORMAT = DT_EXPANDTABS | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr char PANEL_LABEL[] = "RAW INPUT:";

void DrawAnswer(Canvas* buffer, const CalculatorWindow& state, int32_t typesetY) {
  const Theme& theme = *state.theme;
  if (!state.answerText[0]) return;
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  int32_t y = typesetY + ANSWER_BELOW_TYPESET;
  HGDIOBJ previous = SelectObject(dc, theme.fontLarge);
  SIZE label;
  GetTextExtentPoint32A(dc, ANSWER_LABEL, static_cast<int>(sizeof ANSWER_LABEL - 1), &label);
  SetTextColor(dc, ANSWER_LABEL_COLOUR);
  TextOutA(dc, ANSWER_X, y, ANSWER_LABEL, static_cast<int>(sizeof ANSWER_LABEL - 1));
  SetTextColor(dc, ANSWER_COLOUR);
  TextOutA(dc, ANSWER_X + label.cx, y, state.answerText,
           static_cast<int>(std::strlen(state.answerText)));
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
}

void DrawShading(Canvas* buffer, int32_t panelTop) {
  if (!CanvasLock(buffer, 0)) return;
  int32_t width = buffer->width;
  int32_t height = buffer->height;
  FillRectGradientBlend(buffer, 0, 0, width, SHADE_WIDTH, SHADE_EDGE, SHADE_EDGE, SHADE_CLEAR,
                        SHADE_CLEAR, CLIP_TO_STATE);
  FillRectGradientBlend(buffer, 0, 0, SHADE_WIDTH, height, SHADE_EDGE, SHADE_CLEAR, SHADE_EDGE,
                        SHADE_CLEAR, CLIP_TO_STATE);
  FillRectBlend(buffer, 0, panelTop, width, height, PANEL_FILL, CLIP_TO_STATE);
  DrawLineBlend(buffer, 0, panelTop, width, panelTop, PANEL_LINE, CLIP_TO_STATE);
  CanvasUnlock(buffer);
}

void DrawPanelTexts(const Theme& theme, Canvas* buffer, const RECT& client, int32_t panelTop) {
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, theme.fontSmallBold);
  SetTextColor(dc, PANEL_LABEL_COLOUR);
  TextOutA(dc, PANEL_TEXT_X, panelTop + PANEL_LABEL_BELOW, PANEL_LABEL,
           static_cast<int>(sizeof PANEL_LABEL - 1));
  RECT help = {PANEL_TEXT_X, panelTop + PANEL_HELP_BELOW, client.right - PANEL_HELP_RIGHT_LESS,
               client.bottom - PANEL_HELP_BOTTOM_LESS};
  SetTextColor(dc, PANEL_HELP_COLOUR);
  DrawTextA(dc, PANEL_HELP_TEXT, -1, &help, PANEL_HELP_FORMAT);
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
}

}  // namespace

void UpdateTypesetReading(CalculatorWindow& state) {
  state.typesetMessage[0] = '\0';
  LayOutTypesetReading(state.reading, TYPESET_X, TYPESET_Y, state.typesetRight, TYPESET_SIZE,
                       state.inputText, state.typesetMessage, state.calculator->angleMode);
  ReportTokenizerMessage(state.statusBar, state.typesetMessage);
}

int32_t TypesetRightFor(CalculatorWindow& state, int32_t width, int32_t height) {
  return BackBufferWidthFor(&state.backBuffer, width, height) - TYPESET_RIGHT_LESS;
}

void DrawCalculatorWindow(CalculatorWindow& state, const RECT& client) {
  Canvas* buffer = &state.backBuffer;
  Theme& theme = *state.theme;
  FillTiled(buffer, 0, 0, client.right, client.bottom, &theme.tileCanvas, 0, 0,
            theme.tileCanvas.width - 1, theme.tileCanvas.height - 1, CLIP_TO_STATE);
  DrawTypesetReading(buffer, state.reading);
  const int32_t typesetY = state.reading.lastLineY;
  if (state.graphShown) {
    DrawGraph(buffer, client.right, state.panelTop, state.graph, theme);
  } else {
    DrawAnswer(buffer, state, typesetY);
    DrawVariablesPanel(buffer, client.right, state.panelTop, *state.calculator, theme);
  }
  DrawAngleModeIndicator(buffer, state.panelTop, state.calculator->angleMode, theme);
  DrawShading(buffer, state.panelTop);
  DrawPanelTexts(*state.theme, buffer, client, state.panelTop);
}

void PaintCalculator(CalculatorWindow& state) {
  BackBufferPaint frame;
  if (BeginBackBufferPaint(state.mainWindow, &state.backBuffer, &frame)) {
    DrawCalculatorWindow(state, frame.client);
  }
  EndBackBufferPaint(state.mainWindow, &state.backBuffer, &frame);
}
