// The graph solve: axis steps asked from the user, the line sampled over x, status texts.
#include <cstdio>
#include <cstring>
#include <optional>

#include "calculator/graph_plot.h"
#include "shell/input_dialog.h"
#include "shell/status_bar.h"
#include "shell/status_text.h"

namespace {

constexpr int kStepTextSize = 256;

constexpr const char* kXStepTitle = "Enter x-Axis Step";
constexpr const char* kXStepPrompt =
    "Specify the value per division for the x-axis.\nThis should be a real number.";
constexpr const char* kYStepTitle = "Enter y-Axis Step";
constexpr const char* kYStepPrompt =
    "Specify the value per division for the y-axes.\nThis should be a real number.";

// Asks until the text reads as a usable step (ReadAxisStep). Cancel, or OK on the pre-filled
// text as it was, keeps the current step exactly; only an edited text is read.
double AskStep(HWND owner, double current, const char* title, const char* prompt) {
  char shown[kStepTextSize];
  FormatAxisStep(current, shown, sizeof shown);
  char text[kStepTextSize];
  std::memcpy(text, shown, sizeof text);
  while (ShowInputDialog(owner, title, prompt, text, kStepTextSize)) {
    if (std::strcmp(text, shown) == 0) break;
    if (const std::optional<double> step = ReadAxisStep(text)) return *step;
  }
  return current;
}

}  // namespace

void ReportTokenizerMessage(HWND statusBar, const char* message) {
  if (!message[0]) return;
  char status[kStatusTextLimit + 1];
  TokenizerStatusText(message, status, sizeof status);
  SetStatusText(statusBar, status);
}

bool SolveGraph(HWND owner, HWND statusBar, CalculatorState& calculator, GraphPlot& graph,
                const char* inputText, char* typesetMessage, char* evalError) {
  SetStatusText(statusBar, "GRAPH\nSolving Equation");
  if (!graph.firstPlotDone) {
    graph.firstPlotDone = true;
  } else {
    graph.xStep = AskStep(owner, graph.xStep, kXStepTitle, kXStepPrompt);
    graph.yStep = AskStep(owner, graph.yStep, kYStepTitle, kYStepPrompt);
  }

  Token tokens[kTokenCapacity];
  typesetMessage[0] = '\0';
  Tokenize(inputText, tokens, typesetMessage);
  ReportTokenizerMessage(statusBar, typesetMessage);

  evalError[0] = '\0';
  SampleGraph(calculator, tokens, graph.xStep, graph.samples, evalError);
  if (evalError[0]) {
    char status[kStatusTextLimit + 1];
    std::snprintf(status, sizeof status, "GRAPH ERROR\n%s", evalError);
    SetStatusText(statusBar, status);
    return false;
  }
  SetStatusText(statusBar, "GRAPH\nDone...");
  return true;
}
