// The arithmetic of Calculator's main window: where the children go, the bottom panel, and
// the texts the window shows beside its drawings.
#pragma once

#include <cstddef>
#include <cstdint>

#include "calc/calculator_state.h"
#include "shell/shell_layout.h"

constexpr int32_t kPanelHeight = 152;      // bottom panel and status bar, from the bottom

struct CalculatorLayout {
  int32_t panelTop;
  ChildPlacement statusBar;
  ChildPlacement inputEdit;
  ChildPlacement solveButton;
};

// The layout of a client area of right x bottom pixels.
CalculatorLayout LayOutCalculator(int32_t right, int32_t bottom);
int32_t PanelTop(int32_t bottom);

// The fixed help text of the bottom panel (Windows-1252: 0xF7 is the division sign).
extern const char kPanelHelpText[];

// The variables panel's text: an empty first line, then "A = ..." to "Y = ..." and "Ans = ..."
// on lines of their own. Returns its length (cut to size - 1).
int FormatVariablesText(const CalculatorState& state, char* text, size_t size);

// The Variables menu: the eight variables in menu order, with their letters.
constexpr int kVariableCount = 8;
constexpr char kVariableLetters[] = "abcdefxy";
Complex* VariableByIndex(CalculatorState& state, int index);

// "A = 1" for index 0 and the value 1; returns the length.
int FormatVariableItem(int index, const Complex& value, char* text, size_t size);

// "Set Variable \"a\"" for index 0.
int FormatSetVariableTitle(int index, char* text, size_t size);
