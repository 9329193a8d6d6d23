// The graph of a "y=" line in Calculator's main window: the graph solve (axis steps, sampling,
// status texts) and the graph's part of the window's paint.
#pragma once

#include <windows.h>

#include "calc/calculator_state.h"
#include "calculator/graph_model.h"
#include "engine/engine.h"
#include "shell/theme.h"

// Graph solve for inputText (lower case, at most 255 characters): from the second solve on
// asks for the x and y steps with the Input dialog (owned by owner, the main window; a
// step that is zero, not finite or no number re-asks; Cancel or the pre-filled text left as
// it was keeps the step), tokenizes once with typesetMessage (at least
// kEvalMessageSize bytes) as the message buffer and samples the line with SampleGraph on
// calculator (its x keeps the last abscissa);
// evalError (at least kEvalMessageSize bytes) receives the text of a failed sample. Sets the
// status texts. Returns true when the graph is to be shown (graphShown).
bool SolveGraph(HWND owner, HWND statusBar, CalculatorState& calculator, GraphPlot& graph,
                const char* inputText, char* typesetMessage, char* evalError);

// Shows a message the tokenizer left in the status bar: nothing when it is empty, the message
// unchanged when it has a line break (its own category), else "GRAPH ERROR\n" and the message.
// The paint reports the typesetting's message the same way.
void ReportTokenizerMessage(HWND statusBar, const char* message);

// Graph drawing inside the main window's paint: labels, axes, areas and the step legend into
// the back buffer for a client area of width right whose bottom panel starts at panelTop.
// Uses the theme's fonts and geometry's lengths (the window's DPI); the axes and the legend
// box keep to the engine clip, the areas do not (they are drawn whole).
void DrawGraph(Canvas* backBuffer, int right, int panelTop, const GraphPlot& graph,
               const Theme& theme, const GraphGeometry& geometry = kGraphDesignGeometry);
