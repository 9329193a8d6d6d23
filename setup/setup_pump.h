// Setup's message pump, status text, message boxes and the end of its windows.
#pragma once

#include <windows.h>

#include <string>

#include "setup/setup_context.h"

// Translates and dispatches every waiting message; with pause, sleeps 100 ms and does so once
// more. A quit message is posted back and ends the pump with false at once; else true.
bool PumpSetupMessages(bool pause);

// Shows text (Windows-1252, or UTF-16) in the Please-Wait window of context while there is
// one; nowhere otherwise.
void ShowSetupStatus(SetupContext& context, const char* text);
void ShowSetupStatus(SetupContext& context, const std::wstring& text);

// A message box over owner with text (UTF-16: it may name a path) and one of Setup's captions
// (Windows-1252); the button pressed.
int ShowSetupBox(HWND owner, const std::wstring& text, const char* caption, UINT style);

// Destroys window when it still is one, and forgets it.
void DestroySetupWindow(HWND& window);

// The end of Setup's windows: the Please-Wait window, then the background window, each
// destroyed when there and forgotten in context.
void DestroySetupWindows(SetupContext& context);
