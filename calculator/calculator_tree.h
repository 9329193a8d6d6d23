// What Calculator's main window offers assistive technology: its accessible tree, built from
// what the window paints (the typeset reading as plain text, the answer, the variables, the
// angle mode, the graph and the status bar), each at the rectangle it is painted in.
#pragma once

#include <cstdint>
#include <string>

#include "calc/calculator_state.h"
#include "shell/accessible_tree.h"

// The children, by id; their ids stay the same whatever the window shows.
constexpr int32_t kCalculatorReadingId = 1;
constexpr int32_t kCalculatorAnswerId = 2;
constexpr int32_t kCalculatorFirstVariableId = 3;  // a, b, c, d, e, f, x, y, then ans
constexpr int32_t kCalculatorVariableCount = 9;
constexpr int32_t kCalculatorAngleModeId = 12;
constexpr int32_t kCalculatorGraphId = 13;
constexpr int32_t kCalculatorStatusId = 14;

// What the window shows and where, in client pixels (an empty rectangle for what is not painted
// now). The texts are the window's own (Windows-1252), the reading UTF-8 (TypesetPlainText).
struct CalculatorScene {
  std::string reading;
  AccessibleRect readingBox;
  const char* answerText;    // empty while there is no answer
  AccessibleRect answerBox;  // "Answer = " and the answer
  const CalculatorState* calculator;
  AccessibleRect variablesBox;  // the variables panel's text, its title line first
  AccessibleRect angleModeBox;
  bool graphShown;
  double xStep;
  double yStep;
  AccessibleRect graphBox;
  const char* statusText;
  AccessibleRect statusBox;
};

// The tree of the scene, children in id order, all read-only:
// - the reading: role text, name "Reading", value the reading;
// - "Answer": role text, value the answer text; invisible while there is none or the graph is
//   shown;
// - the variables "a" to "f", "x", "y" and "ans": role text, value as the panel shows it
//   (FormatComplex), each at its line of the panel; invisible while the graph is shown;
// - "Angle mode": role static text, value "Degree", "Radian" or "Complex";
// - "Graph": role graphic, value the line plotted and the axes' steps ("y = sin(x°); 15 per
//   division on x-axis, 1 per division on y-axis"); invisible while no graph is shown;
// - the status bar: role status bar, no name, value the status text.
void BuildCalculatorTree(const CalculatorScene& scene, AccessibleTree& tree);

// The Graph child's value.
std::string GraphDescription(const std::string& reading, double xStep, double yStep);
