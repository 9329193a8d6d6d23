/*
 * Turns a record of what the Calculator window shows into a flat tree of accessible children. The
 * tree is emptied and refilled on each call, and nothing is kept between calls. A child that is
 * not on screen stays in the tree with an empty rectangle and the invisible flag, so the order of
 * the children does not depend on whether the graph or an answer is showing.
 */
#include "calculator/calculator_tree.h"

#include "calculator/graph_model.h"
#include "complex/complex_text.h"

namespace {

constexpr AccessibleRect kNowhere = {0, 0, 0, 0};
constexpr int32_t kPanelLines = 10;  // the title's line, then a to f, x, y and ans

const char* const kVariableNames[kCalculatorVariableCount] = {"a", "b", "c", "d",  "e",
                                                              "f", "x", "y", "ans"};

const char* AngleModeName(AngleMode mode) {
  switch (mode) {
    case RadianMode: return "Radian";
    case ComplexMode: return "Complex";
    default: return "Degree";
  }
}

// Line `line` of a box of kPanelLines equal lines.
AccessibleRect PanelLine(const AccessibleRect& box, int32_t line) {
  const int32_t height = box.bottom - box.top;
  return {box.left, box.top + height * line / kPanelLines, box.right,
          box.top + height * (line + 1) / kPanelLines};
}

uint32_t Shown(bool shown) { return kAccessibleReadOnly | (shown ? 0u : kAccessibleInvisible); }

}  // namespace

std::string GraphDescription(const std::string& reading, double xStep, double yStep) {
  char legend[128];
  FormatStepLegend(xStep, yStep, legend, sizeof legend);
  std::string steps(legend);
  const size_t lineBreak = steps.find('\n');
  if (lineBreak != std::string::npos) steps.replace(lineBreak, 1, ", ");
  return reading.empty() ? steps : reading + "; " + steps;
}

void BuildCalculatorTree(const CalculatorScene& scene, AccessibleTree& tree) {
  tree.children.clear();
  AddAccessibleChild(tree, kAccessibleText, "Reading", scene.reading, scene.readingBox);
  // The graph takes the answer's place, and a null or an empty text both count as no answer.
  const bool answered = !scene.graphShown && scene.answerText && scene.answerText[0];
  AddAccessibleChild(tree, kAccessibleText, "Answer", Utf8FromWindows1252(scene.answerText),
                     answered ? scene.answerBox : kNowhere, Shown(answered));
  const CalculatorState& state = *scene.calculator;
  // Same order as kVariableNames and as the ids from kCalculatorFirstVariableId on; the three must
  // change together.
  const Complex* values[kCalculatorVariableCount] = {
      &state.a, &state.b, &state.c, &state.d, &state.e, &state.f, &state.x, &state.y, &state.ans};
  for (int32_t i = 0; i < kCalculatorVariableCount; ++i) {
    char text[kComplexTextSize];
    FormatComplex(*values[i], text);
    AddAccessibleChild(tree, kAccessibleText, kVariableNames[i], text,
                       scene.graphShown ? kNowhere : PanelLine(scene.variablesBox, i + 1),
                       Shown(!scene.graphShown));
  }
  AddAccessibleChild(tree, kAccessibleStaticText, "Angle mode",
                     AngleModeName(scene.calculator->angleMode), scene.angleModeBox);
  AddAccessibleChild(
      tree, kAccessibleGraphic, "Graph",
      scene.graphShown ? GraphDescription(scene.reading, scene.xStep, scene.yStep) : std::string(),
      scene.graphShown ? scene.graphBox : kNowhere, Shown(scene.graphShown));
  AddAccessibleChild(tree, kAccessibleStatusBar, "", Utf8FromWindows1252(scene.statusText),
                     scene.statusBox);
}
