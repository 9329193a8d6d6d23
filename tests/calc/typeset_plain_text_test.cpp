#include "calc/typeset_plain_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Every character 10 pixels wide in every font: the reading never looks at positions.
TypesetExtent Measure(void*, TypesetFont, const char* text) {
  return {static_cast<int32_t>(std::strlen(text)) * 10, 20};
}

void Keep(void* context, const TypesetPiece& piece) {
  static_cast<std::vector<TypesetPiece>*>(context)->push_back(piece);
}

std::string Read(const char* line, AngleMode mode, int32_t right = 4000) {
  std::vector<TypesetPiece> pieces;
  const TypesetSurface surface = {&pieces, Measure, Keep};
  LayOutExpression(surface, 16, 8, right, line, nullptr, mode);
  return TypesetPlainText(pieces.data(), pieces.size());
}

struct Line {
  const char* input;  // lower case, as the window keeps it
  AngleMode mode;
  const char* reading;  // UTF-8
};

TEST(TypesetPlainText, ReadsTheLineAsTheDisplayShowsIt) {
  const Line lines[] = {
      {" y=(5e-3x)(7sin(x)+j3)^(cos(x))", DegreeMode,
       "y = (0.005 \xC3\x97 x)(7 \xC2\xB7 sin(x\xC2\xB0) + j3) ^ cos(x\xC2\xB0)"},
      {"", DegreeMode, ""},
      {"2^3+1", DegreeMode, "2 ^ 3 + 1"},
      {"2^x+1", DegreeMode, "2 ^ x + 1"},
      {"2^(x+1)", DegreeMode, "2 ^ (x + 1)"},  // the brackets hold more than one operand
      {"2^(3^4)", DegreeMode, "2 ^ (3 ^ 4)"},  // an exponent's own "^" is shown inline
      {"2^sin(x)", DegreeMode, "2 ^ sin(x\xC2\xB0)"},
      {"2^-3", DegreeMode, "2 ^ -3"},
      {"2^asin(x)", DegreeMode, "2 ^ sin\xE2\x81\xBB\xC2\xB9(x)"},
      {"asin(x)", DegreeMode, "sin\xE2\x81\xBB\xC2\xB9(x)"},  // no angle mark
      {"sinh(x)", RadianMode, "sinh(x rad)"},
      {"sin(x)", ComplexMode, "sin(x\xC2\xB0)"},
      {"sin 30", DegreeMode, "sin \xC2\xB7 30\xC2\xB0"},
      {"sin((x+1))", DegreeMode, "sin((x + 1)\xC2\xB0)"},
      {"sin(2(x))", DegreeMode, "sin(2\xC2\xB0 \xC2\xB7 (x))"},
      {"(3)!", DegreeMode, "(3)!"},
      {"pi", DegreeMode, "\xCF\x80"},
      {"2pi+ans", DegreeMode, "2 \xC3\x97 \xCF\x80 + ans"},
      {"8*2/4", DegreeMode, "8 \xC3\x97 2 \xC3\xB7 4"},
      {"-3+(-2)", DegreeMode, "-3 + (-2)"},  // signs stand close
      {"2x", DegreeMode, "2 \xC3\x97 x"},
      {"(a)(b)", DegreeMode, "(a)(b)"},
      {"(2)3", DegreeMode, "(2) \xC2\xB7 3"},
      {"3j+1e6", DegreeMode, "j3 + 1e+006"},  // numbers as they were read
      {"y=", DegreeMode, "y ="},
      {"^2", DegreeMode, "^ 2"},
  };
  for (const Line& line : lines) {
    EXPECT_EQ(Read(line.input, line.mode), line.reading) << line.input;
  }
}

// A line the display wraps reads as one line.
TEST(TypesetPlainText, LineBreaksAreLeftOut) {
  const char* line = "1+2+3+4+5+6+7+8+9";
  ASSERT_EQ(Read(line, DegreeMode), "1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9");
  EXPECT_EQ(Read(line, DegreeMode, 120), Read(line, DegreeMode));
}

}  // namespace
