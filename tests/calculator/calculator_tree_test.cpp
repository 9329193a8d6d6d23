/*
 * Turns a hand-filled scene into an accessible tree and checks the names, values, roles, states
 * and rectangles of the elements found in it by id. The tree tests start from a zeroed
 * CalculatorState, wrap it with Scene() in fixed texts and boxes, let BuildCalculatorTree fill a
 * tree and read it back through AccessibleElementOf. The scene holds only a pointer to the state,
 * so the state has to live until the tree is built. The last test checks the graph's description
 * string directly, without a tree.
 */
#include "calculator/calculator_tree.h"

#include <gtest/gtest.h>

namespace {

// The address of the argument is kept in the scene, so callers pass a named local; a temporary
// would leave the pointer dangling. Tests then change single fields of the returned copy.
CalculatorScene Scene(const CalculatorState& calculator) {
  CalculatorScene scene = {};
  scene.reading = "2 \xC3\x97 3";
  scene.readingBox = {16, 8, 90, 40};
  scene.answerText = "6";
  scene.answerBox = {32, 88, 200, 120};
  scene.calculator = &calculator;
  scene.variablesBox = {300, 100, 380, 300};  // ten lines of 20 pixels
  scene.angleModeBox = {16, 320, 180, 340};
  scene.graphShown = false;
  scene.xStep = 15;
  scene.yStep = 1;
  scene.graphBox = {0, 72, 500, 352};
  scene.statusText = "CALC\nDone...";
  scene.statusBox = {0, 476, 500, 500};
  return scene;
}

// Masks one bit, so an element that is also read-only still answers correctly.
bool Invisible(const AccessibleElement& element) {
  return (element.state & kAccessibleInvisible) != 0;
}

TEST(CalculatorTree, HoldsWhatTheWindowShowsWhereItIsPainted) {
  CalculatorState calculator = {};
  calculator.a = {1, 0};
  // Both parts are non-zero, so this reads "2+j3", while a and ans, with a zero imaginary part,
  // read as plain "1" and "6".
  calculator.x = {2, 3};
  calculator.ans = {6, 0};
  calculator.angleMode = RadianMode;
  AccessibleTree tree = {};
  BuildCalculatorTree(Scene(calculator), tree);
  // The child count has to equal the status bar's id. As an ASSERT it ends the test before the
  // lookups below are dereferenced on a tree of the wrong size.
  ASSERT_EQ(tree.children.size(), static_cast<size_t>(kCalculatorStatusId));

  const AccessibleElement& reading = *AccessibleElementOf(tree, kCalculatorReadingId);
  EXPECT_EQ(reading.name, "Reading");
  EXPECT_EQ(reading.value, "2 \xC3\x97 3");
  EXPECT_EQ(reading.location.right, 90);
  const AccessibleElement& answer = *AccessibleElementOf(tree, kCalculatorAnswerId);
  EXPECT_EQ(answer.name, "Answer");
  EXPECT_EQ(answer.value, "6");
  EXPECT_EQ(answer.role, kAccessibleText);
  // Compares the whole state, so a painted answer must be read-only and carry no other flag,
  // invisible included.
  EXPECT_EQ(answer.state, kAccessibleReadOnly);
  EXPECT_EQ(answer.location.top, 88);

  // The box starts at 100 and its first 20-pixel line holds no variable, so id offset n has its
  // top at 100 + 20 (n + 1): x, at offset 6, is at 240.
  struct Variable {
    int32_t id;
    const char* name;
    const char* value;
    int32_t top;  // its line of the panel
  } variables[] = {
      {kCalculatorFirstVariableId, "a", "1", 120},
      {kCalculatorFirstVariableId + 1, "b", "0", 140},
      {kCalculatorFirstVariableId + 6, "x", "2+j3", 240},
      {kCalculatorFirstVariableId + 8, "ans", "6", 280},
  };
  for (const Variable& v : variables) {
    const AccessibleElement& element = *AccessibleElementOf(tree, v.id);
    EXPECT_EQ(element.name, v.name);
    EXPECT_EQ(element.value, v.value) << v.name;
    EXPECT_EQ(element.location.top, v.top) << v.name;
    EXPECT_EQ(element.location.bottom, v.top + 20) << v.name;
    EXPECT_FALSE(Invisible(element));
  }
  const AccessibleElement& mode = *AccessibleElementOf(tree, kCalculatorAngleModeId);
  EXPECT_EQ(mode.name, "Angle mode");
  EXPECT_EQ(mode.value, "Radian");
  const AccessibleElement& graph = *AccessibleElementOf(tree, kCalculatorGraphId);
  // A hidden graph stays in the tree and can still be looked up; it is marked invisible and its
  // value is empty.
  EXPECT_TRUE(Invisible(graph));
  EXPECT_EQ(graph.value, "");
  const AccessibleElement& status = *AccessibleElementOf(tree, kCalculatorStatusId);
  EXPECT_EQ(status.role, kAccessibleStatusBar);
  EXPECT_EQ(status.value, "CALC\nDone...");
  EXPECT_EQ(status.location.top, 476);
}

// With a graph, the answer and the variables are not painted; the graph says what it plots.
TEST(CalculatorTree, AGraphHidesTheAnswerAndVariables) {
  CalculatorState calculator = {};
  CalculatorScene scene = Scene(calculator);
  scene.graphShown = true;
  scene.reading = "y = sin(x\xC2\xB0)";
  scene.xStep = 0.5;
  scene.yStep = 2;
  AccessibleTree tree = {};
  BuildCalculatorTree(scene, tree);
  const AccessibleElement& graph = *AccessibleElementOf(tree, kCalculatorGraphId);
  EXPECT_FALSE(Invisible(graph));
  EXPECT_EQ(graph.role, kAccessibleGraphic);
  EXPECT_EQ(graph.value,
            "y = sin(x\xC2\xB0); 0.5 per division on x-axis, 2 per division on y-axis");
  EXPECT_EQ(graph.location.top, 72);
  EXPECT_TRUE(Invisible(*AccessibleElementOf(tree, kCalculatorAnswerId)));
  EXPECT_TRUE(Invisible(*AccessibleElementOf(tree, kCalculatorFirstVariableId)));
  // The scene still gives the variables a box ending at 380, so 0 shows that hiding an element
  // also drops its location.
  EXPECT_EQ(AccessibleElementOf(tree, kCalculatorFirstVariableId)->location.right, 0);
  // The state was only zeroed here, so this is the text for mode value 0.
  EXPECT_EQ(AccessibleElementOf(tree, kCalculatorAngleModeId)->value, "Degree");
}

TEST(CalculatorTree, NoAnswerIsInvisibleAndAnErrorReadsAsShown) {
  CalculatorState calculator = {};
  calculator.angleMode = ComplexMode;
  CalculatorScene scene = Scene(calculator);
  scene.answerText = "";
  AccessibleTree tree = {};
  BuildCalculatorTree(scene, tree);
  EXPECT_TRUE(Invisible(*AccessibleElementOf(tree, kCalculatorAnswerId)));
  EXPECT_EQ(AccessibleElementOf(tree, kCalculatorAngleModeId)->value, "Complex");
  // The answer comes in with the single byte D7 for the multiplication sign and is expected as the
  // UTF-8 pair C3 97, whereas the reading is UTF-8 already and passes unchanged.
  scene.answerText = "ERROR: Missing \xD7 operand";
  // Building again into the same tree must replace the old children; appending would double the
  // count checked next.
  BuildCalculatorTree(scene, tree);
  EXPECT_EQ(tree.children.size(), static_cast<size_t>(kCalculatorStatusId));
  EXPECT_EQ(AccessibleElementOf(tree, kCalculatorAnswerId)->value,
            "ERROR: Missing \xC3\x97 operand");
}

TEST(GraphDescription, StepsFollowTheLine) {
  EXPECT_EQ(GraphDescription("y = x", 15, 1),
            "y = x; 15 per division on x-axis, 1 per division on y-axis");
  // An empty reading also drops the "; " separator, and small steps are written with a three-digit
  // exponent.
  EXPECT_EQ(GraphDescription("", 1e-5, 100),
            "1e-005 per division on x-axis, 100 per division on y-axis");
}

}  // namespace
