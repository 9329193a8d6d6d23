/*
 * Each function closes the clipboard at a single point near its end, so once OpenClipboard has
 * succeeded no path returns with it still open.
 */
#include "shell/clipboard.h"

#include <cstring>

bool CopyTextToClipboard(HWND owner, const char* text, size_t blockSize) {
  size_t length = std::strlen(text);
  if (blockSize < length + 1) blockSize = length + 1;
  if (!OpenClipboard(owner)) return false;
  EmptyClipboard();
  bool copied = false;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, blockSize);
  if (block) {
    char* memory = static_cast<char*>(GlobalLock(block));
    if (memory) {
      std::memcpy(memory, text, length + 1);
      GlobalUnlock(block);
      copied = SetClipboardData(CF_TEXT, block) != nullptr;
    }
    // A successful SetClipboardData hands the block to the system; it is still ours to free only
    // when the lock or the handover failed.
    if (!copied) GlobalFree(block);
  }
  CloseClipboard();
  return copied;
}

bool ReadClipboardText(HWND owner, size_t limit, std::string& text) {
  text.clear();
  if (!OpenClipboard(owner)) return false;
  bool read = false;
  HANDLE block = GetClipboardData(CF_TEXT);
  if (block) {
    const char* memory = static_cast<const char*>(GlobalLock(block));
    if (memory) {
      const size_t size = GlobalSize(block);
      const size_t room = size < limit ? size : limit;
      // The scan is bounded by the block's size as well as the limit, so text lacking a terminator
      // is not read past the block.
      text.assign(memory, strnlen(memory, room));
      GlobalUnlock(block);
      read = true;
    }
  }
  CloseClipboard();
  return read;
}
