// The in-process Calculator window of the GUI tests: engine, theme and classes prepared as
// the program's start-up does, then the real main window with its children, a state record of
// the test's own and an empty program directory.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "calculator/calculator_window.h"
#include "tests/support/program_window_fixture_win32.h"

class CalculatorWindowTest : public ProgramWindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the input line as typing would (the edit box reports the change).
  void SetInput(const char* text);
  // Runs a key through the accelerator table as the program's message loop does; true when
  // it was translated into a command.
  bool PressAcceleratedKey(UINT key, bool control);
  // What the menu shows after the popup initialisation.
  std::string MenuText(int id);
  UINT MenuState(int id);
  // Expects the status bar, the edit box and the Solve button visible where the layout at dpi
  // puts them for the client area as it is now, inside it.
  void ExpectChildrenLaidOutAt(int32_t dpi);

  CalculatorState calculator = kCalculatorStartUp;  // the window's own, as the program's
  CalculatorWindow state = {};
};
