// The start-up and shut-down that Calculator and Matrix share: engine, theme, window classes,
// the program's windows, the start-up pump, the accelerators, the guarded message loop, and
// the release of everything in reverse order.
#pragma once

#include <windows.h>

#include "engine/engine_core.h"
#include "shell/theme.h"

constexpr Colour kCheckerColourLight = 0xebebf5;
constexpr Colour kCheckerColourDark = 0x9391bf;
constexpr int kStartupPumpLimit = 100;  // milliseconds

// What differs between the programs. The hooks receive context.
struct ProgramStartup {
  WNDPROC mainProcedure;  // the procedure of the "PellixGlass_Main" class
  char* programDir;       // receives the executable's directory (PROGRAM_PATH_SIZE bytes)
  // Optional: runs once the engine is ready, before the theme is loaded; false ends start-up.
  bool (*prepare)(void* context);
  // Creates the main window and its children, drawn with theme, and posts the start-up Solve
  // request; returns the main window, or null when it could not be created.
  HWND (*createWindows)(HINSTANCE instance, Theme& theme, void* context);
  // Optional: runs after the theme has been freed, before the engine shuts down (also after
  // a failed start-up).
  void (*shutDown)(void* context);
  void* context;
  // How to show the main window: WinMain's show command (a shortcut set to "Maximised" gives
  // SW_SHOWMAXIMIZED, SW_SHOWDEFAULT takes the starting program's STARTUPINFO). SW_HIDE (0,
  // also when left unset) shows it normally: a main window nobody sees could not be closed.
  int showCommand;
};

// Registers "PellixGlass_Main" (own device context, icon 110, arrow cursor, the theme's
// window brush, menu 109), "PellixGlass_StatusBar" and "PellixGlass_Bubble".
bool RegisterProgramClasses(HINSTANCE instance, WNDPROC mainProcedure, const Theme& theme);

// The whole run of a program: start-up, message loop, shut-down. The theme is loaded at the
// DPI of the monitor the main window opens on (the one under the pointer), and createWindows
// receives it so. Any start-up failure ends it before a window is shown. Returns 0, the
// program's exit code, in every case.
int RunProgram(HINSTANCE instance, const ProgramStartup& startup);
