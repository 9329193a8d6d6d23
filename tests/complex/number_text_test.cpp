/*
 * Checks the conversion between doubles and decimal text. FormatDouble follows printf's %g but
 * writes at least three exponent digits, and it bounds its output and reports the full length as
 * snprintf does. ReadDecimal converts the number at the start of a character range, gives zero
 * when there is none, and can skip characters named by the caller.
 */
#include "complex/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

std::string G(double v, int precision = 6) {
  char text[64];
  FormatDouble(v, precision, text, sizeof text);
  return text;
}

struct FormatCase {
  double value;
  int precision;
  const char* text;
};

TEST(FormatDouble, MatchesPercentGWithThreeDigitExponents) {
  const double inf = std::numeric_limits<double>::infinity();
  // The notation is chosen after rounding: 999999.5 becomes 1000000 at six digits, whose exponent
  // 6 reaches the precision, so it prints as 1e+006, while 999999.4 stays 999999. Zero keeps its
  // sign, NaN loses it.
  const FormatCase cases[] = {
      {0, 6, "0"},
      {-0.0, 6, "-0"},
      {1, 6, "1"},
      {-6, 6, "-6"},
      {3.14159265, 6, "3.14159"},
      {0.5, 6, "0.5"},
      {100000, 6, "100000"},
      {999999.4, 6, "999999"},
      {999999.5, 6, "1e+006"},
      {1e6, 6, "1e+006"},
      {1e7, 6, "1e+007"},
      {2.5e-7, 6, "2.5e-007"},
      {0.0001, 6, "0.0001"},
      {0.00001, 6, "1e-005"},
      {0.000123456, 6, "0.000123456"},
      {1.5e300, 6, "1.5e+300"},
      {4.9406564584124654e-324, 6, "4.94066e-324"},
      {7.257415615307994e306, 6, "7.25742e+306"},
      {3839.0625, 6, "3839.06"},
      {0.125, 2, "0.12"},   // ties go to even, as the exact decimal value says
      {0.375, 2, "0.38"},
      {-0.000123456, 3, "-0.000123"},
      {12345, 3, "1.23e+004"},
      {3.14159, 3, "3.14"},
      {1.2345678901234567, 17, "1.2345678901234567"},
      {0.1, 17, "0.10000000000000001"},
      {inf, 6, "inf"},
      {-inf, 6, "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), 6, "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), 6, "nan"},
  };
  for (const FormatCase& c : cases)
    EXPECT_EQ(G(c.value, c.precision), c.text) << c.value << " at precision " << c.precision;
}

TEST(FormatDouble, BoundsItsOutputLikeSnprintf) {
  char text[5];
  std::memset(text, 'x', sizeof text);
  // The full text "-1.5e-300" has 9 characters; five bytes hold four of them and the terminator.
  EXPECT_EQ(FormatDouble(-1.5e-300, 6, text, sizeof text), 9u);
  EXPECT_STREQ(text, "-1.5");
  char none[1] = {'x'};
  // With size 0 not even a terminator may be written.
  EXPECT_EQ(FormatDouble(1, 6, none, 0), 1u);
  EXPECT_EQ(none[0], 'x');
}

struct ReadCase {
  const char* text;
  double value;
};

TEST(ReadDecimal, ReadsTheLongestLeadingDecimalNumber) {
  // An exponent without digits is left out, so "2e+" is 2, and "0x1p3" stops at the x. Too large a
  // number gives infinity, too small a one gives zero. EXPECT_EQ treats -0.0 and 0 as equal, so
  // the sign of a zero result is not checked.
  const ReadCase cases[] = {
      {"", 0},           {"abc", 0},       {"  42", 42},       {"\t-2.5x", -2.5},
      {"+7", 7},         {".5", 0.5},      {"5.", 5},          {".", 0},
      {"-", 0},          {"1e3", 1000},    {"1E+3", 1000},     {"2e", 2},
      {"2e+", 2},        {"2e-3j", 0.002}, {"1e-3", 0.001},    {"0x1p3", 0},
      {"inf", 0},        {"nan", 0},       {"-infinity", 0},   {"12abc", 12},
      {"1e400", INFINITY}, {"-1e400", -INFINITY}, {"1e-400", 0}, {"0.000e999999999999", 0},
      {"123456789012345678901234567890", 1.2345678901234568e29},
  };
  for (const ReadCase& c : cases) {
    double v = ReadDecimal(c.text, c.text + std::strlen(c.text));
    EXPECT_EQ(v, c.value) << '"' << c.text << '"';
  }
}

TEST(ReadDecimal, SkipsIgnoredCharactersAndReadsLongTexts) {
  const char* t = "+j4.5";
  EXPECT_EQ(ReadDecimal(t, t + 5, "ij"), 4.5);
  std::string ones(4095, '1');
  double v = ReadDecimal(ones.data(), ones.data() + ones.size());
  EXPECT_TRUE(std::isinf(v));
  // The digits alone are worth 1e-401, below the smallest double; the written exponent must be
  // added in before scaling to reach 0.1.
  std::string small = "0." + std::string(400, '0') + "1e400";
  EXPECT_DOUBLE_EQ(ReadDecimal(small.data(), small.data() + small.size()), 0.1);
}

}  // namespace
