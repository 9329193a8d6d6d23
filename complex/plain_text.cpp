/*
 * Looks for UTF-16 first and then for a NUL byte, and writes a message about the first problem
 * found. The UTF-16 test runs only on a piece flagged as the start; place turns positions within a
 * piece into positions in the whole input. The message is left untouched when the text passes.
 */
#include "complex/plain_text.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr unsigned char kUtf8Mark[] = {0xEF, 0xBB, 0xBF};
// The bytes of the start looked at for NUL bytes in every other place.
constexpr size_t kUtf16Head = 64;

bool IsByte(const char* p, unsigned char byte) { return static_cast<unsigned char>(*p) == byte; }

// The UTF-16 form of a text that starts at begin, or null.
const char* Utf16Name(const char* begin, const char* end) {
  constexpr const char* kLittle = "UTF-16 little-endian";
  constexpr const char* kBig = "UTF-16 big-endian";
  const size_t size = static_cast<size_t>(end - begin);
  if (size < 2) return nullptr;
  if (IsByte(begin, 0xFF) && IsByte(begin + 1, 0xFE)) return kLittle;
  if (IsByte(begin, 0xFE) && IsByte(begin + 1, 0xFF)) return kBig;
  // An odd last byte is dropped so that begin[k + 1] stays inside the text: 5 bytes give a head of
  // 4.
  const size_t head = (size < kUtf16Head ? size : kUtf16Head) & ~static_cast<size_t>(1);
  bool little = true;
  bool big = true;
  for (size_t k = 0; k < head; k += 2) {
    // One pair that breaks the pattern rules a form out: "ab" clears both, and the caller's NUL
    // search decides.
    little = little && begin[k] != 0 && begin[k + 1] == 0;
    big = big && begin[k] == 0 && begin[k + 1] != 0;
  }
  return little ? kLittle : big ? kBig : nullptr;
}

}  // namespace

size_t Utf8MarkLength(const char* begin, const char* end) {
  if (static_cast<size_t>(end - begin) < sizeof kUtf8Mark) return 0;
  return std::memcmp(begin, kUtf8Mark, sizeof kUtf8Mark) == 0 ? sizeof kUtf8Mark : 0;
}

bool CheckPlainText(const char* begin, const char* end, const char* name, TextPlace place,
                    char* message, size_t size) {
  if (place.start) {
    if (const char* encoding = Utf16Name(begin, end)) {
      std::snprintf(message, size, "%s is %s text; save it as ANSI or UTF-8 text", name,
                    encoding);
      return false;
    }
  }
  const char* nul =
      static_cast<const char*>(std::memchr(begin, 0, static_cast<size_t>(end - begin)));
  if (!nul) return true;
  int line = place.line;
  for (const char* p = begin; p < nul; ++p)
    if (*p == '\n' || (*p == '\r' && (p + 1 == nul || p[1] != '\n'))) ++line;
  std::snprintf(message, size, "%s holds a NUL byte at offset %lu (line %d); it must be text",
                name, static_cast<unsigned long>(place.offset + (nul - begin)), line);
  return false;
}
