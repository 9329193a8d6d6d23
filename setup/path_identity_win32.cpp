// Path identity through the file system's own rules: full paths, long names, ordinal
// comparison without case.
#include "setup/path_identity.h"

#include <windows.h>

#include "setup/wide_strings.h"

namespace {

bool EqualIgnoringCase(const wchar_t* a, int aLength, const wchar_t* b, int bLength) {
  return CompareStringOrdinal(a, aLength, b, bLength, TRUE) == CSTR_EQUAL;
}

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

}  // namespace

// The path is made full first, then long, then trimmed: "C:\Temp\" becomes "C:\Temp", while "C:\"
// keeps its separator because trimming stops at three characters.
std::wstring NormalisedPath(const std::wstring& path) {
  if (path.empty()) return L"";
  std::wstring full = AskedText([&](wchar_t* buffer, DWORD capacity) {
    return GetFullPathNameW(path.c_str(), capacity, buffer, nullptr);
  });
  if (full.empty()) return L"";
  // Long names where the path exists (a short "PROGRA~1" names the same folder).
  DWORD longSize = GetLongPathNameW(full.c_str(), nullptr, 0);
  // The size asked for counts the terminator, the length returned on success does not: "C:\Temp"
  // gives 8, then 7. A second answer of 8 or more means the name grew in between; then, as for a
  // path that does not exist, full stays as it was.
  if (longSize > 0) {
    std::wstring longPath(longSize, L'\0');
    DWORD longLength = GetLongPathNameW(full.c_str(), &longPath[0], longSize);
    if (longLength > 0 && longLength < longSize) full.assign(longPath.c_str(), longLength);
  }
  while (full.size() > 3 && IsSeparator(full.back())) full.pop_back();
  return full;
}

std::wstring NormalisedPath(const std::string& path) {
  return path.empty() ? L"" : NormalisedPath(WideFromUtf8(path));
}

bool SamePath(const std::wstring& a, const std::wstring& b) {
  std::wstring first = NormalisedPath(a);
  std::wstring second = NormalisedPath(b);
  // Two paths that both fail to normalise would compare equal as empty strings, so empties are
  // ruled out first.
  return !first.empty() && !second.empty() &&
         EqualIgnoringCase(first.c_str(), static_cast<int>(first.size()), second.c_str(),
                           static_cast<int>(second.size()));
}

bool SamePath(const std::string& a, const std::string& b) {
  std::wstring first = NormalisedPath(a);
  std::wstring second = NormalisedPath(b);
  return !first.empty() && !second.empty() && SamePath(first, second);
}

bool CommandLineNamesFile(const std::wstring& commandLine, const std::wstring& file) {
  if (file.empty() || commandLine.size() < file.size()) return false;
  const int length = static_cast<int>(file.size());
  for (size_t at = 0; at + file.size() <= commandLine.size(); ++at) {
    // A match with the wrong neighbours does not end the search, since a later occurrence may
    // still be a whole argument.
    if (!EqualIgnoringCase(commandLine.c_str() + at, length, file.c_str(), length)) continue;
    // The line's two ends count as spaces, which also avoids reading before its first character.
    // For "C:\A\Help.chm", the text "C:\A\Help.chm::/x.htm" matches by its colon, but
    // "C:\A\Help.chm.bak" does not.
    wchar_t before = at == 0 ? L' ' : commandLine[at - 1];
    size_t end = at + file.size();
    wchar_t after = end == commandLine.size() ? L' ' : commandLine[end];
    if ((before == L' ' || before == L'"') &&
        (after == L' ' || after == L'"' || after == L':')) {
      return true;
    }
  }
  return false;
}
