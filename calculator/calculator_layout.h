// The arithmetic of Calculator's main window: where the children go, the bottom panel, and
// the texts the window shows beside its drawings.
#pragma once

#include <cstddef>
#include <cstdint>

#include "calc/calculator_state.h"
#include "calc/typeset_layout.h"
#include "shell/dpi_scale.h"
#include "shell/shell_layout.h"

constexpr int32_t kPanelHeight = 152;      // bottom panel and status bar, from the bottom at 96 DPI

// The lengths the window's paint draws with, each the 96-DPI value of the design scaled to the
// window's DPI (ScaleForDpi); at 96 DPI they are the design's own.
struct CalculatorLengths {
  int32_t typesetX;          // the typeset reading starts at (typesetX, typesetY)
  int32_t typesetY;
  int32_t typesetRightLess;  // ... and wraps this far inside the back buffer's width
  int32_t typesetSize;       // the reading's font height (32 at 96 DPI)
  TypesetWrap typesetWrap;
  int32_t answerX;              // "Answer = " at answerX, this far below the reading
  int32_t answerBelowTypeset;
  int32_t shadeWidth;           // the navy shading along the top and left edges
  int32_t lineWidth;            // the panel's top line and the boxes' frames (1 at 96 DPI)
  int32_t panelLabelX;          // "RAW INPUT:" at (panelLabelX, panelTop + panelLabelBelow)
  int32_t panelLabelBelow;
  int32_t boxMargin;            // the variables panel and the legend: this far from the right
  int32_t boxGrow;              // edge and the panel; their boxes reach this far beyond the text
  int32_t measureStart;         // the side of the rectangle a box's text is measured from
  int32_t indicatorX;           // the angle-mode indicator at x, this far above the panel
  int32_t indicatorAbovePanel;
};

struct CalculatorLayout {
  int32_t dpi;
  int32_t panelTop;
  ChildPlacement statusBar;
  ChildPlacement inputEdit;
  ChildPlacement solveButton;
  DpiRect panelHelp;  // the rectangle the panel's help text is drawn into
  CalculatorLengths lengths;
};

// The layout of a client area of right x bottom pixels at dpi: the 96-DPI design with every
// length scaled by ScaleForDpi; lengths measured from the right or bottom edge are scaled as
// distances from that edge.
CalculatorLayout LayOutCalculator(int32_t right, int32_t bottom, int32_t dpi);
int32_t PanelTop(int32_t bottom, int32_t dpi);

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
