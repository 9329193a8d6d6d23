/*
 * Converts text between UTF-8 or Windows-1252 and UTF-16, and readies paths for the file
 * functions. Widen does the work for both incoming encodings. TextWithPath joins pieces of either
 * encoding after each is converted by its own rules. FileSystemPath converts first, then resolves
 * and prefixes long paths only.
 */
#include "setup/wide_strings.h"

#include <cstring>

namespace {

constexpr UINT kTextCodePage = 1252;
constexpr size_t kLongPathFrom = 248;  // CreateDirectory's limit: 259 less a file name of 8.3

// The first call measures, the second fills. Passing the length explicitly leaves the terminator
// out of the count; zero returns early because MultiByteToWideChar rejects it.
std::wstring Widen(UINT codePage, DWORD flags, const char* text, size_t length) {
  if (length == 0) return L"";
  int size = MultiByteToWideChar(codePage, flags, text, static_cast<int>(length), nullptr, 0);
  if (size <= 0) return L"";
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(codePage, flags, text, static_cast<int>(length), &wide[0], size);
  return wide;
}

}  // namespace

std::wstring WideFromUtf8(const std::string& text) {
  return Widen(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), text.size());
}

std::string Utf8FromWide(const std::wstring& text) {
  if (text.empty()) return "";
  int length = static_cast<int>(text.size());
  int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), length, nullptr, 0,
                                 nullptr, nullptr);
  if (size <= 0) return "";
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), length, &out[0], size, nullptr,
                      nullptr);
  return out;
}

std::string Utf8FromWide(const wchar_t* text) {
  return text ? Utf8FromWide(std::wstring(text)) : "";
}

std::wstring WideFromText(const char* text) {
  return text ? Widen(kTextCodePage, 0, text, std::strlen(text)) : L"";
}

std::wstring TextWithPath(const char* format, const std::string& path) {
  const char* at = std::strstr(format, "%s");
  if (!at) return WideFromText(format);
  // "Copy %s now" becomes "Copy ", the path and " now"; at + 2 skips the marker.
  return Widen(kTextCodePage, 0, format, static_cast<size_t>(at - format)) + WideFromUtf8(path) +
         WideFromText(at + 2);
}

std::wstring FileSystemPath(const std::string& path) {
  std::wstring wide = WideFromUtf8(path);
  if (wide.size() < kLongPathFrom || wide.compare(0, 4, L"\\\\?\\") == 0) return wide;
  // The prefix turns off the file system's own clean-up of the name: it is done here first.
  std::wstring full = AskedText([&](wchar_t* buffer, DWORD capacity) {
    return GetFullPathNameW(wide.c_str(), capacity, buffer, nullptr);
  });
  // Covers AskedText's "" on failure and makes the indexing below valid.
  if (full.size() < 3) return wide;
  if (full[1] == L':') return L"\\\\?\\" + full;
  // \\server\share becomes \\?\UNC\server\share: substr(2) drops the two leading backslashes.
  if (full[0] == L'\\' && full[1] == L'\\') return L"\\\\?\\UNC\\" + full.substr(2);
  return wide;
}
