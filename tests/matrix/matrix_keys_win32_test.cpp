// Matrix's main window from the keyboard alone, under Wine: no mouse message is sent. Keys go
// as the message loop delivers them, to the window with the keyboard, accelerators first.
// What assistive technology hears of the focus, and reads of the window, in this process.
#include <string>
#include <vector>

#include <windows.h>

#include "complex/complex_text.h"
#include "matrix/matrix_focus.h"
#include "resources/matrix_resources.h"
#include "shell/accessible.h"
#include "shell/theme.h"
#include "tests/matrix/matrix_fixture_win32.h"
#include "tests/support/accessible_test_support_win32.h"

namespace {

constexpr Colour kFocusBlack = 0x000000;
constexpr Colour kCoefficientNavy = 0x00007f;
constexpr Colour kNoColour = 0xFFFFFFFF;

class MatrixKeyboard : public MatrixWindowTest {
 protected:
  // A key going down in the window that has the keyboard (the main window when none of the
  // program's has it), through the accelerators, then translated and dispatched.
  void Press(UINT key, bool shift = false) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE saved = keys[VK_SHIFT];
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    HWND target = GetFocus();
    if (target != main && !IsChild(main, target)) target = main;
    MSG message = {target, WM_KEYDOWN, key, 1, GetTickCount(), {0, 0}};
    if (!TranslateAcceleratorA(main, accelerators, &message)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    keys[VK_SHIFT] = saved;
    SetKeyboardState(keys);
    Settle();
  }
  // The key going up again, in the window that has the keyboard.
  void Release(UINT key) {
    HWND target = GetFocus();
    if (target != main && !IsChild(main, target)) target = main;
    MSG message = {target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001), GetTickCount(), {0, 0}};
    DispatchMessageA(&message);
    Settle();
  }

  LayoutRect Cell(MatrixGrid grid, int row, int column) {
    return GridCellRect(Grid(grid), row, column);
  }
  // Exactly black pixels of the back buffer in a rectangle: the focus rectangle's colour,
  // which nothing else on the grids has (their texts are navy and maroon, the brackets darken
  // the paper only so far).
  int BlackIn(const LayoutRect& r) {
    return CountPixelsNear(&state.backBuffer, r.left, r.top, r.right, r.bottom, kFocusBlack, 0);
  }
  int BlackOnGrids() {
    return BlackIn(Grid(kCoefficientsGrid).rect) + BlackIn(Grid(kOutputsGrid).rect);
  }
  // The two rings drawn one pixel inside a cell.
  static int RingPixels(const LayoutRect& r) {
    const int w = r.right - r.left;
    const int h = r.bottom - r.top;
    return (w - 2) * (h - 2) - (w - 6) * (h - 6);
  }
  void ExpectFocusAt(MatrixGrid grid, int row, int column) {
    const LayoutRect r = Cell(grid, row, column);
    EXPECT_EQ(BlackIn(r), RingPixels(r)) << "cell " << row << "," << column;
    EXPECT_EQ(BlackOnGrids(), RingPixels(r));
    const int y = (r.top + r.bottom) / 2;
    // The cell's own edge is the grid's; the rectangle is the two pixels inside it.
    EXPECT_NE(CanvasPixel(&state.backBuffer, r.left, y) & 0xffffff, kFocusBlack);
    EXPECT_EQ(CanvasPixel(&state.backBuffer, r.left + 1, y) & 0xffffff, kFocusBlack);
    EXPECT_EQ(CanvasPixel(&state.backBuffer, r.left + 2, y) & 0xffffff, kFocusBlack);
    EXPECT_NE(CanvasPixel(&state.backBuffer, r.left + 3, y) & 0xffffff, kFocusBlack);
  }
};

