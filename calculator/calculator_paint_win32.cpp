// The main window's paint: background, typeset input, answer or graph, the variables panel,
// the angle-mode indicator, shading, the bottom panel and its texts, all in the back buffer.
#include <cstring>

#include "calculator/calculator_layout.h"
#include "calculator/calculator_panels.h"
#include "calculator/calculator_window.h"
#include "calculator/graph_plot.h"
#include "shell/back_buffer.h"

namespace {

constexpr int32_t kTypesetX = 16;
constexpr int32_t kTypesetY = 8;
constexpr int32_t kTypesetRightLess = 32;
constexpr int32_t kTypesetSize = 32;

constexpr int32_t kAnswerX = 32;
constexpr int32_t kAnswerBelowTypeset = 48;
constexpr COLORREF kAnswerLabelColour = RGB(255, 0, 0);
constexpr COLORREF kAnswerColour = RGB(192, 0, 128);
constexpr char kAnswerLabel[] = "Answer = ";

constexpr int32_t kShadeWidth = 16;
// The two shade colours differ only in their top byte, 0xd0 against 0xff, so a gradient between
// them varies that byte alone.
constexpr Colour kShadeEdge = 0xd000007f;
constexpr Colour kShadeClear = 0xff00007f;
constexpr Colour kPanelFill = 0x80606080;
constexpr Colour kPanelLine = 0x80ffffff;

constexpr int32_t kPanelTextX = 16;
constexpr int32_t kPanelLabelBelow = 4;
constexpr int32_t kPanelHelpBelow = 44;
constexpr int32_t kPanelHelpRightLess = 16;
constexpr int32_t kPanelHelpBottomLess = 24;
constexpr COLORREF kPanelLabelColour = RGB(255, 255, 255);
constexpr COLORREF kPanelHelpColour = RGB(64, 64, 128);
// The help text separates its columns with tabs, which DrawText expands only with DT_EXPANDTABS.
constexpr UINT kPanelHelpFormat = DT_EXPANDTABS | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr char kPanelLabel[] = "RAW INPUT:";

// Draws nothing for an empty answer. Otherwise the line sits 48 pixels below the last typeset
// line, so a reading that wraps pushes it down: a lastLineY of 8 puts it at 56.
void DrawAnswer(Canvas* buffer, const CalculatorWindow& state, int32_t typesetY) {
  const Theme& theme = *state.theme;
  if (!state.answerText[0]) return;
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  int32_t y = typesetY + kAnswerBelowTypeset;
  // The font has to be selected before measuring, since the label's width decides where the answer
  // starts.
  HGDIOBJ previous = SelectObject(dc, theme.fontLarge);
  SIZE label;
  GetTextExtentPoint32A(dc, kAnswerLabel, static_cast<int>(sizeof kAnswerLabel - 1), &label);
  SetTextColor(dc, kAnswerLabelColour);
  TextOutA(dc, kAnswerX, y, kAnswerLabel, static_cast<int>(sizeof kAnswerLabel - 1));
  SetTextColor(dc, kAnswerColour);
  // The answer continues right after the label, in its own colour.
  TextOutA(dc, kAnswerX + label.cx, y, state.answerText,
           static_cast<int>(std::strlen(state.answerText)));
  // The old font goes back before the device context is given up, so the theme's font doesn't stay
  // selected in it.
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
}

// Blends over what is already in the buffer, so it must run after the background, the reading and
// the boxes. If the lock fails, the frame simply goes without shading.
void DrawShading(Canvas* buffer, int32_t panelTop) {
  if (!CanvasLock(buffer, 0)) return;
  int32_t width = buffer->width;
  int32_t height = buffer->height;
  // The top strip has equal colours along each horizontal edge and fades downwards; the left strip
  // below pairs them the other way and fades to the right. Both span the buffer's size, not the
  // client's.
  FillRectGradientBlend(buffer, 0, 0, width, kShadeWidth, kShadeEdge, kShadeEdge, kShadeClear,
                        kShadeClear, CLIP_TO_STATE);
  FillRectGradientBlend(buffer, 0, 0, kShadeWidth, height, kShadeEdge, kShadeClear, kShadeEdge,
                        kShadeClear, CLIP_TO_STATE);
  FillRectBlend(buffer, 0, panelTop, width, height, kPanelFill, CLIP_TO_STATE);
  DrawLineBlend(buffer, 0, panelTop, width, panelTop, kPanelLine, CLIP_TO_STATE);
  CanvasUnlock(buffer);
}

// Runs after DrawShading, because the panel fill would otherwise tint these texts.
void DrawPanelTexts(const Theme& theme, Canvas* buffer, const RECT& client, int32_t panelTop) {
  HDC dc = BeginCanvasText(buffer);
  if (!dc) return;
  HGDIOBJ previous = SelectObject(dc, theme.fontSmallBold);
  SetTextColor(dc, kPanelLabelColour);
  TextOutA(dc, kPanelTextX, panelTop + kPanelLabelBelow, kPanelLabel,
           static_cast<int>(sizeof kPanelLabel - 1));
  // With a 640 x 480 client and panelTop 328 this is 16, 372, 624, 456: it starts 4 pixels under
  // the edit box and ends where the status bar begins.
  RECT help = {kPanelTextX, panelTop + kPanelHelpBelow, client.right - kPanelHelpRightLess,
               client.bottom - kPanelHelpBottomLess};
  SetTextColor(dc, kPanelHelpColour);
  DrawTextA(dc, kPanelHelpText, -1, &help, kPanelHelpFormat);
  SelectObject(dc, previous);
  EndCanvasText(buffer, dc);
}

}  // namespace

// Rebuilds the stored reading from the input text, the angle mode and typesetRight. Painting draws
// that stored reading as it is, so a change to one of these three shows only after another call.
// The message is emptied first, so that an old warning isn't reported again.
void UpdateTypesetReading(CalculatorWindow& state) {
  state.typesetMessage[0] = '\0';
  LayOutTypesetReading(state.reading, kTypesetX, kTypesetY, state.typesetRight, kTypesetSize,
                       state.inputText, state.typesetMessage, state.calculator->angleMode);
  ReportTokenizerMessage(state.statusBar, state.typesetMessage);
}

// The wrapping edge follows the back buffer's width for this client size, not the width passed in:
// a buffer 640 pixels wide gives 608.
int32_t TypesetRightFor(CalculatorWindow& state, int32_t width, int32_t height) {
  return BackBufferWidthFor(&state.backBuffer, width, height) - kTypesetRightLess;
}

// Paints from back to front, and later steps cover or tint earlier ones. It relies on
// state.panelTop and state.reading being current, as it computes neither.
void DrawCalculatorWindow(CalculatorWindow& state, const RECT& client) {
  Canvas* buffer = &state.backBuffer;
  Theme& theme = *state.theme;
  // The source rectangle names the tile's last column and row, hence the - 1.
  FillTiled(buffer, 0, 0, client.right, client.bottom, &theme.tileCanvas, 0, 0,
            theme.tileCanvas.width - 1, theme.tileCanvas.height - 1, CLIP_TO_STATE);
  DrawTypesetReading(buffer, state.reading);
  const int32_t typesetY = state.reading.lastLineY;
  // A graph takes the place of both the answer and the variables panel; the angle indicator is
  // drawn in either case.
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
  // Runs on both paths: a failed begin skips the drawing but still ends the frame.
  EndBackBufferPaint(state.mainWindow, &state.backBuffer, &frame);
}
