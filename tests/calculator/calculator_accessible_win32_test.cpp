// Calculator's accessible tree read through its real main window, in this process through
// IAccessible as a screen reader's in-process hook would, and the events it raises after a
// solve, an edit, a variable and a mode change.
#include <gtest/gtest.h>

#include <string>

#include "calculator/calculator_tree.h"
#include "resources/calculator_resources.h"
#include "shell/accessible.h"
#include "tests/calculator/calculator_fixture_win32.h"
#include "tests/support/accessible_test_support_win32.h"

namespace {

class CalculatorAccessible : public CalculatorWindowTest {
 protected:
  void SetUp() override {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    CalculatorWindowTest::SetUp();
  }
  void TearDown() override {
    CalculatorWindowTest::TearDown();
    CoUninitialize();
  }
  AccessibleTree Tree() {
    AccessibleTree tree;
    EXPECT_TRUE(ReadAccessibleTree(main, tree));
    return tree;
  }
  const AccessibleElement& Child(const AccessibleTree& tree, int32_t id) {
    return *AccessibleElementOf(tree, id);
  }
  void Evaluate(const char* line) {
    SetInput(line);
    ASSERT_TRUE(PressAcceleratedKey(VK_RETURN, false));
    Settle();
  }
};

constexpr Colour kNoColour = 0xFFFFFFFF;

bool Shown(const AccessibleElement& element) {
  return (element.state & kAccessibleInvisible) == 0 &&
         element.location.right > element.location.left;
}

// The start-up graph: the reading of the sample line, the graph with its steps; no answer.
TEST_F(CalculatorAccessible, StartsWithTheSampleGraph) {
  AccessibleTree tree = Tree();
  ASSERT_EQ(tree.children.size(), static_cast<size_t>(kCalculatorStatusId));
  const std::string sample =
      "y = (0.005 \xC3\x97 x)(7 \xC2\xB7 sin(x\xC2\xB0) + j3) ^ cos(x\xC2\xB0)";
  EXPECT_EQ(Child(tree, kCalculatorReadingId).value, sample);
  const AccessibleElement& graph = Child(tree, kCalculatorGraphId);
  EXPECT_TRUE(Shown(graph));
  EXPECT_EQ(graph.value, sample + "; 15 per division on x-axis, 1 per division on y-axis");
  EXPECT_FALSE(Shown(Child(tree, kCalculatorAnswerId)));
  EXPECT_EQ(Child(tree, kCalculatorAngleModeId).value, "Degree");
  EXPECT_EQ(Child(tree, kCalculatorStatusId).value, StatusText());
  RECT bar;
  GetWindowRect(state.statusBar, &bar);
  MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&bar), 2);
  EXPECT_EQ(Child(tree, kCalculatorStatusId).location.top, bar.top);
  EXPECT_EQ(Child(tree, kCalculatorStatusId).location.right, bar.right);
}

