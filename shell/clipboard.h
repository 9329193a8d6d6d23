// Plain ANSI text on the clipboard.
#pragma once

#include <windows.h>

#include <cstddef>

// Empties the clipboard (opened for owner) and hands it text as CF_TEXT, in a movable block of
// blockSize bytes (at least the text and its terminator). When the block cannot be allocated
// or locked, the clipboard is only closed. False when nothing was copied.
bool CopyTextToClipboard(HWND owner, const char* text, size_t blockSize);
