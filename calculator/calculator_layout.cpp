/*
 * Turns the client size into pixel positions for the panel, status bar, edit box and button, and
 * the variables into display text. It only calculates and formats, so callers do the drawing and
 * moving. VariableByIndex and the menu texts share one index order, which must match
 * kVariableLetters.
 */
#include "calculator/calculator_layout.h"

#include <cstdio>

#include "complex/complex_text.h"

namespace {

constexpr int32_t kStatusHeight = 24;
constexpr int32_t kChildMargin = 16;
constexpr int32_t kChildHeight = 24;
// The left margin of 16, a gap of 1 and the 80 pixels kept for the button.
constexpr int32_t kEditWidthLess = 97;
constexpr int32_t kButtonFromRight = 80;
constexpr int32_t kButtonWidth = 64;

}  // namespace

const char kPanelHelpText[] =
    "SYMBOLS: \t+  -  x  \xf7  ^  !  (  )\n"
    "COMPLEX: \ti, j - USE AS PREFIX \te.g (3 + j4)\n"
    "FUNCTIONS: \tsin, cos, tan, sinh, cosh, tanh, asin, acos, atan, log, ln, exp, abs, arg\n"
    "CONSTANTS: \tpi, ans\n"
    "VARIABLES: \tx, y, a, b, c, d, e, f\n"
    "GRAPHING: \tuse the form y = fn(x) \te.g. y = 3 + sin(x)\n";

int32_t PanelTop(int32_t bottom) { return bottom - kPanelHeight; }

// For a 640 x 480 client the panel starts at 328 and the children at 344. The edit box covers x 16
// to 559, the button 560 to 624, and the status bar starts at 456.
CalculatorLayout LayOutCalculator(int32_t right, int32_t bottom) {
  CalculatorLayout layout;
  layout.panelTop = PanelTop(bottom);
  int32_t childTop = layout.panelTop + kChildMargin;
  layout.statusBar = {0, bottom - kStatusHeight, right, kStatusHeight};
  layout.inputEdit = {kChildMargin, childTop, right - kEditWidthLess, kChildHeight};
  layout.solveButton = {right - kButtonFromRight, childTop, kButtonWidth, kChildHeight};
  return layout;
}

// Returns a pointer into state, so writing through it changes the variable. An index outside 0 to
// 7 gives null, and ans can't be reached this way.
Complex* VariableByIndex(CalculatorState& state, int index) {
  Complex* variables[kVariableCount] = {&state.a, &state.b, &state.c, &state.d,
                                        &state.e, &state.f, &state.x, &state.y};
  return (index >= 0 && index < kVariableCount) ? variables[index] : nullptr;
}

int FormatVariablesText(const CalculatorState& state, char* text, size_t size) {
  char values[kVariableCount + 1][kComplexTextSize];
  const Complex* shown[kVariableCount + 1] = {&state.a, &state.b, &state.c, &state.d, &state.e,
                                              &state.f, &state.x, &state.y, &state.ans};
  // The bound is inclusive because ans follows the eight variables at index 8.
  for (int i = 0; i <= kVariableCount; ++i) FormatComplex(*shown[i], values[i]);
  int length = std::snprintf(text, size, "\nA = %s\nB = %s\nC = %s\nD = %s\nE = %s\nF = %s\n"
                             "X = %s\nY = %s\nAns = %s", values[0], values[1], values[2],
                             values[3], values[4], values[5], values[6], values[7], values[8]);
  // snprintf returns the length the whole text would need, so a cut text reports size - 1 instead;
  // a negative error result passes through.
  return (length < 0 || static_cast<size_t>(length) < size) ? length : static_cast<int>(size) - 1;
}

// The index isn't checked here and must be 0 to 7.
int FormatVariableItem(int index, const Complex& variable, char* text, size_t size) {
  char value[kComplexTextSize];
  FormatComplex(variable, value);
  char letter = static_cast<char>(kVariableLetters[index] - 'a' + 'A');
  return std::snprintf(text, size, "%c = %s", letter, value);
}

int FormatSetVariableTitle(int index, char* text, size_t size) {
  return std::snprintf(text, size, "Set Variable \"%c\"", kVariableLetters[index]);
}
