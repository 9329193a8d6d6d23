#include "tests/support/program_window_fixture_win32.h"

#include <cctype>
#include <cstring>

#include "resources/shell_resources.h"
#include "shell/program_startup.h"
#include "shell/status_bar.h"
#include "shell/theme.h"

Theme& ProgramTheme() {
  static Theme theme = {};
  return theme;
}

namespace {

void PrepareProgram(WNDPROC mainProcedure) {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  EngineInit();
  SetCheckerPattern(kCheckerColourLight, kCheckerColourDark);
  LoadTheme(ProgramTheme());
  RegisterProgramClasses(GetModuleHandleA(nullptr), mainProcedure, ProgramTheme());
}

// "orvelle-<name in lower case>-test-", the start of the program directory's name.
std::string TestDirPrefix(const char* programName) {
  std::string prefix = "orvelle-";
  for (const char* c = programName; *c; ++c) {
    prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  return prefix + "-test-";
}

}  // namespace

void ProgramWindowTest::PrepareProgramWindow(const char* programName, WNDPROC mainProcedure,
                                             char* programDir, size_t size) {
  PrepareProgram(mainProcedure);
  emptyDir = MakeEmptyTestDir(TestDirPrefix(programName).c_str());
  std::strncpy(programDir, emptyDir.c_str(), size - 1);
}

void ProgramWindowTest::ShowProgramWindow(HWND window) {
  main = window;
  ASSERT_NE(main, nullptr);
  ShowWindow(main, SW_SHOWNORMAL);
  accelerators =
      LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDA_PROGRAM_ACCELERATORS));
  Settle();
}

void ProgramWindowTest::CloseProgramWindow() {
  CancelDialogActions();
  if (IsWindow(main)) DestroyWindow(main);
  PumpUntilIdle();
  RemoveDirectoryA(emptyDir.c_str());
}

void ProgramWindowTest::Settle() {
  PumpUntilIdle();
  UpdateWindow(main);
}

void ProgramWindowTest::Command(int id) {
  SendMessageA(main, WM_COMMAND, static_cast<WPARAM>(id), 0);
  Settle();
}

HMENU ProgramWindowTest::OpenMenuPopup(int popup) {
  HMENU menu = GetMenu(main);
  SendMessageA(main, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(menu, popup)),
               static_cast<LPARAM>(popup));
  return menu;
}

bool ProgramWindowTest::PressAcceleratorKey(HWND target, UINT key, bool control) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  BYTE saved = keys[VK_CONTROL];
  keys[VK_CONTROL] = control ? 0x80 : 0;
  SetKeyboardState(keys);
  MSG message = {target, WM_KEYDOWN, key, 1, 0, {0, 0}};
  bool translated = TranslateAcceleratorA(main, accelerators, &message) != 0;
  keys[VK_CONTROL] = saved;
  SetKeyboardState(keys);
  Settle();
  return translated;
}

UINT ProgramWindowTest::MenuItemState(int popup, int id) {
  return GetMenuState(OpenMenuPopup(popup), static_cast<UINT>(id), MF_BYCOMMAND);
}

std::string ProgramWindowTest::StatusText() { return WindowText(StatusBarOf(main)); }

void ProgramWindowTest::Repaint() {
  RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void ExpectMenuLayout(HMENU menu, const std::vector<const char*>& popups,
                      const std::vector<int>& counts, const std::vector<MenuItemCase>& items) {
  ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(popups.size()));
  for (size_t i = 0; i < popups.size(); ++i) {
    char text[64] = "";
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, popups[i]);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, static_cast<int>(i))), counts[i]) << popups[i];
  }
  for (const MenuItemCase& item : items) {
    HMENU popup = GetSubMenu(menu, item.popup);
    char text[64] = "";
    GetMenuStringA(popup, static_cast<UINT>(item.position), text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ(static_cast<int>(GetMenuItemID(popup, item.position)), item.id) << item.text;
    EXPECT_STREQ(text, item.text);
  }
}
