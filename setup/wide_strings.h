// Setup's texts at the system boundary. Setup keeps paths as UTF-8 (setup/setup_paths.h) and
// its own texts as the written Windows-1252 texts; Windows is always handed UTF-16, so that no
// path depends on the code page of the user's system and no text changes with it.
#pragma once

#include <windows.h>

#include <string>

// A UTF-8 path (or any UTF-8 text) as UTF-16; "" for text that is not UTF-8.
std::wstring WideFromUtf8(const std::string& text);

// UTF-16 as UTF-8; "" for text that is not valid UTF-16.
std::string Utf8FromWide(const wchar_t* text);
std::string Utf8FromWide(const std::wstring& text);

// One of Setup's own texts, written in Windows-1252, as UTF-16.
std::wstring WideFromText(const char* text);

// format (Windows-1252) with its one "%s" replaced by path (UTF-8), as UTF-16.
std::wstring TextWithPath(const char* format, const std::string& path);

// A path for the file system's functions: UTF-16, and a full path of 248 characters or more
// with the "\\?\" prefix (its UNC form for network names), which lifts the 259-character limit
// that the functions keep for other paths (248 for directories).
std::wstring FileSystemPath(const std::string& path);

// The text a function writes into a buffer it is given, asked with a growing buffer so that
// no length is assumed: fill(buffer, capacity) returns the length it wrote, or the capacity it
// needs (any value >= capacity), or 0 on failure. "" on failure.
template <typename Fill>
std::wstring AskedText(Fill fill) {
  std::wstring text(MAX_PATH, L'\0');
  for (int round = 0; round < 8; ++round) {
    DWORD length = fill(&text[0], static_cast<DWORD>(text.size()));
    if (length == 0) return L"";
    if (length < text.size()) {
      text.resize(length);
      return text;
    }
    text.resize(length > text.size() ? length + 1 : text.size() * 2);
  }
  return L"";
}
