/*
 * Pins down the behaviour of the three helpers that status texts pass through: a substring search,
 * a test for texts that deserve an alert, and a split into category and message. The search tests
 * compare pointers, so they fix the position of a match and not just its presence. The other tests
 * run over tables of inputs, with the null and empty cases kept beside the ordinary ones. No state
 * is shared between the tests.
 */
#include "shell/status_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FindSubstring, IgnoresAsciiCaseAndFindsTheFirstMatch) {
  const char* text = "Matrix Solution ERROR, error";
  // "ERROR" begins at offset 16 and the lower-case "error" at 23, so a case-sensitive search would
  // return the later one.
  EXPECT_EQ(FindSubstring(text, "error"), text + 16);
  EXPECT_EQ(FindSubstring(text, "SOLUTION"), text + 7);
  EXPECT_EQ(FindSubstring(text, "x"), text + 5);
  EXPECT_EQ(FindSubstring(text, "errors"), nullptr);
  const char* line = " y=(5e-3x)";
  EXPECT_EQ(FindSubstring(line, "Y="), line + 1);
}

TEST(FindSubstring, NullAndEmptyArguments) {
  const char* text = "CALC";
  EXPECT_EQ(FindSubstring(nullptr, "a"), nullptr);
  EXPECT_EQ(FindSubstring("", "a"), nullptr);
  EXPECT_EQ(FindSubstring("", ""), nullptr);
  EXPECT_EQ(FindSubstring(text, nullptr), text);
  EXPECT_EQ(FindSubstring(text, ""), text);
  EXPECT_EQ(FindSubstring("ab", "abc"), nullptr);
}

TEST(FindSubstring, LeavesBytesAbove127Alone) {
  // 0xC9 and 0xE9 differ only by 0x20, the same bit that separates ASCII cases, so folding that
  // ignored the ASCII range would match them. The literal is split because C is a hex digit and
  // would otherwise be read into the escape.
  EXPECT_EQ(FindSubstring("\xC9" "CHEC", "\xE9" "chec"), nullptr);
  const char* text = "x \xD7 y";
  EXPECT_EQ(FindSubstring(text, "\xD7"), text + 2);
}

struct AlertCase {
  const char* text;
  bool alert;
};

TEST(StatusAlert, WordsAnywhereInAnyCase) {
  const AlertCase cases[] = {
      {"MATRIX\nMatrix Solution Error!!!", true},
      {"CALC ERROR\nSyntax", true},
      {"START-UP\nAll Systems GO!!", false},
      {"CALC", false},
      {"x\nDisk FAILURE", true},
      {"WARNING", true},
      {"note\nsomething ::app! went", true},
      {"::App!", true},
      {"fai l", false},
      {"", false},
      {nullptr, false},
  };
  for (const AlertCase& entry : cases) {
    EXPECT_EQ(IsAlertStatusText(entry.text), entry.alert) << (entry.text ? entry.text : "(null)");
  }
}

struct SplitCase {
  const char* text;
  const char* category;
  const char* message;
};

TEST(SplitStatusText, CategoryAndMessage) {
  // Only the first line break is consumed, and "\r\n" counts as one break: "A\n\nB" keeps "\nB" as
  // its message.
  const SplitCase cases[] = {
      {"START-UP\nStarting...", "START-UP", "Starting..."},
      {"CALC", "CALC", ""},
      {"A\nB", "A", "B"},
      {"A\r\nB", "A", "B"},
      {"A\rB", "A", "B"},
      {"A\n\nB", "A", "\nB"},
      {"A\n", "A", ""},
      {"\nB", "", "B"},
      {"A\nB\nC", "A", "B\nC"},
      {"", "", ""},
  };
  for (const SplitCase& entry : cases) {
    StatusTextParts parts;
    SplitStatusText(entry.text, &parts);
    EXPECT_STREQ(parts.category, entry.category) << entry.text;
    EXPECT_STREQ(parts.message, entry.message) << entry.text;
  }
}

TEST(SplitStatusText, CutsTo255Characters) {
  std::string text = "CAT\n" + std::string(400, 'm');
  StatusTextParts parts;
  SplitStatusText(text.c_str(), &parts);
  EXPECT_STREQ(parts.category, "CAT");
  // The cut applies to the whole text and not to each part: of 404 characters 255 stay, and "CAT"
  // with its line break takes 4 of them.
  EXPECT_EQ(std::string(parts.message).size(), 255u - 4u);
  SplitStatusText(nullptr, &parts);
  EXPECT_STREQ(parts.category, "");
  EXPECT_STREQ(parts.message, "");
}

}  // namespace