// After Enter the answer is read where it is painted: every pixel of the answer's colour in
// the answer's line lies inside its rectangle, and there are some.
TEST_F(CalculatorAccessible, TheAnswerIsReadWhereItIsPainted) {
  Evaluate("2+3*4");
  Repaint();
  AccessibleTree tree = Tree();
  const AccessibleElement& answer = Child(tree, kCalculatorAnswerId);
  EXPECT_EQ(answer.name, "Answer");
  EXPECT_EQ(answer.value, "14");
  ASSERT_TRUE(Shown(answer));
  EXPECT_EQ(Child(tree, kCalculatorReadingId).value, "2 + 3 \xC3\x97 4");
  EXPECT_EQ(Child(tree, kCalculatorFirstVariableId + 8).name, "ans");
  EXPECT_EQ(Child(tree, kCalculatorFirstVariableId + 8).value, "14");
  EXPECT_EQ(Child(tree, kCalculatorFirstVariableId).value, "1");  // a
  EXPECT_FALSE(Shown(Child(tree, kCalculatorGraphId)));
  const AccessibleRect& box = answer.location;
  const Colour kAnswerPurple = 0xC00080;
  const int inside = CountPixelsNear(&state.backBuffer, box.left, box.top, box.right, box.bottom,
                                     kAnswerPurple, 40);
  const int line = CountPixelsNear(&state.backBuffer, 0, box.top - 8, state.backBuffer.width,
                                   box.bottom + 8, kAnswerPurple, 40);
  EXPECT_GT(inside, 10);
  EXPECT_EQ(inside, line);
  // The reading's rectangle holds the typeset line; the variables lie inside the panel.
  const AccessibleRect& reading = Child(tree, kCalculatorReadingId).location;
  EXPECT_EQ(reading.left, 16);
  EXPECT_EQ(reading.top, 8);
  EXPECT_LT(reading.bottom, box.top);
  const AccessibleRect& a = Child(tree, kCalculatorFirstVariableId).location;
  const AccessibleRect& ans = Child(tree, kCalculatorFirstVariableId + 8).location;
  EXPECT_EQ(a.bottom - a.top, ans.bottom - ans.top);
  EXPECT_LT(a.top, ans.top);
  EXPECT_LE(ans.bottom, state.panelTop);
  const Colour kVariablesViolet = 0xC030FF;  // the text's violet under the panel's blue shade
  EXPECT_GT(CountPixelsNear(&state.backBuffer, ans.left, ans.top, ans.right, ans.bottom,
                            kVariablesViolet, 40),
            10);
}

// Enter raises a value change on the answer; the status bar tells its own changes; an edit
// changes the reading and clears the answer.
TEST_F(CalculatorAccessible, EnterAndEditsRaiseValueChanges) {
  AccessibleEventRecorder recorder;
  ASSERT_TRUE(recorder.Hooked());
  Evaluate("6*7");
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_VALUECHANGE, main, kCalculatorAnswerId));
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_VALUECHANGE, state.statusBar, CHILDID_SELF));
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_VALUECHANGE, main, kCalculatorStatusId));
  EXPECT_EQ(recorder.Count(EVENT_OBJECT_VALUECHANGE, main, kCalculatorFirstVariableId + 8), 1);
  EXPECT_EQ(recorder.Count(EVENT_OBJECT_VALUECHANGE, main, kCalculatorFirstVariableId), 0);
  EXPECT_EQ(recorder.Count(EVENT_OBJECT_NAMECHANGE, main, kCalculatorAnswerId), 0);
  recorder.Clear();
  SetInput("6*8");
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_VALUECHANGE, main, kCalculatorReadingId));
  EXPECT_EQ(recorder.Count(EVENT_OBJECT_VALUECHANGE, main, kCalculatorAnswerId), 1);  // cleared
  EXPECT_EQ(Child(Tree(), kCalculatorAnswerId).value, "");
  recorder.Clear();
  Evaluate("6*8");
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_VALUECHANGE, main, kCalculatorAnswerId));
  EXPECT_EQ(Child(Tree(), kCalculatorAnswerId).value, "48");
  // An error is read as the answer line shows it.
  Evaluate("(2");
  AccessibleTree tree = Tree();
  EXPECT_EQ(Child(tree, kCalculatorAnswerId).value.rfind("ERROR: ", 0), 0u)
      << Child(tree, kCalculatorAnswerId).value;
  EXPECT_EQ(Child(tree, kCalculatorStatusId).value.rfind("CALC ERROR\n", 0), 0u);
}

TEST_F(CalculatorAccessible, VariablesAndTheAngleModeFollowTheirCommands) {
  Evaluate("1+1");
  AccessibleEventRecorder recorder;
  OnNextDialog([](HWND box) {
    SetDlgItemTextA(box, IDC_INPUT_VALUE, "2-j0.5");
    PressDialogButton(box, IDOK);
  });
  Command(IDM_SET_C);
  Settle();
  EXPECT_EQ(Child(Tree(), kCalculatorFirstVariableId + 2).value, "2-j0.5");
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_VALUECHANGE, main, kCalculatorFirstVariableId + 2));
  Command(IDM_RADIAN);
  Settle();
  EXPECT_EQ(Child(Tree(), kCalculatorAngleModeId).value, "Radian");
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_VALUECHANGE, main, kCalculatorAngleModeId));
  SetInput("sin(x)");
  EXPECT_EQ(Child(Tree(), kCalculatorReadingId).value, "sin(x rad)");
}