// No focus at start-up, nothing drawn for it; the first Tab puts it on [A]'s first element;
// the arrows move it within [A] and stop at the edges; Tab goes on to [b], then to the Solve
// button, which takes the keyboard, and round to [A] again, where [A] kept its cell.
TEST_F(MatrixKeyboard, TabAndArrowsMoveAFocusRectangleRoundTheGrids) {
  const ClientPixels startup = CaptureClient(main);
  EXPECT_EQ(BlackOnGrids(), 0);
  Press(VK_DOWN);
  EXPECT_EQ(BlackOnGrids(), 0);

  Press(VK_TAB);
  ExpectFocusAt(kCoefficientsGrid, 0, 0);
  // It is on the screen too.
  const LayoutRect first = Cell(kCoefficientsGrid, 0, 0);
  const ClientPixels shown = CaptureClient(main);
  EXPECT_EQ(shown.At(first.left + 1, (first.top + first.bottom) / 2), 0u);
  EXPECT_NE(startup.At(first.left + 1, (first.top + first.bottom) / 2), 0u);

  Press(VK_UP);
  Press(VK_LEFT);
  ExpectFocusAt(kCoefficientsGrid, 0, 0);
  for (int k = 0; k < 4; ++k) Press(VK_RIGHT);
  ExpectFocusAt(kCoefficientsGrid, 0, 2);
  Press(VK_DOWN);
  Press(VK_LEFT);
  ExpectFocusAt(kCoefficientsGrid, 1, 1);

  Press(VK_TAB);
  ExpectFocusAt(kOutputsGrid, 0, 0);
  Press(VK_RIGHT);
  for (int k = 0; k < 5; ++k) Press(VK_DOWN);
  ExpectFocusAt(kOutputsGrid, 2, 0);

  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), state.solveButton);
  EXPECT_EQ(state.focus.place, kFocusSolve);
  EXPECT_EQ(BlackOnGrids(), 0);
  // Tab from the button itself goes round to [A], which kept its cell.
  Press(VK_TAB);
  EXPECT_EQ(GetFocus(), main);
  ExpectFocusAt(kCoefficientsGrid, 1, 1);

  // Shift+Tab goes the other way round.
  Press(VK_TAB, true);
  EXPECT_EQ(GetFocus(), state.solveButton);
  Press(VK_TAB, true);
  ExpectFocusAt(kOutputsGrid, 2, 0);
  Press(VK_TAB, true);
  ExpectFocusAt(kCoefficientsGrid, 1, 1);
}

// F2 and Space open the element in the same dialog as a click; OK takes the new value, which
// the grid then shows, and the solution disappears. Enter keeps its meaning: it solves.
TEST_F(MatrixKeyboard, F2AndSpaceEditTheFocusedElementAndEnterStillSolves) {
  Press(VK_TAB);
  Press(VK_RIGHT);
  const LayoutRect cell = Cell(kCoefficientsGrid, 0, 1);
  const int navyBefore = CountPixelsNear(&state.backBuffer, cell.left, cell.top, cell.right,
                                         cell.bottom, kCoefficientNavy, 40);
  InputAnswer seen;
  OnNextDialog(AnswerInput(&seen, "5-j2"));
  Press(VK_F2);
  EXPECT_EQ(seen.title, "Edit Matrix Element");
  EXPECT_EQ(seen.prompt, "Enter the new value for the entry. Complex number are allowed.");
  EXPECT_EQ(seen.shown, "0");
  EXPECT_EQ(Text(state.model.coefficients.elements[1]), "5-j2");
  EXPECT_EQ(state.model.solution.order, 0);
  // The grid shows the longer text (the cell may have widened with it), focus still on it.
  const LayoutRect wider = Cell(kCoefficientsGrid, 0, 1);
  EXPECT_GT(CountPixelsNear(&state.backBuffer, wider.left, wider.top, wider.right, wider.bottom,
                            kCoefficientNavy, 40),
            navyBefore + 10);
  ExpectFocusAt(kCoefficientsGrid, 0, 1);

  Press(VK_TAB);
  Press(VK_DOWN);
  OnNextDialog(AnswerInput(&seen, "7+j"));
  Press(VK_SPACE);
  EXPECT_EQ(seen.shown, "4");
  EXPECT_EQ(Text(state.model.outputs.elements[1]), "7+j");

  // Cancel changes nothing.
  OnNextDialog(AnswerInput(nullptr, nullptr));
  Press(VK_F2);
  EXPECT_EQ(Text(state.model.outputs.elements[1]), "7+j");

  Press(VK_RETURN);
  EXPECT_EQ(state.model.solution.order, 3);
  EXPECT_EQ(StatusText(), "MATRIX\nDone...");

  // On the Solve button, Space presses it.
  OnNextDialog(AnswerInput(nullptr, "1"));
  Press(VK_SPACE);
  EXPECT_EQ(state.model.solution.order, 0);
  Press(VK_TAB);
  ASSERT_EQ(GetFocus(), state.solveButton);
  Press(VK_SPACE);
  Release(VK_SPACE);
  EXPECT_EQ(state.model.solution.order, 3);
}

