/*
 * Handles the input line when it is solved or edited. Both paths read the text again, drop the old
 * results, rebuild the typeset reading and invalidate the window, so the next paint shows matching
 * state. Solving also records the line and then either plots or calculates.
 */
#include "calculator/calculator_solve.h"

#include <cstdio>

#include "calc/evaluator.h"
#include "calculator/graph_plot.h"
#include "complex/complex_text.h"
#include "shell/main_window.h"
#include "shell/status_bar.h"
#include "shell/status_text.h"
#include "shell/text_case.h"

namespace {

constexpr char kGraphMark[] = "y=";

void ReadInput(CalculatorWindow& state) {
  // Emptied first, so a failed read leaves an empty line instead of the previous one.
  state.inputText[0] = '\0';
  GetWindowTextA(state.inputEdit, state.inputText, kInputTextSize);
  // Lets "Y=" match the lower-case graph mark.
  LowerAscii(state.inputText);
}

// Expects evalError to be empty on entry, because the final status is chosen by its content and
// not by the solver's return value.
void Calculate(CalculatorWindow& state) {
  SetStatusText(state.statusBar, "CALC\nSolving Equation");
  Complex result;
  if (SolveExpression(*state.calculator, state.inputText, result, state.evalError)) {
    FormatComplex(result, state.answerText);
  } else {
    std::snprintf(state.answerText, kDisplayTextSize, "ERROR: %s", state.evalError);
  }
  char status[kStatusTextLimit + 1];
  if (state.evalError[0]) {
    std::snprintf(status, sizeof status, "CALC ERROR\n%s", state.evalError);
  } else {
    std::snprintf(status, sizeof status, "CALC\nDone...");
  }
  SetStatusText(state.statusBar, status);
}

}  // namespace

void SolveRequest(CalculatorWindow& state) {
  SetStatusText(state.statusBar, "CALC\nChecking Equation");
  ReadInput(state);
  RememberLine(state.history, state.inputText);
  state.answerText[0] = '\0';
  state.typesetMessage[0] = '\0';
  state.evalError[0] = '\0';
  state.graphShown = false;
  // The mark counts anywhere in the line, not just at its start.
  if (FindSubstring(state.inputText, kGraphMark)) {
    state.graphShown = SolveGraph(state.mainWindow, state.statusBar, *state.calculator, state.graph, state.inputText,
                                  state.typesetMessage, state.evalError);
  } else {
    Calculate(state);
  }
  UpdateTypesetReading(state);
  InvalidateMainWindow(state.mainWindow);
  // Posted, so the selection happens after the current message; 0 and -1 select the whole text.
  PostMessageA(state.inputEdit, EM_SETSEL, 0, -1);
}

void InputChanged(CalculatorWindow& state) {
  ReadInput(state);
  state.answerText[0] = '\0';
  state.graphShown = false;
  // Set before the reading is updated, as the reverse order would overwrite a tokenizer message in
  // the status bar.
  SetStatusText(state.statusBar, "CALC\nEquation Changed...");
  UpdateTypesetReading(state);
  InvalidateMainWindow(state.mainWindow);
}
