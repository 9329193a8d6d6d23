// The in-process Calculator window of the GUI tests: engine, theme and classes prepared as
// the program's start-up does, then the real main window with its children, a state record of
// the test's own and an empty program directory.
#pragma once

#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "calculator/calculator_window.h"
#include "tests/support/win32_test_support.h"

class CalculatorWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the input line as typing would (the edit box reports the change).
  void SetInput(const char* text);
  // Handles the waiting messages (the posted Solve request among them).
  void Settle();
  // Runs a key through the accelerator table as the program's message loop does; true when
  // it was translated into a command.
  bool PressAcceleratedKey(UINT key, bool control);
  // A menu command as a click on the item sends it.
  void Command(int id);
  // What the menu shows after the popup initialisation.
  std::string MenuText(int id);
  UINT MenuState(int id);
  std::string StatusText();
  // Paints the whole client area now.
  void Repaint();

  CalculatorWindow state = {};
  HWND main = nullptr;
  HACCEL accelerators = nullptr;
  std::string emptyDir;
};

// The status text that start-up or the last command left.
std::string CurrentStatusText();
