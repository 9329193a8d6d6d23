/*
 * Checks how complex values become text and how text becomes complex values. Full and Short wrap
 * the two buffer-writing formatters in strings; ParseComplex is the forgiving reader, which gives
 * zero for a text like "abc", and ParseComplexStrict adds a refusal. Beyond tables of pairs, the
 * tests hold the two readers against each other and feed formatted text back through the forgiving
 * one, so a change on one side shows up against the other.
 */
#include "complex/complex_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string Full(Complex z) {
  char text[kComplexTextSize];
  FormatComplex(z, text);
  return text;
}

std::string Short(Complex z) {
  char text[kComplexTextSize];
  FormatComplexShort(z, text);
  return text;
}

struct FormatCase {
  Complex z;
  const char* full;
};

TEST(FormatComplex, PicksTheFormByTheFirstMatchingRow) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A part is dropped when it is tiny beside the other: 1e-5 beside 2.5 (ratio 4e-6) stays, 1e-6
  // beside 2.5 (4e-7) goes, and so does a real part of 1 beside 1e7. A NaN imaginary part is
  // written after a minus.
  const FormatCase cases[] = {
      {{0, 0}, "0"},
      {{3.14159265, 0}, "3.14159"},
      {{-6, 7.35e-16}, "-6"},
      {{-1, 1.2246e-16}, "-1"},
      {{0, 1}, "j"},
      {{0, -1}, "-j"},
      {{0, 4}, "j4"},
      {{0, -4}, "-j4"},
      {{3, 1}, "3+j"},
      {{3, 4}, "3+j4"},
      {{3, -1}, "3-j"},
      {{3, -4}, "3-j4"},
      {{0.5, -1}, "0.5-j"},
      {{1e7, 1}, "1e+007"},
      {{1, 1e7}, "j1e+007"},
      {{1e6, 1}, "1e+006+j"},
      {{2.5, 0.00001}, "2.5+j1e-005"},
      {{2.5, 0.000001}, "2.5"},
      {{1e10, -1e-7 * 1e10 / 1e10}, "1e+010"},
      {{INFINITY, nan}, "inf-jnan"},
      {{nan, nan}, "nan-jnan"},
      {{nan, 0}, "nan"},
      {{0, INFINITY}, "jinf"},
      {{-1.5e-300, -2.5e300}, "-j2.5e+300"},
      {{-1.23456789e-300, -9.87654321e-300}, "-1.23457e-300-j9.87654e-300"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Full(c.z), c.full) << c.z.re << " " << c.z.im;
}

TEST(FormatComplex, ShortFormHasThreeDigits) {
  EXPECT_EQ(Short({-0.000123456, 0}), "-0.000123");
  EXPECT_EQ(Short({12345, 0.5}), "1.23e+004+j0.5");
  EXPECT_EQ(Short({3.14159, 2.71828}), "3.14+j2.72");
  EXPECT_EQ(Short({0, -1}), "-j");
  EXPECT_EQ(Short({2, -1}), "2-j");
}

struct ParseCase {
  const char* text;
  Complex value;
};

