/*
 * Prepares the program once per process, then gives each test a main window to drive by commands,
 * keys and menus. A test calls PrepareProgramWindow, creates its window, hands it to
 * ShowProgramWindow and ends with CloseProgramWindow. Input is sent synchronously and followed by
 * Settle, so its effects can be checked on return. Message boxes are answered by actions that must
 * be queued with OnNextDialog before the command that opens the box.
 */
#include "tests/support/program_window_fixture_win32.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "resources/shell_resources.h"
#include "shell/program_startup.h"
#include "shell/status_bar.h"
#include "shell/theme.h"

// One object for the whole process: the window classes are registered with it, so it must live as
// long as they do.
Theme& ProgramTheme() {
  static Theme theme = {};
  return theme;
}

namespace {

// Only the first call has an effect; a different mainProcedure passed later in the same process is
// ignored.
void PrepareProgram(WNDPROC mainProcedure) {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  EngineInit();
  SetCheckerPattern(kCheckerColourLight, kCheckerColourDark);
  LoadTheme(ProgramTheme(), kDesignDpi);
  RegisterProgramClasses(GetModuleHandleA(nullptr), mainProcedure, ProgramTheme());
}

// "orvelle-<name in lower case>-test-", the start of the program directory's name.
std::string TestDirPrefix(const char* programName) {
  std::string prefix = "orvelle-";
  for (const char* c = programName; *c; ++c) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    prefix += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
  }
  return prefix + "-test-";
}

// The commands that reach the main window while its accelerators are pressed in
// ExpectAccelerators, and the procedure that handles everything else.
std::vector<WPARAM> acceleratedCommands;
WNDPROC windowProcedure = nullptr;

// Stands in for the main window's procedure while accelerators are checked. Commands are noted and
// stop here; the rest goes on to the saved procedure, so the window keeps working.
LRESULT CALLBACK RecordCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    acceleratedCommands.push_back(wParam);
    return 0;
  }
  return CallWindowProcA(windowProcedure, window, message, wParam, lParam);
}

}  // namespace

void ProgramWindowTest::PrepareProgramWindow(const char* programName, WNDPROC mainProcedure,
                                             char* programDir, size_t size) {
  PrepareProgram(mainProcedure);
  emptyDir = MakeEmptyTestDir(TestDirPrefix(programName).c_str());
  // At most size - 1 bytes are written, and a path that fills them gets no terminator from
  // strncpy, so the last byte of programDir must already be zero.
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

// The queued actions go first, so none can act on a box during the teardown. RemoveDirectoryA
// removes only an empty directory, so a test must delete the files it made there.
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
  // Sending the message lets the program update the popup's items without showing the menu. The
  // menu bar is returned, not the popup.
  SendMessageA(main, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(menu, popup)),
               static_cast<LPARAM>(popup));
  return menu;
}

bool ProgramWindowTest::PressAcceleratorKey(HWND target, UINT key, bool control) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  // TranslateAcceleratorA takes the state of Ctrl from this thread's keyboard state, not from the
  // message. Only the Ctrl entry is changed, with 0x80 as the bit for a key held down, and it is
  // put back afterwards.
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

void ProgramWindowTest::ExpectAccelerators(HWND target,
                                           const std::vector<AcceleratorCase>& cases) {
  int accelerated = 0;
  // Cases with id 0 are keys that must not be accelerators, so they do not count towards the
  // table's size.
  for (const AcceleratorCase& key : cases) accelerated += key.id != 0;
  EXPECT_EQ(CopyAcceleratorTableA(accelerators, nullptr, 0), accelerated);
  // From here until the procedure is restored, commands are recorded instead of carried out, so no
  // box opens in this pass.
  windowProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordCommands)));
  for (const AcceleratorCase& key : cases) {
    acceleratedCommands.clear();
    const bool translated = PressAcceleratorKey(target, key.key, key.control);
    SCOPED_TRACE(testing::Message() << "key " << key.key << (key.control ? " with Ctrl" : ""));
    EXPECT_EQ(translated, key.id != 0);
    if (key.id == 0) {
      EXPECT_TRUE(acceleratedCommands.empty());
      continue;
    }
    EXPECT_EQ(acceleratedCommands.size(), 1u);
    // The expectation does not stop the test, so this skips the element access below when nothing
    // was recorded.
    if (acceleratedCommands.size() != 1) continue;
    EXPECT_EQ(LOWORD(acceleratedCommands[0]), key.id);
    EXPECT_EQ(HIWORD(acceleratedCommands[0]), 1);  // from an accelerator
  }
  // The real procedure must be back before the second pass, which needs the commands to open their
  // boxes.
  SetWindowLongPtrA(main, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProcedure));

  for (const AcceleratorCase& key : cases) {
    if (!key.boxCaption) continue;
    SCOPED_TRACE(testing::Message() << "box of key " << key.key
                                    << (key.control ? " with Ctrl" : ""));
    SeenBox seen;
    OnNextDialog(RecordAndPress(&seen, IDOK));
    EXPECT_TRUE(PressAcceleratorKey(target, key.key, key.control));
    EXPECT_EQ(seen.caption, key.boxCaption);
    EXPECT_EQ(seen.text, key.boxText);
    // Zero actions left shows that a box really appeared and used the queued one; the call also
    // forgets the handled boxes before the next key.
    EXPECT_EQ(CancelDialogActions(), 0);
  }
}

std::string ProgramWindowTest::DialogTitleAfter(int id) {
  std::string title;
  // The action runs inside Command, while the dialog's own message loop delivers the timer, so
  // title is set before it is returned.
  OnNextDialog([&](HWND box) {
    title = WindowText(box);
    PressDialogButton(box, IDOK);
  });
  Command(id);
  return title;
}

UINT ProgramWindowTest::MenuItemState(int popup, int id) {
  // Looking up by command through the menu bar also searches its popups. An item that does not
  // exist gives (UINT)-1, in which all state bits are set.
  return GetMenuState(OpenMenuPopup(popup), static_cast<UINT>(id), MF_BYCOMMAND);
}

std::string ProgramWindowTest::StatusText() { return WindowText(StatusBarOf(main)); }

void ProgramWindowTest::Repaint() {
  RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

void ExpectMenuLayout(HMENU menu, const std::vector<const char*>& popups,
                      const std::vector<int>& counts, const std::vector<MenuItemCase>& items) {
  // Stops here on a wrong count, as the loop relies on the positions existing. counts must have an
  // entry for each popup.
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
