// The accessible objects of the suite's windows read as assistive technology reads them: a main
// window whose program fills its tree, in this process through IAccessible and from another
// process through the probe; the status bar's own object; the events; and an object that
// outlives its window.
#include <gtest/gtest.h>

#include <string>

#include "shell/accessible.h"
#include "shell/main_window.h"
#include "shell/status_bar.h"
#include "tests/shell/shell_fixture_win32.h"
#include "tests/support/accessible_test_support_win32.h"
#include "tests/support/win32_test_support.h"

namespace {

// The outer size, frame included. Client coordinates are therefore turned into screen points by
// Screen and not worked out from the window's position.
constexpr int kWindowSize = 300;

// A program's record and the tree it gives: an answer, a 1 x 2 table and the focus on its
// second cell.
struct TreeProbe {
  HWND mainWindow = nullptr;
  Theme* theme = nullptr;  // none: the window stays at 96 DPI
  Canvas backBuffer = {};
  std::string answer = "3 \xD7 4";  // Windows-1252, as the programs keep their texts
  // Counts the calls of BuildTree, so a test can tell whether a query reached the record.
  int built = 0;
};

void Ignore(TreeProbe&) {}
// Validating is required even though nothing is drawn: Windows keeps generating WM_PAINT while
// part of the window is invalid, and the message queue would not run dry.
void Paint(TreeProbe& state) { ValidateRect(state.mainWindow, nullptr); }
void IgnoreCommand(TreeProbe&, WPARAM, LPARAM) {}
// The order of the calls fixes the ids the tests use: 1 is the answer, 2 the table, 3 and 4 its
// cells. The answer is converted because the record keeps Windows-1252 while the tree takes UTF-8.
void BuildTree(TreeProbe& state, AccessibleTree& tree) {
  ++state.built;
  AddAccessibleChild(tree, kAccessibleText, "Answer", Utf8FromWindows1252(state.answer.c_str()),
                     {10, 20, 110, 50});
  AddAccessibleChild(tree, kAccessibleTable, "[A]", "", {10, 60, 210, 90});
  tree.children.back().row = 1;
  tree.children.back().column = 2;
  AddAccessibleChild(tree, kAccessibleCell, "A row 1, column 1", "1", {10, 60, 110, 90},
                     kAccessibleFocusable | kAccessibleSelectable);
  AddAccessibleChild(tree, kAccessibleCell, "A row 1, column 2", "-j2", {110, 60, 210, 90},
                     kAccessibleFocusable | kAccessibleSelectable);
  // The focus is named by child id. Cell 4 is added as focusable and selectable only; the focused
  // state it is later read with comes from here.
  tree.focus = 4;
}

// The list fills the leading handlers by position, so its order must match the struct. The tree
// handler is then set by name.
MainWindowHandlers<TreeProbe> TreeHandlers() {
  MainWindowHandlers<TreeProbe> handlers = {
      nullptr, nullptr, Paint,   IgnoreCommand, Ignore,  nullptr,
      nullptr, nullptr, nullptr, nullptr,       nullptr, nullptr,
  };
  handlers.accessibleTree = BuildTree;
  return handlers;
}

LRESULT CALLBACK TreeProbeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Built once, at the first message, and shared by the later ones.
  static const MainWindowHandlers<TreeProbe> handlers = TreeHandlers();
  return DispatchMainWindowMessage(handlers, window, message, wParam, lParam);
}

// The same handlers as above but with accessibleTree left out, which makes this a window that
// keeps no tree.
constexpr MainWindowHandlers<TreeProbe> kTreelessHandlers = {
    nullptr, nullptr, Paint,   IgnoreCommand, Ignore,  nullptr,
    nullptr, nullptr, nullptr, nullptr,       nullptr, nullptr,
};
LRESULT CALLBACK TreelessProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMainWindowMessage(kTreelessHandlers, window, message, wParam, lParam);
}