// The edit keys do nothing where there is no element: before the first Tab, on the Solve
// button, and while a solve runs (as a click then does nothing).
TEST_F(MatrixKeyboard, EditKeysAreRefusedWithoutAnElementAndDuringASolve) {
  OnNextDialog(AnswerInput(nullptr, nullptr));
  Press(VK_F2);
  Press(VK_SPACE);
  Press(VK_TAB);
  state.solve.running = true;
  Press(VK_F2);
  Press(VK_SPACE);
  state.solve.running = false;
  EXPECT_EQ(CancelDialogActions(), 1);
  EXPECT_EQ(state.model.solution.order, 3);
}

// A smaller order moves the focus onto the grid's last cell; the Solve button taking the
// keyboard by other means (a click) takes the focus off the grids.
TEST_F(MatrixKeyboard, TheFocusFollowsTheOrderAndTheSolveButton) {
  Press(VK_TAB);
  Press(VK_DOWN);
  Press(VK_DOWN);
  Press(VK_RIGHT);
  Press(VK_RIGHT);
  ExpectFocusAt(kCoefficientsGrid, 2, 2);
  OnNextDialog(AnswerInput(nullptr, "2"));
  Command(IDM_SET_ORDER);
  Repaint();
  ExpectFocusAt(kCoefficientsGrid, 1, 1);
  Press(VK_UP);
  ExpectFocusAt(kCoefficientsGrid, 0, 1);

  SetFocus(state.solveButton);
  Settle();
  EXPECT_EQ(state.focus.place, kFocusSolve);
  Repaint();
  EXPECT_EQ(BlackOnGrids(), 0);
  Press(VK_TAB);
  ExpectFocusAt(kCoefficientsGrid, 0, 1);
}

// Each move of the focus onto a cell raises a focus event on that cell's child, which the
// window's tree reads as focused, with the cell's name and full value; an edit raises a value
// change on it, a solve the changes of what it shows.
TEST_F(MatrixKeyboard, TheFocusIsToldToAssistiveTechnologyOnItsCell) {
  AccessibleEventRecorder recorder;
  ASSERT_TRUE(recorder.Hooked());
  struct Move {
    UINT key;
    LONG child;  // the cell's child id: [A]'s table is 1, its cells 2 to 10, [b]'s table 11
    const char* name;
    const char* value;
  };
  const Move moves[] = {
      {VK_TAB, 2, "A row 1, column 1", "3+j4"}, {VK_RIGHT, 3, "A row 1, column 2", "0"},
      {VK_DOWN, 6, "A row 2, column 2", "3+j4"}, {VK_TAB, 12, "b row 1, column 1", "2"},
      {VK_DOWN, 13, "b row 2, column 1", "4"},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.name);
    recorder.Clear();
    Press(move.key);
    EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_FOCUS, main, move.child));
    AccessibleTree tree = {};
    ASSERT_TRUE(ReadAccessibleTree(main, tree));
    EXPECT_EQ(tree.focus, move.child);
    const AccessibleElement* cell = AccessibleElementOf(tree, move.child);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->name, move.name);
    EXPECT_EQ(cell->value, move.value);
    EXPECT_NE(cell->state & kAccessibleFocused, 0u);
  }
  // An arrow against the edge moves nothing and tells nothing; on to Solve no cell is focused.
  recorder.Clear();
  Press(VK_RIGHT);
  PumpFor(100);
  EXPECT_EQ(recorder.Count(EVENT_OBJECT_FOCUS, main, 13), 0);
  // An edit tells the cell's new value; a cancelled one tells nothing.
  OnNextDialog(AnswerInput(nullptr, "8"));
  Press(VK_F2);
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_VALUECHANGE, main, 13));
  OnNextDialog(AnswerInput(nullptr, nullptr));
  Press(VK_SPACE);
  PumpFor(100);
  EXPECT_EQ(recorder.Count(EVENT_OBJECT_VALUECHANGE, main, 13), 1);
  // A solve tells det [A], which comes where the invitation was, and the solution's cells.
  Press(VK_RETURN);
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_NAMECHANGE, main, 15));
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_VALUECHANGE, main, 15));
  Press(VK_TAB);
  AccessibleTree tree = {};
  ASSERT_TRUE(ReadAccessibleTree(main, tree));
  EXPECT_EQ(tree.focus, 0);
}

