/*
 * Turns each byte into one 16-bit code and appends that as one to three UTF-8 bytes; a null text
 * gives an empty string.
 */
#include "complex/text_utf8.h"

namespace {

// Windows-1252's characters 0x80 to 0x9F; 0 where the code page defines none.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
constexpr char16_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, char16_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // No code from the table is a surrogate, so three bytes are enough: 0x20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Utf8FromWindows1252(const char* text) {
  std::string out;
  if (!text) return out;
  // Read as unsigned, since a negative char would widen to a wrong code, 0xD7 to 0xFFD7.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    char16_t c = *p;
    // Bytes from 0xA0 up equal their Unicode code points and skip the table.
    if (c >= 0x80 && c < 0xA0) c = kHighControls[c - 0x80] ? kHighControls[c - 0x80] : kReplacement;
    AppendUtf8(out, c);
  }
  return out;
}
