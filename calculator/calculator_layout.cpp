/*
 * Turns the client area's size and DPI into the places of the child windows, the bottom panel and
 * the lengths the paint uses, and formats the texts that show the variables. LayOutCalculator
 * first finds the panel's top from the bottom edge, places the input box, the button and the help
 * text relative to it, and then adds the scaled lengths. The variable functions share one order, a
 * to f, then x and y, which must stay the order of kVariableLetters, because menu items, dialog
 * titles and stored values are matched by index alone.
 */
#include "calculator/calculator_layout.h"

#include <cstdio>

#include "complex/complex_text.h"

namespace {

// At 96 DPI.
constexpr int32_t kStatusHeight = 24;
constexpr int32_t kChildMargin = 16;
constexpr int32_t kChildHeight = 24;
// The edit box starts at 16 and is this much narrower than the client, so it ends at right - 81,
// one pixel short of the button at right - 80. The button is 64 wide and so leaves 16 pixels at
// the right edge. Change these four values together.
constexpr int32_t kEditWidthLess = 97;
constexpr int32_t kButtonFromRight = 80;
constexpr int32_t kButtonWidth = 64;

constexpr int32_t kTypesetX = 16;
constexpr int32_t kTypesetY = 8;
constexpr int32_t kTypesetRightLess = 32;
constexpr int32_t kTypesetSize = 32;
constexpr int32_t kAnswerX = 32;
constexpr int32_t kAnswerBelowTypeset = 48;
constexpr int32_t kShadeWidth = 16;
constexpr int32_t kLineWidth = 1;
constexpr int32_t kPanelTextX = 16;
constexpr int32_t kPanelLabelBelow = 4;
// The children cover 16 to 40 pixels below the panel's top, so the help text starts 4 pixels
// beneath them. Its bottom distance of 24 equals the status bar's height, which keeps the text
// above the bar.
constexpr int32_t kPanelHelpBelow = 44;
constexpr int32_t kPanelHelpRightLess = 16;
constexpr int32_t kPanelHelpBottomLess = 24;
constexpr int32_t kBoxMargin = 16;
constexpr int32_t kBoxGrow = 4;
constexpr int32_t kMeasureStart = 6;
constexpr int32_t kIndicatorX = 16;
constexpr int32_t kIndicatorAbovePanel = 32;

CalculatorLengths LengthsAt(int32_t dpi) {
  auto scaled = [dpi](int32_t value) { return ScaleForDpi(value, dpi); };
  CalculatorLengths lengths;
  lengths.typesetX = scaled(kTypesetX);
  lengths.typesetY = scaled(kTypesetY);
  lengths.typesetRightLess = scaled(kTypesetRightLess);
  // The font height goes through its own scaling function, unlike the plain lengths around it.
  lengths.typesetSize = ScaleFontHeightForDpi(kTypesetSize, dpi);
  lengths.typesetWrap = {scaled(kTypesetDesignWrap.margin), scaled(kTypesetDesignWrap.indent),
                         scaled(kTypesetDesignWrap.lineAdvance)};
  lengths.answerX = scaled(kAnswerX);
  lengths.answerBelowTypeset = scaled(kAnswerBelowTypeset);
  lengths.shadeWidth = scaled(kShadeWidth);
  lengths.lineWidth = scaled(kLineWidth);
  lengths.panelLabelX = scaled(kPanelTextX);
  lengths.panelLabelBelow = scaled(kPanelLabelBelow);
  lengths.boxMargin = scaled(kBoxMargin);
  lengths.boxGrow = scaled(kBoxGrow);
  lengths.measureStart = scaled(kMeasureStart);
  lengths.indicatorX = scaled(kIndicatorX);
  lengths.indicatorAbovePanel = scaled(kIndicatorAbovePanel);
  return lengths;
}

}  // namespace

