/*
 * Runs the real Calculator window inside the test process and lets tests type, press accelerator
 * keys, read the menu and check the layout. SetUp creates the window on the fixture's own state
 * record, and the helpers then find the child windows through that record, so they work only after
 * it.
 */
#include "tests/calculator/calculator_fixture_win32.h"

#include "calculator/calculator_layout.h"

namespace {

// The popup the menu tests open: the program brings every item up to date whichever opens.
constexpr int kFileMenu = 0;

RECT ChildRect(HWND parent, HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  // Two points convert both corners: with the parent's client area at screen (100, 50), a child at
  // (110, 90) gets left 10, top 40.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace

void CalculatorWindowTest::SetUp() {
  PrepareProgramWindow("Calculator", CalculatorWindowProc, state.programDir,
                       sizeof state.programDir);
  // Set before creation, which receives the state.
  state.calculator = &calculator;
  ShowProgramWindow(CreateCalculatorWindows(GetModuleHandleA(nullptr), ProgramTheme(), &state));
}

void CalculatorWindowTest::TearDown() { CloseProgramWindow(); }

void CalculatorWindowTest::SetInput(const char* text) {
  SetWindowTextA(state.inputEdit, text);
  Settle();
}

bool CalculatorWindowTest::PressAcceleratedKey(UINT key, bool control) {
  return PressAcceleratorKey(state.inputEdit, key, control);
}

std::string CalculatorWindowTest::MenuText(int id) {
  HMENU menu = OpenMenuPopup(kFileMenu);
  // Starts empty, so an id the menu lacks yields an empty string.
  char text[256] = "";
  GetMenuStringA(menu, static_cast<UINT>(id), text, sizeof text, MF_BYCOMMAND);
  return text;
}

UINT CalculatorWindowTest::MenuState(int id) { return MenuItemState(kFileMenu, id); }

void CalculatorWindowTest::ExpectChildrenLaidOutAt(int32_t dpi) {
  RECT client;
  GetClientRect(main, &client);
  // A client rectangle starts at 0, 0, so right and bottom are its size.
  const CalculatorLayout layout = LayOutCalculator(client.right, client.bottom, dpi);
  EXPECT_EQ(state.layout.dpi, dpi);
  EXPECT_EQ(state.panelTop, layout.panelTop);
  const struct {
    HWND child;
    ChildPlacement want;
  } children[] = {{state.statusBar, layout.statusBar},
                  {state.inputEdit, layout.inputEdit},
                  {state.solveButton, layout.solveButton}};
  for (const auto& c : children) {
    const RECT rect = ChildRect(main, c.child);
    EXPECT_EQ(rect.left, c.want.x);
    EXPECT_EQ(rect.top, c.want.y);
    EXPECT_EQ(rect.right - rect.left, c.want.width);
    EXPECT_EQ(rect.bottom - rect.top, c.want.height);
    EXPECT_TRUE(IsWindowVisible(c.child));
    // Also fails when the layout itself puts a child outside the client area.
    EXPECT_GE(rect.left, 0);
    EXPECT_LE(rect.right, client.right);
    EXPECT_LE(rect.bottom, client.bottom);
  }
}