// When children come or go the client object tells a reorder: an edit clearing the solution,
// a solve showing it, another order; an edit that leaves as many children tells none.
TEST_F(MatrixKeyboard, AReorderIsToldWhenTheChildrenComeOrGo) {
  AccessibleEventRecorder recorder;
  ASSERT_TRUE(recorder.Hooked());
  auto children = [&] {
    AccessibleTree tree = {};
    EXPECT_TRUE(ReadAccessibleTree(main, tree));
    return tree.children.size();
  };
  auto reorders = [&] { return recorder.Count(EVENT_OBJECT_REORDER, main, CHILDID_SELF); };
  ASSERT_EQ(children(), 19u);
  Press(VK_TAB);
  OnNextDialog(AnswerInput(nullptr, "5"));
  Press(VK_F2);
  ASSERT_EQ(children(), 15u);  // the solution cleared
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_REORDER, main, CHILDID_SELF));
  OnNextDialog(AnswerInput(nullptr, "6"));
  Press(VK_F2);
  EXPECT_TRUE(recorder.WaitFor(EVENT_OBJECT_VALUECHANGE, main, 2));
  PumpFor(100);
  EXPECT_EQ(reorders(), 1);
  Press(VK_RETURN);
  ASSERT_EQ(children(), 19u);
  EXPECT_TRUE(PumpUntil([&] { return reorders() == 2; }, 2000));
  OnNextDialog(AnswerInput(nullptr, "2"));
  Command(IDM_SET_ORDER);
  EXPECT_EQ(children(), 1u + 4 + 1 + 2 + 1);  // [A], its cells, [b], its cells, the invitation
  EXPECT_TRUE(PumpUntil([&] { return reorders() == 3; }, 2000));
  PumpFor(100);
  EXPECT_EQ(reorders(), 3);
}

// The window's tree as laid out: the tables and cells at the painted cells, det [A] and the
// solution after the start-up solve, the invitation once the solution is gone.
TEST_F(MatrixKeyboard, TheTreeHoldsTheGridsWhereTheyArePainted) {
  AccessibleTree tree = {};
  ASSERT_TRUE(ReadAccessibleTree(main, tree));
  ASSERT_EQ(tree.children.size(), 19u);
  EXPECT_EQ(tree.self.name, "Orvelle Math 1.41 | Matrix");
  const AccessibleElement& a33 = tree.children[9];
  EXPECT_EQ(a33.name, "A row 3, column 3");
  const LayoutRect r = Cell(kCoefficientsGrid, 2, 2);
  EXPECT_EQ(a33.location.left, r.left);
  EXPECT_EQ(a33.location.bottom, r.bottom);
  const AccessibleElement& det = tree.children[14];
  EXPECT_EQ(det.name, "det [A]");
  EXPECT_EQ(det.value, "-117+j44");
  EXPECT_GT(det.location.right - det.location.left, 60);
  EXPECT_EQ(tree.children[17].name, "x row 2, column 1");
  EXPECT_EQ(tree.children[17].value, "0.48-j0.64");

  OnNextDialog(AnswerInput(nullptr, "1.234567891"));
  Press(VK_TAB);
  Press(VK_F2);
  tree = {};
  ASSERT_TRUE(ReadAccessibleTree(main, tree));
  ASSERT_EQ(tree.children.size(), 15u);
  EXPECT_EQ(tree.children[1].value, "1.23457");
  EXPECT_EQ(tree.children[14].name, "Click the SOLVE button to evaluate [X]");
}

// The back buffer's pixels under the window's client area, row by row (the buffer may be
// larger; what lies beyond the client is never shown).
std::vector<Colour> ClientBackBuffer(HWND window, Canvas* buffer) {
  std::vector<Colour> pixels;
  RECT client = {};
  GetClientRect(window, &client);
  if (client.right > buffer->width || client.bottom > buffer->height) return pixels;
  if (!CanvasLock(buffer, 0)) return pixels;
  for (int32_t y = 0; y < client.bottom; ++y) {
    const Colour* row = buffer->pixels + static_cast<size_t>(y) * buffer->stride;
    pixels.insert(pixels.end(), row, row + client.right);
  }
  CanvasUnlock(buffer);
  return pixels;
}

Colour SystemColour(int index) {
  const COLORREF c = GetSysColor(index);
  return (Colour{GetRValue(c)} << 16) | (Colour{GetGValue(c)} << 8) | GetBValue(c);
}

