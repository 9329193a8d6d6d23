// Shared set-up of the shell's GUI tests: engine, theme and the shell's window classes, once
// per process, as the programs' start-up prepares them.
#pragma once

#include <windows.h>

#include "shell/theme.h"

void PrepareShell();

// The theme PrepareShell loaded, the tests' own.
Theme& ShellTheme();

// Measures text with a font as the shell does (DrawText, DT_CALCRECT | DT_SINGLELINE).
SIZE MeasureText(HFONT font, const char* text);