// The space after \xf7 matters: a hex escape takes in every hex digit that follows it. The tabs
// form the columns and rely on the paint expanding them.
const char kPanelHelpText[] =
    "SYMBOLS: \t+  -  x  \xf7  ^  !  (  )\n"
    "COMPLEX: \ti, j - USE AS PREFIX \te.g (3 + j4)\n"
    "FUNCTIONS: \tsin, cos, tan, sinh, cosh, tanh, asin, acos, atan, log, ln, exp, abs, arg\n"
    "CONSTANTS: \tpi, ans\n"
    "VARIABLES: \tx, y, a, b, c, d, e, f\n"
    "GRAPHING: \tuse the form y = fn(x) \te.g. y = 3 + sin(x)\n";

int32_t PanelTop(int32_t bottom, int32_t dpi) { return bottom - ScaleForDpi(kPanelHeight, dpi); }

// At 96 DPI a client area of 640 x 480 gives a panel top of 328 and children at y 344: the edit
// box spans x 16 to 559, the button 560 to 624, and the status bar y 456 to 480.
CalculatorLayout LayOutCalculator(int32_t right, int32_t bottom, int32_t dpi) {
  auto scaled = [dpi](int32_t value) { return ScaleForDpi(value, dpi); };
  CalculatorLayout layout;
  layout.dpi = UsableDpi(dpi);
  layout.panelTop = PanelTop(bottom, dpi);
  const int32_t childTop = layout.panelTop + scaled(kChildMargin);
  const int32_t childHeight = scaled(kChildHeight);
  const int32_t statusHeight = scaled(kStatusHeight);
  layout.statusBar = {0, bottom - statusHeight, right, statusHeight};
  layout.inputEdit = {scaled(kChildMargin), childTop, right - scaled(kEditWidthLess), childHeight};
  layout.solveButton = {right - scaled(kButtonFromRight), childTop, scaled(kButtonWidth),
                        childHeight};
  // These four values are edges, whereas the child placements above are x, y, width and height.
  layout.panelHelp = {scaled(kPanelTextX), layout.panelTop + scaled(kPanelHelpBelow),
                      right - scaled(kPanelHelpRightLess), bottom - scaled(kPanelHelpBottomLess)};
  layout.lengths = LengthsAt(dpi);
  return layout;
}

// The pointer leads into state itself, so writing through it changes the variable. An index
// outside 0 to 7 gives null; ans has no index and cannot be reached here.
Complex* VariableByIndex(CalculatorState& state, int index) {
  Complex* variables[kVariableCount] = {&state.a, &state.b, &state.c, &state.d,
                                        &state.e, &state.f, &state.x, &state.y};
  return (index >= 0 && index < kVariableCount) ? variables[index] : nullptr;
}

// The text begins with a line break because the panel's title is painted over that empty first
// line.
int FormatVariablesText(const CalculatorState& state, char* text, size_t size) {
  char values[kVariableCount + 1][kComplexTextSize];
  const Complex* shown[kVariableCount + 1] = {&state.a, &state.b, &state.c, &state.d, &state.e,
                                              &state.f, &state.x, &state.y, &state.ans};
  for (int i = 0; i <= kVariableCount; ++i) FormatComplex(*shown[i], values[i]);
  int length = std::snprintf(text, size, "\nA = %s\nB = %s\nC = %s\nD = %s\nE = %s\nF = %s\n"
                             "X = %s\nY = %s\nAns = %s", values[0], values[1], values[2],
                             values[3], values[4], values[5], values[6], values[7], values[8]);
  // snprintf returns the length the whole text would have had, so a cut text is reported as size -
  // 1, the characters really stored; a negative error result passes through unchanged.
  return (length < 0 || static_cast<size_t>(length) < size) ? length : static_cast<int>(size) - 1;
}

int FormatVariableItem(int index, const Complex& variable, char* text, size_t size) {
  char value[kComplexTextSize];
  FormatComplex(variable, value);
  // Shifts the lower-case letter to upper case, for example index 6: 'x' becomes 'X'. The index is
  // not checked here and must be 0 to 7.
  char letter = static_cast<char>(kVariableLetters[index] - 'a' + 'A');
  return std::snprintf(text, size, "%c = %s", letter, value);
}

int FormatSetVariableTitle(int index, char* text, size_t size) {
  return std::snprintf(text, size, "Set Variable \"%c\"", kVariableLetters[index]);
}
