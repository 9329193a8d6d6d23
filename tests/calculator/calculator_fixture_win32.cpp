#include "tests/calculator/calculator_fixture_win32.h"

#include <cstring>

#include "calc/calculator_state.h"
#include "resources/calculator_resources.h"
#include "shell/program_startup.h"
#include "shell/shell_program.h"
#include "shell/status_bar.h"
#include "shell/theme.h"

namespace {

void PrepareProgram() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  EngineInit();
  SetCheckerPattern(CHECKER_COLOUR_LIGHT, CHECKER_COLOUR_DARK);
  LoadTheme();
  RegisterProgramClasses(GetModuleHandleA(nullptr), CalculatorWindowProc);
  shellProgram.programName = "Calculator";
}

}  // namespace

std::string CurrentStatusText() { return WindowText(statusBar.window); }

void CalculatorWindowTest::SetUp() {
  PrepareProgram();
  ResetCalculatorState(calculatorState);
  std::memset(&statusBar, 0, sizeof statusBar);
  emptyDir = MakeEmptyTestDir("orvelle-calculator-test-");
  std::strncpy(state.programDir, emptyDir.c_str(), sizeof state.programDir - 1);
  main = CreateCalculatorWindows(GetModuleHandleA(nullptr), &state);
  ASSERT_NE(main, nullptr);
  shellProgram.mainWindow = main;
  ShowWindow(main, SW_SHOWNORMAL);
  accelerators = LoadAcceleratorsA(GetModuleHandleA(nullptr),
                                   MAKEINTRESOURCEA(IDA_PROGRAM_ACCELERATORS));
  Settle();
}

void CalculatorWindowTest::TearDown() {
  CancelDialogActions();
  if (IsWindow(main)) DestroyWindow(main);
  shellProgram.mainWindow = nullptr;
  PumpUntilIdle();
  RemoveDirectoryA(emptyDir.c_str());
}

void CalculatorWindowTest::SetInput(const char* text) {
  SetWindowTextA(state.inputEdit, text);
  Settle();
}

void CalculatorWindowTest::Settle() {
  PumpUntilIdle();
  UpdateWindow(main);
}

bool CalculatorWindowTest::PressAcceleratedKey(UINT key, bool control) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  BYTE saved = keys[VK_CONTROL];
  keys[VK_CONTROL] = control ? 0x80 : 0;
  SetKeyboardState(keys);
  MSG message = {state.inputEdit, WM_KEYDOWN, key, 1, 0, {0, 0}};
  bool translated = TranslateAcceleratorA(main, accelerators, &message) != 0;
  keys[VK_CONTROL] = saved;
  SetKeyboardState(keys);
  Settle();
  return translated;
}

void CalculatorWindowTest::Command(int id) {
  SendMessageA(main, WM_COMMAND, static_cast<WPARAM>(id), 0);
  Settle();
}

std::string CalculatorWindowTest::MenuText(int id) {
  HMENU menu = GetMenu(main);
  SendMessageA(main, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(menu, 0)), 0);
  char text[256] = "";
  GetMenuStringA(menu, static_cast<UINT>(id), text, sizeof text, MF_BYCOMMAND);
  return text;
}

UINT CalculatorWindowTest::MenuState(int id) {
  HMENU menu = GetMenu(main);
  SendMessageA(main, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSubMenu(menu, 0)), 0);
  return GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND);
}

std::string CalculatorWindowTest::StatusText() { return CurrentStatusText(); }

void CalculatorWindowTest::Repaint() {
  RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}
