/*
 * Feeds ReadSystemText strings that hold an order n and then n rows of n + 1 values, the last of
 * each row belonging to [b], and ReadSystemFile files written to the temporary directory. The
 * parsing tests load over a model that already holds a solved system of order 3, so a successful
 * load has old state to replace and a refused one has state to lose. Accepted text is judged by
 * orders and values; refused text by the exact message and by a byte comparison with a copy taken
 * beforehand. The file tests stop at the raw contents and the size limit, and parse nothing.
 */
#include "matrix/system_text.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/matrix/test_systems.h"
#include "tests/support/text_bytes.h"

namespace {

using namespace std::string_literals;

// A valid system of order 2. The UTF-16 cases encode it with either byte order, with and without a
// mark, so the encoding is the one reason left for refusing them.
const char kSmallSystem[] = "2\r\n1 0 1\r\n0 1 1\r\n";

// A model whose every byte is known, so that "unchanged" can be checked byte for byte.
MatrixModel StartupModel() {
  MatrixModel model;
  // Must come before the values are set, or it would wipe them. It gives padding and unused slots
  // a known value too, since the refusal tests run memcmp over the whole struct.
  std::memset(&model, 0, sizeof model);
  SetStartupSystem(model);
  // Runs over all kMaxOrder slots, not just the three in use, so that slots a smaller system
  // leaves alone can be recognised: slot 2 gets 0.25 * 2 = 0.5, which the first test looks for
  // after loading order 2.
  for (int k = 0; k < kMaxOrder; ++k) model.outputs.elements[k].im = 0.25 * k;
  // A solution and determinant are present from the start. A load has to drop the solution, seen
  // as order 0 afterwards, and a refusal has to keep both.
  model.solution.order = 3;
  model.determinant = Complex{-117, 44};
  return model;
}

// Line ends carry no meaning after the order: the six values are j, 0, 0.001 and then 0, -j, 2.5,
// although the second row begins on the first row's line, after the tab, and ends two lines
// further down.
TEST(SystemText, ReadsRowsThatWrapAndValuesInEveryTextForm) {
  MatrixModel model = StartupModel();
  char message[kSystemMessageSize] = "";
  ASSERT_TRUE(ReadSystemText("  2\r\n j 0 1e-3\t0\n-j\n2.5\n", model, message)) << message;
  EXPECT_EQ(model.chosenOrder, 2);
  EXPECT_EQ(model.coefficients.order, 2);
  EXPECT_EQ(model.outputs.order, 2);
  EXPECT_EQ(model.solution.order, 0);
  // Coefficients lie packed by rows at the loaded order, so k = r * 2 + c here; -j, in row 2 and
  // column 2, is element 3. The third value of each row goes to outputs instead.
  const Complex a[] = {{0, 1}, {0, 0}, {0, 0}, {0, -1}};
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(SameComplex(model.coefficients.elements[k], a[k])) << k;
  EXPECT_TRUE(SameComplex(model.outputs.elements[0], Complex{0.001, 0}));
  EXPECT_TRUE(SameComplex(model.outputs.elements[1], Complex{2.5, 0}));
  // Slots beyond the order are as a change of order leaves them.
  EXPECT_TRUE(SameComplex(model.outputs.elements[2], Complex{6, 0.5}));
}

// Cells copied from a spreadsheet: values separated by tabs, rows by CR LF, empty lines and a
// trailing tab around them.
TEST(SystemText, ReadsValuesSeparatedByTabsAsASpreadsheetCopiesThem) {
  MatrixModel model = StartupModel();
  char message[kSystemMessageSize] = "";
  // The tab after the order and the one after 7 must not count as empty cells. If they did, the
  // count would no longer be the six values that order 2 needs.
  ASSERT_TRUE(ReadSystemText("2\t\r\n1\t-j2\t3+j4\r\n\r\n5\t6e-003\t7\t\r\n", model, message))
      << message;
  EXPECT_EQ(model.chosenOrder, 2);
  const Complex a[] = {{1, 0}, {0, -2}, {5, 0}, {0.006, 0}};
  for (int k = 0; k < 4; ++k) EXPECT_TRUE(SameComplex(model.coefficients.elements[k], a[k])) << k;
  EXPECT_TRUE(SameComplex(model.outputs.elements[0], Complex{3, 4}));
  EXPECT_TRUE(SameComplex(model.outputs.elements[1], Complex{7, 0}));
}

// Notepad starts UTF-8 with a byte-order mark; the reader skips it, and only at the start.
TEST(SystemText, SkipsAUtf8ByteOrderMark) {
  MatrixModel model = StartupModel();
  char message[kSystemMessageSize] = "";
  // The literal is split after \xBF because a hex escape takes every hex digit that follows;
  // joined, the 2 of the order would become part of the escape.
  ASSERT_TRUE(ReadSystemText("\xEF\xBB\xBF" "2\r\n1 j 2\r\n3 4 5\r\n", model, message)) << message;
  EXPECT_EQ(model.chosenOrder, 2);
  EXPECT_TRUE(SameComplex(model.coefficients.elements[0], Complex{1, 0}));
  EXPECT_TRUE(SameComplex(model.outputs.elements[1], Complex{5, 0}));

  const MatrixModel before = model;
  // Away from the start the mark is not white space either: it sticks to the 1 behind it, and the
  // two together are refused as the value in row 1, column 1.
  EXPECT_FALSE(ReadSystemText("2 \xEF\xBB\xBF" "1 0 1 0 1 1", model, message));
  EXPECT_STREQ(message,
               "the value '\xEF\xBB\xBF" "1' in row 1, column 1 is not a complex number as Matrix "
               "writes one, such as 3, -2.5, j4, 3-j4 or 1e-006+j2");
  EXPECT_EQ(std::memcmp(&model, &before, sizeof model), 0);
}

// Builds 32 rows of 33 values, 1056 in all, with 2-j3 on the diagonal and the row number, from 0,
// in [b].
TEST(SystemText, ReadsTheLargestOrder) {
  std::string text = "32\n";
  for (int r = 0; r < 32; ++r) {
    for (int c = 0; c < 32; ++c) text += r == c ? "2-j3 " : "0 ";
    text += std::to_string(r) + "\n";
  }
  MatrixModel model = StartupModel();
  char message[kSystemMessageSize] = "";
  ASSERT_TRUE(ReadSystemText(text, model, message)) << message;
  EXPECT_EQ(model.chosenOrder, 32);
  // Index 31 * 32 + 31 = 1023 is the last coefficient. Checking its left neighbour for zero as
  // well would reveal values shifted by one place.
  EXPECT_TRUE(SameComplex(model.coefficients.elements[31 * 32 + 31], Complex{2, -3}));
  EXPECT_TRUE(SameComplex(model.coefficients.elements[31 * 32 + 30], Complex{0, 0}));
  EXPECT_TRUE(SameComplex(model.outputs.elements[31], Complex{31, 0}));
}

// The text is a std::string because some cases hold NUL bytes, at which a plain C string would
// end, and others are built at run time. The message is compared whole, so any change of wording
// in the reader must be made here too.
struct RefusedCase {
  const char* name;
  std::string text;
  const char* message;
};

// GoogleTest finds this by its name and argument types and uses it to show the parameter; the
// short name stands in for texts that can be over a mebibyte long.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class SystemTextRefuses : public testing::TestWithParam<RefusedCase> {};

// Nothing is loaded: the model keeps every byte, and the message says what is wrong.
TEST_P(SystemTextRefuses, WithAMessageAndTheModelUnchanged) {
  const MatrixModel before = StartupModel();
  MatrixModel model = before;
  char message[kSystemMessageSize] = "";
  EXPECT_FALSE(ReadSystemText(GetParam().text, model, message));
  EXPECT_STREQ(message, GetParam().message);
  EXPECT_EQ(std::memcmp(&model, &before, sizeof model), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SystemTextRefuses,
    testing::Values(
        RefusedCase{"Empty", " \r\n\t", "the input is empty; it must start with the order"},
        RefusedCase{"OrderOne", "1\n5 5\n",
                    "the order must be a whole number from 2 to 32, not '1'"},
        RefusedCase{"OrderThirtyThree", "33\n",
                    "the order must be a whole number from 2 to 32, not '33'"},
        RefusedCase{"OrderNotWhole", "2.5\n1 2 3\n4 5 6\n",
                    "the order must be a whole number from 2 to 32, not '2.5'"},
        RefusedCase{"OrderWithSign", "+2\n1 2 3\n4 5 6\n",
                    "the order must be a whole number from 2 to 32, not '+2'"},
        RefusedCase{"TooFew", "2\n1 2 3\n4 5\n",
                    "order 2 needs 2 rows of 3 values (6 in all) after the order, but the "
                    "input has only 5"},
        RefusedCase{"TooMany", "2\n1 2 3\n4 5 6\n7\n",
                    "order 2 needs 2 rows of 3 values (6 in all) after the order, but the "
                    "input has 7"},
        RefusedCase{"ZeroCoefficientInA", "2\n1 0 1\n0 3+j0 1\n",
                    "the value '3+j0' in row 2, column 2 writes its imaginary part as a zero, "
                    "which Matrix reads as 3+j; for a real value write the real part alone"},
        RefusedCase{"PostfixZeroInB", "2\n1 0 1\n0 1 0j\n",
                    "the value '0j' in row 2, column 3 ([b]) writes its imaginary part as a "
                    "zero, which Matrix reads as j; for a real value write the real part alone"},
        RefusedCase{"NegativeZero", "2\n2.5-j0.0 0 1\n0 1 1\n",
                    "the value '2.5-j0.0' in row 1, column 1 writes its imaginary part as a "
                    "zero, which Matrix reads as 2.5-j; for a real value write the real part "
                    "alone"},
        RefusedCase{"LongValueIsCut", "2\n1+j" + std::string(60, '0') + " 0 1\n0 1 1\n",
                    "the value '1+j0000000000000000000000000000000000000' in row 1, column 1 "
                    "writes its imaginary part as a zero, which Matrix reads as 1+j; for a "
                    "real value write the real part alone"},
        RefusedCase{"WordInB", "2\n1 0 1\n0 1 pi\n",
                    "the value 'pi' in row 2, column 3 ([b]) is not a complex number as Matrix "
                    "writes one, such as 3, -2.5, j4, 3-j4 or 1e-006+j2"},
        RefusedCase{"DecimalComma", "2\n1 1,5 1\n0 1 1\n",
                    "the value '1,5' in row 1, column 2 is not a complex number as Matrix "
                    "writes one, such as 3, -2.5, j4, 3-j4 or 1e-006+j2"},
        RefusedCase{"FirstBadValueIsNamed", "3\n1 0 0 1\n0 abc 0 x\n0 0 1 1\n",
                    "the value 'abc' in row 2, column 2 is not a complex number as Matrix "
                    "writes one, such as 3, -2.5, j4, 3-j4 or 1e-006+j2"},
        RefusedCase{"BeyondTheLargestNumber", "2\n1e309 0 1\n0 1 1\n",
                    "the value '1e309' in row 1, column 1 has a real part too large for the "
                    "range of numbers, which ends near 1.8e+308"},
        RefusedCase{"FourHundredDigits", "2\n1 0 1\n0 1 -1" + std::string(400, '0') + "\n",
                    "the value '-100000000000000000000000000000000000000' in row 2, column 3 "
                    "([b]) has a real part too large for the range of numbers, which ends near "
                    "1.8e+308"},
        RefusedCase{"ImaginaryBeyondTheLargest", "2\n1 3-j2e308 1\n0 1 1\n",
                    "the value '3-j2e308' in row 1, column 2 has an imaginary part too large "
                    "for the range of numbers, which ends near 1.8e+308"},
        RefusedCase{"NearerZeroThanTheSmallest", "2\n1 0 1e-400\n0 1 1\n",
                    "the value '1e-400' in row 1, column 3 ([b]) has a real part too small for "
                    "the range of numbers: not zero, but nearer zero than 4.9e-324, the "
                    "smallest number"},
        RefusedCase{"HalfTheSmallest", "2\n1 0 1\n0 2e-324 1\n",
                    "the value '2e-324' in row 2, column 2 has a real part too small for the "
                    "range of numbers: not zero, but nearer zero than 4.9e-324, the smallest "
                    "number"},
        RefusedCase{"ImaginaryNearerZeroThanTheSmallest", "2\nj1e-400 0 1\n0 1 1\n",
                    "the value 'j1e-400' in row 1, column 1 has an imaginary part too small "
                    "for the range of numbers: not zero, but nearer zero than 4.9e-324, the "
                    "smallest number"},
        RefusedCase{"PostfixNearerZeroThanTheSmallest",
                    "2\n1 0 1\n0 1 2+." + std::string(330, '0') + "1j\n",
                    "the value '2+.0000000000000000000000000000000000000' in row 2, column 3 "
                    "([b]) has an imaginary part too small for the range of numbers: not zero, "
                    "but nearer zero than 4.9e-324, the smallest number"},
        RefusedCase{"Utf16LittleEndianWithMark", Utf16Text(kSmallSystem, false, true),
                    "the input is UTF-16 little-endian text; save it as ANSI or UTF-8 text"},
        RefusedCase{"Utf16LittleEndian", Utf16Text(kSmallSystem, false, false),
                    "the input is UTF-16 little-endian text; save it as ANSI or UTF-8 text"},
        RefusedCase{"Utf16BigEndianWithMark", Utf16Text(kSmallSystem, true, true),
                    "the input is UTF-16 big-endian text; save it as ANSI or UTF-8 text"},
        RefusedCase{"Utf16BigEndian", Utf16Text(kSmallSystem, true, false),
                    "the input is UTF-16 big-endian text; save it as ANSI or UTF-8 text"},
        RefusedCase{"NulByte", "2\n1 0 1\n0\0 1 1\n"s,
                    "the input holds a NUL byte at offset 9 (line 3); it must be text"},
        RefusedCase{"NulByteAfterTheMarkAndCarriageReturns", "\xEF\xBB\xBF" "2\r1 0 1\r\n\0"s,
                    "the input holds a NUL byte at offset 12 (line 3); it must be text"},
        RefusedCase{"NulByteAtTheEnd", "2\n1 0 1\n0 1 1\n\0"s,
                    "the input holds a NUL byte at offset 14 (line 4); it must be text"},
        RefusedCase{"LargerThanOneMebibyte",
                    "2\n1 0 1\n0 1 1\n" + std::string(kSystemTextLimit, ' '),
                    "the input is larger than 1 MiB"}),
    [](const testing::TestParamInfo<RefusedCase>& tested) { return tested.param.name; });

// The value of the first coefficient when a system holds word there.
struct WordCase {
  const char* word;
  Complex value;
};

// Every form the suite writes, and the postfix forms the reader takes faithfully, load with
// the value a typed text gets.
TEST(SystemText, ReadsEachValueInTheWrittenForms) {
  // A bare j means an imaginary part of 1. 5e-324 rounds to the smallest subnormal number, about
  // 4.94e-324, and so loads. 0e-400 loads as well, although 1e-400 is refused: its digits are all
  // zero, so nothing is lost to the range.
  const WordCase cases[] = {
      {"3", {3, 0}},          {"-2.5", {-2.5, 0}},     {"+.5", {0.5, 0}},
      {"7.", {7, 0}},         {"1e+006", {1e6, 0}},    {"1E-3", {0.001, 0}},
      {"0", {0, 0}},          {"j", {0, 1}},           {"-j", {0, -1}},
      {"J4", {0, 4}},         {"i4", {0, 4}},          {"-j2.5e-003", {0, -0.0025}},
      {"4j", {0, 4}},         {"-4j", {0, -4}},        {"3+j", {3, 1}},
      {"3-j4", {3, -4}},      {"3+4j", {3, 4}},        {"1e+010-j1e-007", {1e10, -1e-7}},
      {"3e+5+j2", {3e5, 2}},  {"-3-j.5", {-3, -0.5}},  {"2.5+j1e-005", {2.5, 1e-5}},
      // The ends of the range of numbers: the largest, subnormal values, and zeros written
      // with exponents beyond the range.
      {"1.7976931348623157e308", {1.7976931348623157e308, 0}},
      {"-j1.7976931348623157e+308", {0, -1.7976931348623157e308}},
      {"2e-310", {2e-310, 0}},  {"5e-324", {4.9406564584124654e-324, 0}},
      {"3-j4.9e-324", {3, -4.9406564584124654e-324}},
      {"0e-400", {0, 0}},       {"-0.000e+999", {-0.0, 0}},  {"0e-400+j2", {0, 2}},
  };
  for (const WordCase& c : cases) {
    MatrixModel model = StartupModel();
    char message[kSystemMessageSize] = "";
    // The word stands in row 1, column 1, and the other five values are plain, so a failure points
    // to the word. ASSERT_TRUE leaves the test at the first word refused, and the words after it
    // are then not tried.
    ASSERT_TRUE(ReadSystemText(std::string("2\n") + c.word + " 0 1\n0 1 1\n", model, message))
        << c.word << ": " << message;
    EXPECT_TRUE(SameComplex(model.coefficients.elements[0], c.value)) << c.word;
  }
}

// Text that the lenient reader would turn into some number is refused, naming the value and
// where it stands, and nothing is loaded.
TEST(SystemText, RefusesEachValueThatIsNotAWrittenComplex) {
  // No word contains white space, so each is one value and the count stays at six; the refusal can
  // then come only from the word's form. Several, such as inf, nan and 0x10, are numbers to
  // strtod, so a reader that relied on it alone would accept them. 2e-3j is refused although 4j is
  // taken: a postfix j may not follow an exponent here.
  const char* const words[] = {
      "abc", "1,5", "pi", "x", "inf", "-inf", "nan", "2e-3j", "3++j4", "3+-j4", "--3", "3+",
      "j4j", "3j4", "4j5", ".", "e5", "1e", "1e+", "1.5.2", "0x10", "3+j4+j5", "3+j4i", "jj",
      "+", "3%", "(3)", "1/2",
  };
  const MatrixModel before = StartupModel();
  for (const char* word : words) {
    // A fresh copy for each word, so that a change made by one refusal could not carry over into
    // the comparison for the next.
    MatrixModel model = before;
    char message[kSystemMessageSize] = "";
    // The word is the last value, b of row 2, which is why the expected message names row 2,
    // column 3 ([b]) for every word.
    EXPECT_FALSE(ReadSystemText(std::string("2\n1 0 1\n0 1 ") + word + "\n", model, message))
        << word;
    EXPECT_EQ(std::string(message),
              std::string("the value '") + word +
                  "' in row 2, column 3 ([b]) is not a complex number as Matrix writes one, "
                  "such as 3, -2.5, j4, 3-j4 or 1e-006+j2");
    EXPECT_EQ(std::memcmp(&model, &before, sizeof model), 0) << word;
  }
}

// Writes contents to a file in the test's temporary directory and returns its path; the caller
// removes the file. If it cannot be created the path is returned all the same, and the failure
// shows in the caller's own expectations.
std::string TempFile(const char* name, const std::string& contents) {
  const std::string path = testing::TempDir() + name;
  // Binary mode matters on Windows: text mode would write each \n as two bytes, and the sizes
  // around the limit would be wrong.
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f) {
    std::fwrite(contents.data(), 1, contents.size(), f);
    std::fclose(f);
  }
  return path;
}

TEST(SystemFile, ReadsAWholeFileUpToTheLimit) {
  // The system takes 13 characters, seven digits and six spaces, so the newlines fill the file to
  // exactly kSystemTextLimit bytes: the limit itself is still allowed.
  const std::string contents = "2 1 0 1 0 1 1" + std::string(kSystemTextLimit - 13, '\n');
  const std::string path = TempFile("system_text_limit.txt", contents);
  std::string text;
  char message[kSystemMessageSize] = "";
  EXPECT_TRUE(ReadSystemFile(path.c_str(), text, message)) << message;
  // The contents come back byte for byte, with the trailing newlines kept; reading a file does not
  // trim it.
  EXPECT_EQ(text, contents);
  std::remove(path.c_str());
}

TEST(SystemFile, RefusesAFileLargerThanTheLimit) {
  // Here the padding alone fills the limit, so the file is 13 bytes over it. The message quotes
  // the path, where ReadSystemText speaks of "the input".
  const std::string path =
      TempFile("system_text_large.txt", "2 1 0 1 0 1 1" + std::string(kSystemTextLimit, '\n'));
  std::string text;
  char message[kSystemMessageSize] = "";
  EXPECT_FALSE(ReadSystemFile(path.c_str(), text, message));
  EXPECT_EQ(std::string(message), "'" + path + "' is larger than 1 MiB");
  std::remove(path.c_str());
}

TEST(SystemFile, NamesAFileThatCannotBeOpened) {
  std::string text;
  char message[kSystemMessageSize] = "";
  EXPECT_FALSE(ReadSystemFile("no-such-dir/no-such-system.txt", text, message));
  // rfind with start position 0 can match only at the beginning, so this tests for a prefix. What
  // follows the colon is left open and is printed if the test fails.
  EXPECT_EQ(std::string(message).rfind("cannot open 'no-such-dir/no-such-system.txt': ", 0), 0u)
      << message;
}

}  // namespace