// Child ids travel as VT_I4 variants; a variant of another type is not an id, as the empty one in
// the first test shows.
VARIANT Child(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// Reads the name, or the value if value is true. The BSTR belongs to the caller and is freed here,
// which is also allowed for null. A failed call gives the same empty string as an empty text, so
// tests that care about the error call the method directly.
std::wstring Name(IAccessible* object, long id, bool value = false) {
  BSTR text = nullptr;
  if (value) {
    object->get_accValue(Child(id), &text);
  } else {
    object->get_accName(Child(id), &text);
  }
  std::wstring out = text ? text : L"";
  SysFreeString(text);
  return out;
}

// Reads the state if state is true, otherwise the role. The variant starts empty, so a call that
// fails without filling it comes out as -1, which no expected value equals.
long Number(IAccessible* object, long id, bool state) {
  VARIANT result;
  VariantInit(&result);
  if (state) {
    object->get_accState(Child(id), &result);
  } else {
    object->get_accRole(Child(id), &result);
  }
  return result.vt == VT_I4 ? result.lVal : -1;
}

// Opens a visible window over a TreeProbe. The record is a member, so it outlives the window that
// was given its address. COM is started before the window exists and closed only after the window
// has gone.
class AccessibleWindow : public testing::Test {
 protected:
  void SetUp() override {
    PrepareShell();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    window = CreateWindowExA(0, RegisterTestClass("OrvelleTreeProbe", TreeProbeProc), "Tree probe",
                             WS_OVERLAPPED | WS_VISIBLE, 60, 70, kWindowSize, kWindowSize, nullptr,
                             nullptr, GetModuleHandleA(nullptr), &state);
    // A fatal failure in SetUp keeps the test body from running on a null window.
    ASSERT_NE(window, nullptr);
    PumpUntilIdle();
  }
  void TearDown() override {
    // One test destroys the window itself, so it may be gone already.
    if (IsWindow(window)) DestroyWindow(window);
    PumpUntilIdle();
    CoUninitialize();
  }
  POINT Screen(int x, int y) {
    POINT point = {x, y};
    ClientToScreen(window, &point);
    return point;
  }
  TreeProbe state;
  HWND window = nullptr;
};

TEST_F(AccessibleWindow, AnswersWmGetObjectWithItsProgramsTree) {
  // AccessibleObjectFromWindow asks the window by WM_GETOBJECT, so this goes through the window
  // procedure, unlike CreateWindowAccessible in the next test. The reference it returns is
  // released at the end.
  IAccessible* object = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                       kAccessibleInterface, reinterpret_cast<void**>(&object)),
            S_OK);
  ASSERT_NE(object, nullptr);
  LONG count = 0;
  EXPECT_EQ(object->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(Name(object, CHILDID_SELF), L"Tree probe");
  EXPECT_EQ(Number(object, CHILDID_SELF, false), ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(Name(object, 1), L"Answer");
  EXPECT_EQ(Name(object, 1, true), L"3 \u00D7 4");  // UTF-16 at the boundary
  EXPECT_EQ(Number(object, 1, false), ROLE_SYSTEM_TEXT);
  EXPECT_EQ(Number(object, 1, true), STATE_SYSTEM_READONLY);
  EXPECT_EQ(Number(object, 2, false), ROLE_SYSTEM_TABLE);
  EXPECT_EQ(Name(object, 4), L"A row 1, column 2");
  EXPECT_EQ(Name(object, 4, true), L"-j2");
  // Cell 4 has the focused flag besides the two it was built with; cell 3, which lacks the focus,
  // shows only those two.
  EXPECT_EQ(Number(object, 4, true),
            STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSED);
  EXPECT_EQ(Number(object, 3, true), STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE);
  BSTR none = nullptr;
  // The tree has four children, so 5 is the first id past the end.
  EXPECT_EQ(object->get_accName(Child(5), &none), E_INVALIDARG);
  VARIANT notAnId;
  VariantInit(&notAnId);
  EXPECT_EQ(object->get_accName(notAnId, &none), E_INVALIDARG);
  // Starts as a non-null dummy so that the null check below proves the call wrote to it. S_FALSE
  // says the child has no object of its own and is reached through its parent and its id.
  IDispatch* simple = reinterpret_cast<IDispatch*>(1);
  EXPECT_EQ(object->get_accChild(Child(2), &simple), S_FALSE);  // a simple element
  EXPECT_EQ(simple, nullptr);

  // Locations: the tree's client rectangles on the screen.
  LONG left = 0, top = 0, width = 0, height = 0;
  EXPECT_EQ(object->accLocation(&left, &top, &width, &height, Child(1)), S_OK);
  // The answer lies at 10,20 to 110,50 in the client. accLocation gives a size and not the far
  // corner, hence 100 by 30.
  POINT corner = Screen(10, 20);
  EXPECT_EQ(left, corner.x);
  EXPECT_EQ(top, corner.y);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 30);

  // Hit test and navigation, in screen points and child ids.
  VARIANT hit;
  // Inside both the table (id 2) and its second cell (id 4), which starts at x = 110; the cell was
  // added later and wins.
  POINT inCell = Screen(150, 70);
  EXPECT_EQ(object->accHitTest(inCell.x, inCell.y, &hit), S_OK);
  EXPECT_EQ(hit.vt, VT_I4);
  EXPECT_EQ(hit.lVal, 4);
  // Right of every child, all of which end by x = 210, but still in the client: the object itself
  // is hit. A point outside the client gives S_FALSE and an empty variant instead.
  POINT empty = Screen(250, 10);
  EXPECT_EQ(object->accHitTest(empty.x, empty.y, &hit), S_OK);
  EXPECT_EQ(hit.lVal, CHILDID_SELF);
  POINT outside = Screen(-20, -20);
  EXPECT_EQ(object->accHitTest(outside.x, outside.y, &hit), S_FALSE);
  EXPECT_EQ(hit.vt, VT_EMPTY);
  VARIANT reached;
  EXPECT_EQ(object->accNavigate(NAVDIR_RIGHT, Child(3), &reached), S_OK);
  EXPECT_EQ(reached.lVal, 4);
  EXPECT_EQ(object->accNavigate(NAVDIR_FIRSTCHILD, Child(CHILDID_SELF), &reached), S_OK);
  EXPECT_EQ(reached.lVal, 1);
  EXPECT_EQ(object->accNavigate(NAVDIR_NEXT, Child(4), &reached), S_FALSE);
  VARIANT focus;
  EXPECT_EQ(object->get_accFocus(&focus), S_OK);
  EXPECT_EQ(focus.lVal, 4);

  // Every call reads the record afresh.
  state.answer = "12";
  EXPECT_EQ(Name(object, 1, true), L"12");
  object->Release();
}