// Through the platform's interface: the object answers for the tree, its locations on the
// screen.
TEST_F(CalculatorAccessible, AnswersThroughIAccessible) {
  Evaluate("3j");
  IAccessible* object = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(main, static_cast<DWORD>(OBJID_CLIENT), kAccessibleInterface,
                                       reinterpret_cast<void**>(&object)),
            S_OK);
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = kCalculatorAnswerId;
  BSTR value = nullptr;
  EXPECT_EQ(object->get_accValue(child, &value), S_OK);
  EXPECT_EQ(std::wstring(value ? value : L""), L"j3");
  SysFreeString(value);
  LONG left = 0, top = 0, width = 0, height = 0;
  EXPECT_EQ(object->accLocation(&left, &top, &width, &height, child), S_OK);
  const AccessibleRect box = Child(Tree(), kCalculatorAnswerId).location;
  POINT corner = {box.left, box.top};
  ClientToScreen(main, &corner);
  EXPECT_EQ(left, corner.x);
  EXPECT_EQ(top, corner.y);
  EXPECT_EQ(width, box.right - box.left);
  VARIANT hit;
  EXPECT_EQ(object->accHitTest(corner.x + 2, corner.y + 2, &hit), S_OK);
  EXPECT_EQ(hit.lVal, kCalculatorAnswerId);
  object->Release();
}

// Under a high-contrast theme every text of the window is drawn in the system's window text
// colour over an opaque rectangle of its window colour: none of the designed colours is left in
// the answer, the reading, the variables or the indicator.
TEST_F(CalculatorAccessible, HighContrastDrawsTextsInTheSystemColours) {
  Evaluate("5e-3x+2");
  ProgramTheme().highContrast = true;
  Repaint();
  AccessibleTree tree = Tree();
  ProgramTheme().highContrast = false;
  const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const Colour textColour = (GetRValue(text) << 16) | (GetGValue(text) << 8) | GetBValue(text);
  const Colour windowColour =
      (GetRValue(window) << 16) | (GetGValue(window) << 8) | GetBValue(window);
  struct Box {
    int32_t id;
    Colour designed;  // a colour the text has without high contrast (none for the indicator,
                      // whose grey the smoothed edges of black text have too)
  } boxes[] = {
      {kCalculatorAnswerId, 0xC00080},         // the answer's purple
      {kCalculatorReadingId, 0x000080},        // the numbers' navy
      {kCalculatorFirstVariableId, 0xC000FF},  // the variables' violet
      {kCalculatorAngleModeId, kNoColour},
  };
  for (const Box& b : boxes) {
    const AccessibleRect& r = Child(tree, b.id).location;
    const int area = (r.right - r.left) * (r.bottom - r.top);
    ASSERT_GT(area, 0) << b.id;
    Canvas* buffer = &state.backBuffer;
    if (b.designed != kNoColour) {
      EXPECT_EQ(CountPixelsNear(buffer, r.left, r.top, r.right, r.bottom, b.designed, 16), 0)
          << b.id;
    }
    EXPECT_GT(CountPixelsNear(buffer, r.left, r.top, r.right, r.bottom, textColour, 16), 4) << b.id;
    EXPECT_GT(CountPixelsNear(buffer, r.left, r.top, r.right, r.bottom, windowColour, 0), area / 3)
        << b.id;
  }
  // The status bar's text too.
  Canvas* bar = &state.statusBarState.statusCanvas;
  RedrawWindow(state.statusBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_GT(CountPixelsNear(bar, 0, 0, bar->width, 24, 0x4040C0, 24), 0);  // normal again
  ProgramTheme().highContrast = true;
  RedrawWindow(state.statusBar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  ProgramTheme().highContrast = false;
  EXPECT_EQ(CountPixelsNear(bar, 0, 0, bar->width, 24, 0x4040C0, 24), 0);  // the category's blue
  EXPECT_GT(CountPixelsNear(bar, 0, 0, bar->width, 24, textColour, 16), 4);
}

}  // namespace