TEST(ParseComplex, ReadsEveryFormTheFormatterWritesAndMore) {
  // A coefficient that reads as zero becomes 1, which makes a bare "j" work but also turns "0j"
  // and "j0" into j. In "2e-3j" the split leaves "2e", read as 2, and "-3j". Values are compared
  // exactly, so the conversion must hit the same double as the literal.
  const ParseCase cases[] = {
      {"", {0, 0}},           {"abc", {0, 0}},        {"2.5", {2.5, 0}},
      {"-3", {-3, 0}},        {"3+j4", {3, 4}},       {"3-j4", {3, -4}},
      {"-3+j4", {-3, 4}},     {"-j4", {0, -4}},       {"j4", {0, 4}},
      {"J4", {0, 4}},         {"3+j", {3, 1}},        {"-j", {0, -1}},
      {"j", {0, 1}},          {"i", {0, 1}},          {"0j", {0, 1}},
      {"4j", {0, 4}},         {"3+4j", {3, 4}},       {"3+4I", {3, 4}},
      {"1e+010-j1e-007", {1e10, -1e-7}},
      {"2e-3j", {2, -3}},     // the exponent's sign is taken for the separator
      {"4j5", {0, 1}},        // a unit in the middle with no sign before it
      {"j0", {0, 1}},         {"+j", {0, 1}},         {"1e-3", {0.001, 0}},
      {"0x1p3", {0, 0}},
      {"inf", {0, 1}},        // the i of "inf" is the unit; the rest converts to nothing
  };
  for (const ParseCase& c : cases) {
    Complex out{99, 99};
    EXPECT_EQ(ParseComplex(c.text, out), 1);
    EXPECT_EQ(out.re, c.value.re) << '"' << c.text << '"';
    EXPECT_EQ(out.im, c.value.im) << '"' << c.text << '"';
  }
}

// Other programs print a zero imaginary part as '+j0' or '0j'; the typed-value reader takes
// that written zero as 1, so the strict reader refuses it and leaves the target alone.
TEST(ParseComplexStrict, RefusesAWrittenZeroCoefficient) {
  // The zero is judged after conversion, not by its spelling: 1e-400 has a nonzero digit but
  // underflows to zero, and would otherwise be read as 1.
  const char* const refused[] = {"3+j0", "0j", "j0", "-j0", "3-j0.0", "+j0", "0+0j",
                                 "2.5-0e7J", "1+i0", "3+j1e-400"};
  for (const char* text : refused) {
    Complex out{99, 99};
    EXPECT_FALSE(ParseComplexStrict(text, out)) << '"' << text << '"';
    EXPECT_EQ(out.re, 99) << '"' << text << '"';
    EXPECT_EQ(out.im, 99) << '"' << text << '"';
  }
}

TEST(ParseComplexStrict, ReadsEverythingElseAsTypedValuesAreRead) {
  const char* const accepted[] = {"", "abc", "0", "-3", "3+j4", "3+j", "-j", "j", "4j",
                                  "3+4j", "j4", "1e+010-j1e-007", "4j5", "inf", "0.0"};
  for (const char* text : accepted) {
    Complex strict{99, 99};
    // Different fillers keep two readers that both write nothing from agreeing by accident.
    Complex typed{77, 77};
    EXPECT_TRUE(ParseComplexStrict(text, strict)) << '"' << text << '"';
    ParseComplex(text, typed);
    EXPECT_EQ(strict.re, typed.re) << '"' << text << '"';
    EXPECT_EQ(strict.im, typed.im) << '"' << text << '"';
  }
}

TEST(ParseComplex, RoundTripsThePrintedDigits) {
  const Complex values[] = {{3, 4}, {-3, 4}, {0, -4}, {3, 1}, {0, -1}, {1e10, -1e-7 * 1e3},
                            {1.23456e-5, 7.5}, {-2.5e300, -1.5e299}};
  for (const Complex& z : values) {
    std::string once = Full(z);
    Complex back;
    ParseComplex(once.c_str(), back);
    // Text is compared with text, because printing loses information: {1e10, -1e-4} prints as
    // "1e+010" and comes back with no imaginary part, yet prints the same again.
    EXPECT_EQ(Full(back), once);
  }
}

TEST(ParseComplex, HasNoLengthLimit) {
  std::string digits(100000, '7');
  Complex out;
  ParseComplex(("j" + digits).c_str(), out);
  EXPECT_EQ(out.re, 0);
  EXPECT_TRUE(std::isinf(out.im));
  // The 5000 zeros put the final 1 far below a double's precision, so the real part is exactly 1;
  // the separator after them must still be found.
  std::string longReal = "1." + std::string(5000, '0') + "1+j2";
  ParseComplex(longReal.c_str(), out);
  EXPECT_EQ(out.re, 1.0);
  EXPECT_EQ(out.im, 2.0);
}

}  // namespace
