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
    if (!copied) GlobalFree(block);
  }
  CloseClipboard();
  return copied;
}
