// The part of the in-process main-window fixtures that Calculator's and Matrix's GUI tests
// share: the program prepared once per process as its start-up does (engine, checker pattern,
// theme, window classes, program name), an empty program directory, the real main window
// shown with the program's accelerators, and the handling that drives it.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shell/theme.h"
#include "tests/support/win32_test_support.h"

// One key of a program's accelerator table: pressed with Ctrl held or not, the command the
// table turns it into (0: the key is no accelerator) and, for a command that answers with a
// message box while the program directory is empty, the box's caption and text.
struct AcceleratorCase {
  UINT key;
  bool control;
  int id;
  const char* boxCaption = nullptr;
  const char* boxText = nullptr;
};

// The theme the program windows of the tests are drawn with, loaded once per process.
Theme& ProgramTheme();

class ProgramWindowTest : public testing::Test {
 protected:
  // SetUp before the program's windows are created: prepares the program (once per process)
  // with its name and main window procedure and makes the empty program directory, whose path
  // goes into programDir (size bytes). The window's state record, the status bar's among its
  // records, is the test's own.
  void PrepareProgramWindow(const char* programName, WNDPROC mainProcedure, char* programDir,
                            size_t size);
  // SetUp once the windows are created: window must exist; it becomes the program's main
  // window, is shown, the accelerators are loaded and the waiting messages handled.
  void ShowProgramWindow(HWND window);
  // TearDown: drops the dialog actions no box used, destroys the main window, handles what
  // is left and removes the program directory.
  void CloseProgramWindow();

  // Handles the waiting messages (a posted Solve request among them) and paints.
  void Settle();
  // A menu command as a click on the item sends it.
  void Command(int id);
  // A key pressed in target (with Ctrl held when control), through the accelerator table;
  // whether the table turned it into a command. The command is handled before this returns.
  bool PressAcceleratorKey(HWND target, UINT key, bool control);
  // Expects the accelerator table to hold as many accelerators as cases name. Each key, pressed
  // in target while the main window records its commands and carries none out, sends its
  // command once, marked as from an accelerator, or nothing at all for a case without one;
  // then each key with a box, pressed for real, shows that box, which OK closes.
  void ExpectAccelerators(HWND target, const std::vector<AcceleratorCase>& cases);
  // Runs command id, which opens a dialog; the dialog's title, once OK has closed it.
  std::string DialogTitleAfter(int id);
  // Initialises popup (its position in the menu bar) as opening it does; the menu bar.
  HMENU OpenMenuPopup(int popup);
  // The state of menu item id once popup has been opened.
  UINT MenuItemState(int popup, int id);
  std::string StatusText();
  // Paints the whole client area now.
  void Repaint();

  HWND main = nullptr;
  HACCEL accelerators = nullptr;
  std::string emptyDir;
};

// One item of a program's menu: its popup and position in it, its identifier (0 for a
// separator) and its text.
struct MenuItemCase {
  int popup;
  int position;
  int id;
  const char* text;
};

// Expects the menu bar to hold exactly the popups titled so, with counts[k] items in popup k,
// and each of items at its place with its identifier and text.
void ExpectMenuLayout(HMENU menu, const std::vector<const char*>& popups,
                      const std::vector<int>& counts, const std::vector<MenuItemCase>& items);