// Under a high-contrast theme the cells' texts, the "=", det [A], "Answer [x] =" and the
// invitation are drawn in the system's text colour over opaque boxes of its window colour, and
// the focus rectangle in the text colour; none of the designed colours is left under them.
// Without it the back buffer is as it was, and a change of the system's settings reads the
// theme's contrast again.
TEST_F(MatrixKeyboard, HighContrastDrawsTextsInTheSystemColours) {
  Press(VK_TAB);
  Repaint();
  const std::vector<Colour> before = ClientBackBuffer(main, &state.backBuffer);
  ASSERT_FALSE(before.empty());
  ProgramTheme().highContrast = true;
  Repaint();
  ProgramTheme().highContrast = false;
  AccessibleTree tree = {};
  ASSERT_TRUE(ReadAccessibleTree(main, tree));
  const Colour text = SystemColour(COLOR_WINDOWTEXT);
  const Colour window = SystemColour(COLOR_WINDOW);
  const MatrixLayout& layout = state.layout;
  auto childBox = [&](LONG id) {
    const AccessibleElement* element = AccessibleElementOf(tree, id);
    return element ? LayoutRect{element->location.left, element->location.top,
                                element->location.right, element->location.bottom}
                   : LayoutRect{};
  };
  const LayoutRect& equals = layout.equalsBox;
  struct Box {
    const char* what;
    LayoutRect r;
    Colour designed;
    int minimumWindow;  // of the window colour's pixels, at least
  } boxes[] = {
      {"A row 1, column 1", childBox(2), 0x00007f, 20},
      {"b row 2, column 1", childBox(13), 0x7f0000, 20},
      {"the unknowns", Grid(kUnknownsGrid).rect, kNoColour, 60},  // their grey is the paper's
      {"the solution", Grid(kSolutionGrid).rect, 0xcf0000, 60},
      {"det [A]", childBox(15), 0x007f00, 300},
      {"Answer [x] =", {layout.answer.x, layout.answer.y, layout.answer.x + 60,
                        layout.answer.y + 12}, 0xff8000, 200},
      {"=", {equals.left - 4, equals.top, equals.right + 4, equals.bottom}, kNoColour, 10},
  };
  Canvas* buffer = &state.backBuffer;
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.what);
    ASSERT_GT(b.r.right, b.r.left);
    if (b.designed != kNoColour) {
      EXPECT_EQ(CountPixelsNear(buffer, b.r.left, b.r.top, b.r.right, b.r.bottom, b.designed, 16),
                0);
    }
    EXPECT_GT(CountPixelsNear(buffer, b.r.left, b.r.top, b.r.right, b.r.bottom, text, 16), 4);
    EXPECT_GE(CountPixelsNear(buffer, b.r.left, b.r.top, b.r.right, b.r.bottom, window, 0),
              b.minimumWindow);
  }
  // The focus rectangle, in the text colour (black under Wine, as it is designed).
  const LayoutRect focused = Cell(kCoefficientsGrid, 0, 0);
  EXPECT_EQ(CanvasPixel(buffer, focused.left + 1, (focused.top + focused.bottom) / 2) & 0xffffff,
            text);

  // Off again: every pixel as before.
  Repaint();

  EXPECT_TRUE(ClientBackBuffer(main, buffer) == before);

  // The invitation, once the solution is gone.
  OnNextDialog(AnswerInput(nullptr, "7"));
  Press(VK_F2);
  ASSERT_FALSE(state.layout.solutionShown);
  ProgramTheme().highContrast = true;
  Repaint();
  ProgramTheme().highContrast = false;
  tree = {};
  ASSERT_TRUE(ReadAccessibleTree(main, tree));
  const LayoutRect invitation = childBox(15);
  ASSERT_GT(invitation.right, invitation.left);
  EXPECT_EQ(CountPixelsNear(buffer, invitation.left, invitation.top, invitation.right,
                            invitation.bottom, 0x00cf00, 16),
            0);
  EXPECT_GT(CountPixelsNear(buffer, invitation.left, invitation.top, invitation.right,
                            invitation.bottom, text, 16), 4);
  EXPECT_GT(CountPixelsNear(buffer, invitation.left, invitation.top, invitation.right,
                            invitation.bottom, window, 0), 300);

  // A change of the system's settings reads the contrast again (none under Wine) and repaints.
  ProgramTheme().highContrast = !SystemHighContrast();
  SendMessageA(main, WM_SETTINGCHANGE, SPI_SETHIGHCONTRAST, 0);
  EXPECT_EQ(ProgramTheme().highContrast, SystemHighContrast());
  ProgramTheme().highContrast = false;
}

}  // namespace
