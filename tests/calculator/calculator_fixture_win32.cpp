/*
 * Gives each test a real Calculator window on a state of its own and drives it through the shared
 * window fixture. SetUp prepares the program directory before it creates the window, and the menu
 * queries open a popup first, so they read current texts.
 */
#include "tests/calculator/calculator_fixture_win32.h"

namespace {

// The popup the menu tests open: the program brings every item up to date whichever opens.
constexpr int kFileMenu = 0;

}  // namespace

void CalculatorWindowTest::SetUp() {
  PrepareProgramWindow("Calculator", CalculatorWindowProc, state.programDir,
                       sizeof state.programDir);
  // The window works on this record, so the engine pointer must be set before creation.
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
  char text[256] = "";
  GetMenuStringA(menu, static_cast<UINT>(id), text, sizeof text, MF_BYCOMMAND);
  return text;
}

UINT CalculatorWindowTest::MenuState(int id) { return MenuItemState(kFileMenu, id); }