// The object holds only the window: once the window is gone every call says so.
TEST_F(AccessibleWindow, AnObjectOutlivingItsWindowIsDisconnected) {
  IAccessible* object = CreateWindowAccessible(window);
  ASSERT_NE(object, nullptr);
  LONG count = 0;
  EXPECT_EQ(object->get_accChildCount(&count), S_OK);
  DestroyWindow(window);
  // Taken after the window has gone, so that calls made during its destruction do not count. The
  // number must then stay as it is through the failing calls.
  const int built = state.built;
  EXPECT_EQ(object->get_accChildCount(&count), RPC_E_DISCONNECTED);
  BSTR name = nullptr;
  EXPECT_EQ(object->get_accName(Child(1), &name), RPC_E_DISCONNECTED);
  EXPECT_EQ(name, nullptr);
  VARIANT hit;
  EXPECT_EQ(object->accHitTest(0, 0, &hit), RPC_E_DISCONNECTED);
  EXPECT_EQ(state.built, built);  // the record was not asked
  // The object's life is ruled by its reference count and not by the window, so it still has to be
  // released.
  object->Release();
}

// A main window without the handler keeps no tree; an object over it fails.
TEST_F(AccessibleWindow, AWindowWithoutATreeAnswersNone) {
  // Its address is given to the window, so the window is destroyed before this local goes out of
  // scope.
  TreeProbe other;
  HWND treeless =
      CreateWindowExA(0, RegisterTestClass("OrvelleTreeless", TreelessProc), "", WS_POPUP, 0, 0, 50,
                      50, nullptr, nullptr, GetModuleHandleA(nullptr), &other);
  ASSERT_NE(treeless, nullptr);
  AccessibleTree tree;
  EXPECT_FALSE(ReadAccessibleTree(treeless, tree));
  EXPECT_TRUE(ReadAccessibleTree(window, tree));
  EXPECT_EQ(tree.children.size(), 4u);
  // Creating the object succeeds even here; only a query fails. The code is E_FAIL because the
  // window still exists, as opposed to RPC_E_DISCONNECTED for one that has gone.
  IAccessible* object = CreateWindowAccessible(treeless);
  LONG count = 0;
  EXPECT_EQ(object->get_accChildCount(&count), E_FAIL);
  object->Release();
  DestroyWindow(treeless);
}

// From another process, as a screen reader reads it.
TEST_F(AccessibleWindow, TheProbeReadsItFromAnotherProcess) {
  int exitCode = 0;
  // Five elements are expected: the client first, then the four children in id order, so read[4]
  // is child 4. The exit code is printed to help explain a short list.
  std::vector<ProbedElement> read = ProbeAccessible(ACCESSIBLE_PROBE_EXE, window, &exitCode);
  ASSERT_EQ(read.size(), 5u) << "probe exit code " << exitCode;
  EXPECT_EQ(read[0].id, 0);
  EXPECT_EQ(read[0].role, ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(read[0].name, "Tree probe");
  const ProbedElement* answer = FindProbed(read, "Answer");
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->id, 1);
  EXPECT_EQ(answer->value, "3 \xC3\x97 4");  // UTF-8 of U+00D7
  EXPECT_EQ(answer->role, ROLE_SYSTEM_TEXT);
  POINT corner = Screen(10, 20);
  EXPECT_EQ(answer->location.left, corner.x);
  EXPECT_EQ(answer->location.top, corner.y);
  EXPECT_EQ(answer->location.right - answer->location.left, 100);
  EXPECT_EQ(read[4].name, "A row 1, column 2");
  EXPECT_EQ(read[4].value, "-j2");
  EXPECT_EQ(read[4].role, ROLE_SYSTEM_CELL);
}

