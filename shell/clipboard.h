// Plain ANSI text on the clipboard.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

// Empties the clipboard (opened for owner) and hands it text as CF_TEXT, in a movable block of
// blockSize bytes (at least the text and its terminator). When the block cannot be allocated
// or locked, the clipboard is only closed. False when nothing was copied.
bool CopyTextToClipboard(HWND owner, const char* text, size_t blockSize);

// Reads the clipboard's plain text (CF_TEXT), opened for owner, into text: at most limit
// characters, so that a caller with a size limit of its own sees that the text is longer. False,
// with text empty, when the clipboard cannot be opened or holds no text.
bool ReadClipboardText(HWND owner, size_t limit, std::string& text);
