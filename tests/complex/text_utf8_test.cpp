/*
 * Checks a table of Windows-1252 strings against their expected UTF-8 bytes; each of the five
 * unassigned bytes must become U+FFFD.
 */
#include "complex/text_utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8FromWindows1252, ConvertsTheSuitesCharacters) {
  struct Case {
    const char* text;
    // 0xD7 is U+00D7 and takes two bytes, C3 97; 0x80 is U+20AC and takes three, E2 82 AC.
    const char* utf8;
  } cases[] = {
      {"", ""},
      {"A = 1", "A = 1"},
      {"2 \xD7 3 \xF7 4 \xB7 x\xB0", "2 \xC3\x97 3 \xC3\xB7 4 \xC2\xB7 x\xC2\xB0"},
      {"\x80 \x85 \x9F", "\xE2\x82\xAC \xE2\x80\xA6 \xC5\xB8"},
      {"\x81\x8D\x8F\x90\x9D", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xFF", "\xC3\xBF"},
      {"line\nnext", "line\nnext"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8FromWindows1252(c.text), c.utf8) << c.text;
  // Null must give the same result as empty text.
  EXPECT_EQ(Utf8FromWindows1252(nullptr), "");
}

}  // namespace
