// Shared set-up of the shell's GUI tests: engine, theme and the shell's window classes, once
// per process, as the programs' start-up prepares them.
#pragma once

#include <windows.h>

#include <cstdint>

#include "shell/theme.h"

void PrepareShell();

// The theme PrepareShell loaded, the tests' own.
Theme& ShellTheme();

// A theme of a test's own at a DPI (LoadTheme), freed with its canvases at the end of its
// scope: the shell's windows drawn at another DPI than the shared theme's 96.
struct ThemeAtDpi {
  Theme theme = {};
  explicit ThemeAtDpi(int32_t dpi);
  ~ThemeAtDpi();
  ThemeAtDpi(const ThemeAtDpi&) = delete;
  ThemeAtDpi& operator=(const ThemeAtDpi&) = delete;
};

// Measures text with a font as the shell does (DrawText, DT_CALCRECT | DT_SINGLELINE).
SIZE MeasureText(HFONT font, const char* text);
