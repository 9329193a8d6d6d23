/*
 * Checks the text and title of the About box by formatting them into local buffers and, for most
 * checks, splitting the text into lines. The cases cover the order of the lines, the spaces around
 * them, the capitals in the maker's name and the cut to a short buffer. Each case fills its own
 * buffer, so none depends on another.
 */
#include "shell/about_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// getline drops the newline and gives no empty line after a final one, so back() is the line of
// thanks.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  std::string line;
  while (std::getline(stream, line)) lines.push_back(line);
  return lines;
}

TEST(AboutText, ProgramTitleDateAndThanks) {
  char buffer[2048];
  int length = FormatAboutText("Matrix", buffer, sizeof buffer);
  std::string text(buffer);
  EXPECT_EQ(static_cast<size_t>(length), text.size());
  std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 10u);
  EXPECT_EQ(lines[0], " Orvelle Math 1.41 | Matrix ");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], std::string(" Build Date: ") + __DATE__ + " ");
  EXPECT_EQ(lines[4], " Created By:");
  EXPECT_EQ(lines.back(), " Thank you for your support! ");
  EXPECT_EQ(text.back(), '\n');
  EXPECT_NE(text.find("\xB2 \n"), std::string::npos);
  EXPECT_NE(text.find("e-mail:"), std::string::npos);
}

TEST(AboutText, EveryLineBeginsAndEndsWithOneSpace) {
  char buffer[2048];
  FormatAboutText("Calculator", buffer, sizeof buffer);
  for (const std::string& line : Lines(buffer)) {
    if (line.empty()) continue;
    EXPECT_EQ(line.front(), ' ') << line;
    if (line != " Created By:") {
      EXPECT_EQ(line.back(), ' ') << line;
    }
  }
}

TEST(AboutText, MakerNameInCapitals) {
  char buffer[2048];
  FormatAboutText("Calculator", buffer, sizeof buffer);
  std::vector<std::string> lines = Lines(buffer);
  const std::string& name = lines.at(5);
  for (char c : name) EXPECT_FALSE(c >= 'a' && c <= 'z') << name;
}

// 16 bytes hold 15 characters and the closing null; the length returned is that of the cut text.
TEST(AboutText, CutToTheBuffer) {
  char buffer[16];
  EXPECT_EQ(FormatAboutText("Calculator", buffer, sizeof buffer), 15);
  EXPECT_STREQ(buffer, " Orvelle Math 1");
  char title[64];
  FormatAboutTitle("Calculator", title, sizeof title);
  EXPECT_STREQ(title, "About Orvelle Math 1.41 | Calculator");
}

}  // namespace
