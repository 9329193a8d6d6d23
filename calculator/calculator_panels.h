// The boxes of Calculator's main window beside the typeset input: the variables panel and the
// angle-mode indicator.
#pragma once

#include <windows.h>

#include <cstdint>

#include "calc/calculator_state.h"
#include "calculator/calculator_layout.h"
#include "engine/engine.h"
#include "shell/canvas_text.h"
#include "shell/theme.h"

// The variables a to f, x, y and ans in a box whose right edge is 16 pixels left of the
// client's right edge and whose bottom is 16 pixels above the panel (at 96 DPI; the lengths
// are the layout's).
void DrawVariablesPanel(Canvas* buffer, int32_t right, const CalculatorLayout& layout,
                        const CalculatorState& calculator, const Theme& theme);

// The rectangle the variables panel's text is painted in (its title's line first, then a to
// f, x, y and ans, ten lines of one height), measured with the font selected into dc.
RECT MeasureVariablesPanel(HDC dc, int32_t right, const CalculatorLayout& layout,
                          const CalculatorState& calculator);

// " Deg | Rad | Cos(Z) " 32 pixels above the panel (at 96 DPI), mode in black.
void DrawAngleModeIndicator(Canvas* buffer, const CalculatorLayout& layout, AngleMode mode,
                            const Theme& theme);

// The rectangle the indicator's text is painted in, measured with the font selected into dc.
RECT MeasureAngleModeIndicator(HDC dc, const CalculatorLayout& layout);