TEST(ProbeOutput, ParsesEscapedTextsAndLocations) {
  // Fields are separated by tabs: id, role, name, value, location, state. The location is left,
  // top, width and height, so 5,6,100,50 ends at 105 and 56. Lines may end in CR LF or LF, and one
  // that does not fit the form is skipped. Line breaks, tabs and backslashes inside a text are
  // escaped.
  std::vector<ProbedElement> read = ParseProbeOutput(
      "0\t10\tmain\t\t5,6,100,50\t1048576\r\n"
      "1\t23\t\tCALC\\nDone...\\t\\\\\t0,30,100,24\t64\n"
      "not a line\n");
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0].location.right, 105);
  EXPECT_EQ(read[0].location.bottom, 56);
  EXPECT_EQ(read[1].value, "CALC\nDone...\t\\");
  EXPECT_EQ(read[1].state, 64);
  EXPECT_EQ(FindProbedRole(read, ROLE_SYSTEM_STATUSBAR), &read[1]);
  EXPECT_EQ(FindProbed(read, "none"), nullptr);
}

// Puts a real status bar at the bottom of a host window, at 76 with a height of 24. The state is a
// member because the bar is given its address and has to go first.
class AccessibleStatusBar : public testing::Test {
 protected:
  void SetUp() override {
    PrepareShell();
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    statusBar.theme = &ShellTheme();
    host = CreateHostWindow(400, 100);
    bar = CreateTestWindow(kStatusBarClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 76, 400, 24, host,
                           &statusBar);
    ASSERT_NE(bar, nullptr);
  }
  void TearDown() override {
    // Destroys the bar as well, since it is a child of the host.
    DestroyWindow(host);
    PumpUntilIdle();
    CoUninitialize();
  }
  StatusBarState statusBar = {};
  HWND host = nullptr;
  HWND bar = nullptr;
};

// The bar is a status bar whose value is its text, read from another process.
TEST_F(AccessibleStatusBar, ItsValueIsTheStatusText) {
  SetStatusText(bar, "CALC ERROR\nMissing \xD7 operand");
  std::vector<ProbedElement> read = ProbeAccessible(ACCESSIBLE_PROBE_EXE, bar);
  // The bar has no children, so the client is the only element read.
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].role, ROLE_SYSTEM_STATUSBAR);
  EXPECT_EQ(read[0].name, "");
  EXPECT_EQ(read[0].value, "CALC ERROR\nMissing \xC3\x97 operand");
  RECT frame;
  GetWindowRect(bar, &frame);
  EXPECT_EQ(read[0].location.left, frame.left);
  EXPECT_EQ(read[0].location.bottom, frame.bottom);
}

// A change of text raises a value change on the bar's client object; the same text again
// raises none, and nor does a text set after the bar has gone.
TEST_F(AccessibleStatusBar, AChangeOfTextRaisesAValueChange) {
  // The recorder must exist before the first change, or that event would be missed.
  AccessibleEventRecorder recorder;
  ASSERT_TRUE(recorder.Hooked());
  SetStatusText(bar, "CALC\nChecking Equation");
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_VALUECHANGE, bar, CHILDID_SELF));
  SetStatusText(bar, "CALC\nDone...");
  PumpFor(200);
  // Counts add up over the whole test: this is the second change, and the figure must stay at 2
  // through the repeats below.
  EXPECT_EQ(recorder.Count(EVENT_OBJECT_VALUECHANGE, bar, CHILDID_SELF), 2);
  SetStatusText(bar, "CALC\nDone...");
  StoreStatusText(bar, "CALC\nDone...");
  // Waiting is what gives the check its meaning: an unwanted event has time to arrive before the
  // count is read.
  PumpFor(200);
  EXPECT_EQ(recorder.Count(EVENT_OBJECT_VALUECHANGE, bar, CHILDID_SELF), 2);
  // StoreStatusText raises the event too when the text differs, which makes three.
  StoreStatusText(bar, "MATRIX\nSolving");
  PumpFor(200);
  EXPECT_EQ(recorder.Count(EVENT_OBJECT_VALUECHANGE, bar, CHILDID_SELF), 3);
  // The bar goes with its host, so bar is now a stale handle. TearDown destroys the host once
  // more, and that call merely fails.
  DestroyWindow(host);
  SetStatusText(bar, "SHUT-DOWN\nShutting down...");
  PumpFor(200);
  EXPECT_EQ(recorder.Count(EVENT_OBJECT_VALUECHANGE, bar, CHILDID_SELF), 3);
}

}  // namespace
