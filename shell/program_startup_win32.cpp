#include "shell/program_startup.h"

#include "engine/engine.h"
#include "resources/shell_resources.h"
#include "shell/bubble.h"
#include "shell/main_window.h"
#include "shell/message_pump.h"
#include "shell/program_dir.h"
#include "shell/status_bar.h"
#include "shell/theme.h"
#include "shell/window_placement.h"
#include "shell/window_support.h"

namespace {

bool RegisterMainClass(HINSTANCE instance, WNDPROC procedure, const Theme& theme) {
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_OWNDC;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROGRAM));
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // the arrow
  windowClass.hbrBackground = theme.windowBrush;
  windowClass.lpszMenuName = MAKEINTRESOURCEA(IDR_PROGRAM_MENU);
  windowClass.lpszClassName = kMainWindowClass;
  return RegisterClassExA(&windowClass) != 0;
}

bool FindProgramDir(char* programDir) {
  // Cut as UTF-16, then handed to the programs' code page text: a cut in the code page's bytes
  // could fall inside a double-byte character.
  wchar_t path[kProgramPathSize];
  DWORD length = GetModuleFileNameW(nullptr, path, kProgramPathSize);
  std::wstring dir;
  if (length == 0 || length >= kProgramPathSize || !ProgramDirFromPath(path, dir)) return false;
  BOOL lossy = FALSE;
  int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, dir.c_str(), -1, programDir,
                                  kProgramPathSize, nullptr, &lossy);
  if (bytes <= 0 || lossy) {
    programDir[0] = '\0';
    return false;
  }
  return true;
}

// Creates, centres and shows the windows (as the start-up asks); the main window, or null.
HWND OpenWindows(HINSTANCE instance, const ProgramStartup& startup, Theme& theme) {
  if (!RegisterProgramClasses(instance, startup.mainProcedure, theme)) return nullptr;
  HWND main = startup.createWindows(instance, theme, startup.context);
  if (!main) return nullptr;
  CenterWindowOver(main, nullptr);  // also where it is restored to when shown maximised
  ShowWindow(main, startup.showCommand == SW_HIDE ? SW_SHOWNORMAL : startup.showCommand);
  return IsWindow(main) ? main : nullptr;
}

WPARAM RunWindows(HINSTANCE instance, HWND main, HWND bar) {
  SetStatusText(bar, "START-UP\nStarting...");
  // Gives messages already queued, such as the start-up Solve request, about 100 ms before the
  // main loop; input is kept.
  PumpMessages(main, kStartupPumpLimit, false);
  HACCEL accelerators = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(IDA_PROGRAM_ACCELERATORS));
  SetStatusText(bar, "START-UP\nAll Systems GO!!");
  return RunMessageLoop(main, accelerators);
}

}  // namespace

bool RegisterProgramClasses(HINSTANCE instance, WNDPROC mainProcedure, const Theme& theme) {
  return RegisterMainClass(instance, mainProcedure, theme) && RegisterStatusBarClass(instance) &&
         RegisterBubbleClass(instance);
}

int RunProgram(HINSTANCE instance, const ProgramStartup& startup) {
  if (!FindProgramDir(startup.programDir)) return 0;
  // The accessible objects are handed to other processes through the component object system.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  EngineInit();
  SetCheckerPattern(kCheckerColourLight, kCheckerColourDark);
  bool prepared = !startup.prepare || startup.prepare(startup.context);
  Theme theme = {};  // the run's one theme; the windows keep a pointer to it
  // At the DPI of the monitor the main window opens on (CenterWindowOver finds the same one).
  if (prepared && LoadTheme(theme, MonitorDpi(StartingMonitor()))) {
    HWND main = OpenWindows(instance, startup, theme);
    if (main) {
      const HWND bar = StatusBarOf(main);  // kept: the main window is gone at the end
      RunWindows(instance, main, bar);
      SetStatusText(bar, "SHUT-DOWN\nShutting down...");
    }
  }
  FreeTheme(theme);
  if (startup.shutDown) startup.shutDown(startup.context);
  EngineShutdown(0);
  if (SUCCEEDED(com)) CoUninitialize();
  return 0;
}
