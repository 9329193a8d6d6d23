#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "calc/token.h"
#include "calc/typeset_layout.h"

namespace {

// A fixed-width measure: every character of a font is as wide as below; heights are those of
// Calculator's size 32 (32, 19, 12).
int32_t CharacterWidth(TypesetFont font) {
  switch (font) {
    case kTypesetSmall:
    case kTypesetSerifSmall: return 6;
    case kTypesetTiny: return 4;
    default: return 10;
  }
}

int32_t FontHeight(TypesetFont font) { return TypesetFontStyleFor(font, 32, true, true).height; }

// What the layout drew, one "text font colour @x,y" line per piece.
struct Recorder {
  std::vector<std::string> pieces;
  std::vector<TypesetPiece> raw;
};

TypesetExtent StubMeasure(void*, TypesetFont font, const char* text) {
  return {static_cast<int32_t>(std::strlen(text)) * CharacterWidth(font), FontHeight(font)};
}

const char* FontName(TypesetFont font) {
  static const char* const names[] = {"N", "S", "T", "SF", "SS"};
  return font < kTypesetFontCount ? names[font] : "?";
}

std::string Describe(const char* text, TypesetFont font, uint32_t colour, int32_t x, int32_t y) {
  char colourText[16];
  std::snprintf(colourText, sizeof colourText, "%06x", static_cast<unsigned>(colour));
  return std::string(text) + " " + FontName(font) + " " + colourText + " @" + std::to_string(x) +
         "," + std::to_string(y);
}

void StubDraw(void* context, const TypesetPiece& piece) {
  Recorder* recorder = static_cast<Recorder*>(context);
  recorder->pieces.push_back(Describe(piece.text, piece.font, piece.colour, piece.x, piece.y));
  recorder->raw.push_back(piece);
}

struct LaidOut {
  Recorder recorder;
  int32_t y;
  std::string message;
};

constexpr int32_t kX0 = 16;
constexpr int32_t kY0 = 8;
constexpr int32_t kWide = 1000;

LaidOut LayOut(const std::string& text, AngleMode mode = DegreeMode, int32_t right = kWide) {
  LaidOut result;
  TypesetSurface surface = {&result.recorder, StubMeasure, StubDraw};
  char message[kEvalMessageSize] = "";
  result.y = LayOutExpression(surface, kX0, kY0, right, text.c_str(), message, mode);
  result.message = message;
  return result;
}

// Short names for the expected pieces.
constexpr TypesetFont N = kTypesetNormal;
constexpr TypesetFont S = kTypesetSmall;
constexpr TypesetFont T = kTypesetTiny;
constexpr TypesetFont SF = kTypesetSerif;
constexpr TypesetFont SS = kTypesetSerifSmall;
constexpr uint32_t NUM = kTypesetNumberColour;
constexpr uint32_t VAR = kTypesetConstantColour;
constexpr uint32_t FACT = kTypesetFactorialColour;
constexpr uint32_t DOT = kTypesetDotColour;
constexpr uint32_t MARK = kTypesetMarkColour;
constexpr uint32_t CUR = kTypesetCursorColour;
constexpr uint32_t K = kTypesetPlainColour;

struct Expected {
  const char* text;
  TypesetFont font;
  uint32_t colour;
  int32_t x;
  int32_t y;
};

struct LayoutCase {
  const char* text;
  AngleMode mode;
  std::vector<Expected> pieces;
};

// Every piece of the line, in drawing order, at x0 = 16, y0 = 8 on a wide canvas: normal
// characters 10 wide, exponent ones 6, the tiny "-1" 4.
TEST(TypesetLayout, DrawsEachTokenAsTheRulesSay) {
  const LayoutCase cases[] = {
      {"", DegreeMode, {{"_", N, CUR, 16, 8}}},
      {" y=(5e-3x)(7sin(x)+j3)^(cos(x))",
       DegreeMode,
       {{"y=", SF, VAR, 16, 8},   {"(", N, K, 36, 8},      {"0.005", N, NUM, 46, 8},
        {"x", SF, VAR, 96, 8},    {")", N, K, 106, 8},     {"(", N, K, 116, 8},
        {"7", N, NUM, 126, 8},    {"\xB7", N, DOT, 136, 8}, {"sin", N, K, 146, 8},
        {"(", N, K, 176, 8},      {"x", SF, VAR, 186, 8},  {"\xB0", N, MARK, 196, 8},
        {")", N, K, 206, 8},      {"+", N, K, 216, 8},     {"j3", N, NUM, 226, 8},
        {")", N, K, 246, 8},      {"(", S, K, 256, 8},     {"cos", S, K, 262, 8},
        {"(", S, K, 280, 8},      {"x", SS, VAR, 286, 8},  {"\xB0", S, MARK, 292, 8},
        {")", S, K, 298, 8},      {")", S, K, 304, 8},     {"_", N, CUR, 310, 8}}},
      {"2^3+1",
       DegreeMode,
       {{"2", N, NUM, 16, 8}, {"3", S, NUM, 26, 8}, {"+", N, K, 32, 8}, {"1", N, NUM, 42, 8},
        {"_", N, CUR, 52, 8}}},
      {"2^x+1",
       DegreeMode,
       {{"2", N, NUM, 16, 8}, {"x", SS, VAR, 26, 8}, {"+", N, K, 32, 8}, {"1", N, NUM, 42, 8},
        {"_", N, CUR, 52, 8}}},
      {"asin(x)",
       DegreeMode,
       {{"sin", N, K, 16, 8}, {"-1", T, K, 46, 8}, {"(", N, K, 54, 8}, {"x", SF, VAR, 64, 8},
        {")", N, K, 74, 8}, {"_", N, CUR, 84, 8}}},
      {"sinh(x)",
       DegreeMode,
       {{"sinh", N, K, 16, 8}, {"(", N, K, 56, 8}, {"x", SF, VAR, 66, 8},
        {"\xB0", N, MARK, 76, 8}, {")", N, K, 86, 8}, {"_", N, CUR, 96, 8}}},
      {"sinh(x)",
       RadianMode,
       {{"sinh", N, K, 16, 8}, {"(", N, K, 56, 8}, {"x", SF, VAR, 66, 8}, {"`", N, MARK, 76, 8},
        {")", N, K, 86, 8}, {"_", N, CUR, 96, 8}}},
      {"cos(x)",  // complex mode reads angles as radians but shows the degree sign
       ComplexMode,
       {{"cos", N, K, 16, 8}, {"(", N, K, 46, 8}, {"x", SF, VAR, 56, 8},
        {"\xB0", N, MARK, 66, 8}, {")", N, K, 76, 8}, {"_", N, CUR, 86, 8}}},
      {"(3)!",
       DegreeMode,
       {{"(", N, K, 16, 8}, {"3", N, NUM, 26, 8}, {")", N, K, 36, 8}, {"!", N, FACT, 46, 8},
        {"_", N, CUR, 56, 8}}},
      {"pi",  // two T's 10 wide, the second half a T further, both an eighth of 32 lower
       DegreeMode,
       {{"T", SF, VAR, 16, 12}, {"T", SF, VAR, 21, 12}, {"_", N, CUR, 31, 8}}},
      {"2^pi",
       DegreeMode,
       {{"2", N, NUM, 16, 8}, {"T", SS, VAR, 26, 10}, {"T", SS, VAR, 29, 10},
        {"_", N, CUR, 35, 8}}},
      {"ans", DegreeMode, {{"ans", SF, VAR, 16, 12}, {"_", N, CUR, 46, 8}}},
      {"8*2/4",
       DegreeMode,
       {{"8", N, NUM, 16, 8}, {"\xD7", N, K, 26, 8}, {"2", N, NUM, 36, 8},
        {"\xF7", N, K, 46, 8}, {"4", N, NUM, 56, 8}, {"_", N, CUR, 66, 8}}},
      {"sin 30",
       DegreeMode,
       {{"sin", N, K, 16, 8}, {"\xB7", N, DOT, 46, 8}, {"30", N, NUM, 56, 8},
        {"\xB0", N, MARK, 76, 8}, {"_", N, CUR, 86, 8}}},
      {"sin((x+1))",
       DegreeMode,
       {{"sin", N, K, 16, 8}, {"(", N, K, 46, 8}, {"(", N, K, 56, 8}, {"x", SF, VAR, 66, 8},
        {"+", N, K, 76, 8}, {"1", N, NUM, 86, 8}, {")", N, K, 96, 8},
        {"\xB0", N, MARK, 106, 8}, {")", N, K, 116, 8}, {"_", N, CUR, 126, 8}}},
      {"sin(2(x))",
       DegreeMode,
       {{"sin", N, K, 16, 8}, {"(", N, K, 46, 8}, {"2", N, NUM, 56, 8},
        {"\xB0", N, MARK, 66, 8}, {"\xB7", N, DOT, 76, 8}, {"(", N, K, 86, 8},
        {"x", SF, VAR, 96, 8}, {")", N, K, 106, 8}, {")", N, K, 116, 8},
        {"_", N, CUR, 126, 8}}},
      {"2x", DegreeMode, {{"2", N, NUM, 16, 8}, {"x", SF, VAR, 26, 8}, {"_", N, CUR, 36, 8}}},
      {"(a)(b)",
       DegreeMode,
       {{"(", N, K, 16, 8}, {"a", SF, VAR, 26, 8}, {")", N, K, 36, 8}, {"(", N, K, 46, 8},
        {"b", SF, VAR, 56, 8}, {")", N, K, 66, 8}, {"_", N, CUR, 76, 8}}},
      {"(2)3e",  // the dot after ")"; 'e' ends the number and converts to nothing
       DegreeMode,
       {{"(", N, K, 16, 8}, {"2", N, NUM, 26, 8}, {")", N, K, 36, 8}, {"\xB7", N, DOT, 46, 8},
        {"3", N, NUM, 56, 8}, {"_", N, CUR, 66, 8}}},
      {"3!2",
       DegreeMode,
       {{"3", N, NUM, 16, 8}, {"!", N, FACT, 26, 8}, {"\xB7", N, DOT, 36, 8},
        {"2", N, NUM, 46, 8}, {"_", N, CUR, 56, 8}}},
      {"2(f)ln",  // dot before "(" after a number, after ")" before a function
       DegreeMode,
       {{"2", N, NUM, 16, 8}, {"\xB7", N, DOT, 26, 8}, {"(", N, K, 36, 8},
        {"f", SF, VAR, 46, 8}, {")", N, K, 56, 8}, {"\xB7", N, DOT, 66, 8},
        {"ln", N, K, 76, 8}, {"_", N, CUR, 96, 8}}},
      {"2^(x+1)2",  // the dot after the exponent's ")" is still small
       DegreeMode,
       {{"2", N, NUM, 16, 8}, {"(", S, K, 26, 8}, {"x", SS, VAR, 32, 8}, {"+", S, K, 38, 8},
        {"1", S, NUM, 44, 8}, {")", S, K, 50, 8}, {"\xB7", S, DOT, 56, 8},
        {"2", N, NUM, 62, 8}, {"_", N, CUR, 72, 8}}},
      {"2^(3^4)",  // an exponent inside an exponent is shown inline
       DegreeMode,
       {{"2", N, NUM, 16, 8}, {"(", S, K, 26, 8}, {"3", S, NUM, 32, 8}, {"^", S, K, 38, 8},
        {"4", S, NUM, 44, 8}, {")", S, K, 50, 8}, {"_", N, CUR, 56, 8}}},
      {"2^sin(x)-1",
       DegreeMode,
       {{"2", N, NUM, 16, 8}, {"sin", S, K, 26, 8}, {"(", S, K, 44, 8}, {"x", SS, VAR, 50, 8},
        {"\xB0", S, MARK, 56, 8}, {")", S, K, 62, 8}, {"-", N, K, 68, 8},
        {"1", N, NUM, 78, 8}, {"_", N, CUR, 88, 8}}},
      {"2^)3",  // a stray ")" in an exponent ends it
       DegreeMode,
       {{"2", N, NUM, 16, 8}, {")", S, K, 26, 8}, {"\xB7", S, DOT, 32, 8}, {"3", N, NUM, 38, 8},
        {"_", N, CUR, 48, 8}}},
      {"2^((1)",  // an exponent bracket left open keeps the exponent font to the cursor
       DegreeMode,
       {{"2", N, NUM, 16, 8}, {"(", S, K, 26, 8}, {"(", S, K, 32, 8}, {"1", S, NUM, 38, 8},
        {")", S, K, 44, 8}, {"_", S, CUR, 50, 8}}},
      {"sin()",  // the closing bracket of an empty argument completes it
       DegreeMode,
       {{"sin", N, K, 16, 8}, {"(", N, K, 46, 8}, {")", N, K, 56, 8}, {"\xB0", N, MARK, 66, 8},
        {"_", N, CUR, 76, 8}}},
      {"y=1e6-3j+ghk",  // skipped letters leave no trace; operators without operands show
       DegreeMode,
       {{"y=", SF, VAR, 16, 8}, {"1e+006", N, NUM, 36, 8}, {"-", N, K, 96, 8},
        {"j3", N, NUM, 106, 8}, {"+", N, K, 126, 8}, {"_", N, CUR, 136, 8}}},
  };
  for (const LayoutCase& c : cases) {
    LaidOut laid = LayOut(c.text, c.mode);
    std::vector<std::string> expected;
    for (const Expected& e : c.pieces) expected.push_back(Describe(e.text, e.font, e.colour, e.x, e.y));
    EXPECT_EQ(laid.recorder.pieces, expected) << '"' << c.text << "\" mode " << c.mode;
    EXPECT_EQ(laid.y, kY0) << '"' << c.text << '"';
  }
}

TEST(TypesetLayout, LeavesTheTokenizersWarningInTheMessage) {
  EXPECT_STREQ(LayOut("2+3j").message.c_str(), kPostfixWarning);
  EXPECT_EQ(LayOut("2+j3").message, "");

  // Without a message buffer the warning goes nowhere and the line is still drawn.
  Recorder recorder;
  TypesetSurface surface = {&recorder, StubMeasure, StubDraw};
  EXPECT_EQ(LayOutExpression(surface, kX0, kY0, kWide, "3j", nullptr, DegreeMode), kY0);
  ASSERT_EQ(recorder.pieces.size(), 2u);
  EXPECT_EQ(recorder.pieces[0], Describe("j3", N, NUM, 16, 8));
}

// Lines wrap after a token when the pen plus the last piece's width plus 64 passes right; the
// next line starts 32 right of x0 and 50 lower.
TEST(TypesetLayout, WrapsLongLines) {
  constexpr int32_t kRight = 200;
  // Tokens 10 wide: a token ending at x wraps when x + 10 + 64 > 200, so the first line
  // holds tokens at 16 ... 126 and the next one those at 48 ... 118.
  LaidOut ones = LayOut("1+1+1+1+1+1+1+1+1+1+1+1+1+1", DegreeMode, kRight);
  const auto& pieces = ones.recorder.pieces;
  ASSERT_EQ(pieces.size(), 28u);
  EXPECT_EQ(pieces[11], Describe("+", N, K, 126, 8));
  EXPECT_EQ(pieces[12], Describe("1", N, NUM, 48, 58));
  EXPECT_EQ(pieces[19], Describe("+", N, K, 118, 58));
  EXPECT_EQ(pieces[20], Describe("1", N, NUM, 48, 108));
  EXPECT_EQ(pieces[27], Describe("_", N, CUR, 118, 108));
  EXPECT_EQ(ones.y, 108);

  // The last piece's width counts too: a 120-wide number ending at 136 wraps at once.
  LaidOut wide = LayOut("12345678+1", DegreeMode, kRight);
  ASSERT_EQ(wide.recorder.pieces.size(), 4u);
  EXPECT_EQ(wide.recorder.pieces[0], Describe("1.23457e+007", N, NUM, 16, 8));
  EXPECT_EQ(wide.recorder.pieces[1], Describe("+", N, K, 48, 58));

  // A line that fills up on its last token puts the cursor on the next line.
  LaidOut full = LayOut("1+1+1+1+1+1", DegreeMode, 16 + 120 + 64 - 1);
  EXPECT_EQ(full.recorder.pieces.back(), Describe("_", N, CUR, 48, 58));
  EXPECT_EQ(full.y, 58);

  // A fixed 50 pixels per line, whatever the fonts measure.
  LaidOut narrow = LayOut("1+1", DegreeMode, 0);
  EXPECT_EQ(narrow.y, 8 + 3 * 50);
}

// Lines as long as the input line allows (255 characters) and as long as the token array
// allows (4095) are laid out completely: every token, within the wrap rules, nothing lost.
TEST(TypesetLayout, LaysOutVeryLongLines) {
  struct LongCase {
    std::string text;
    size_t pieces;  // cursor included
    bool wraps;
  };
  std::string mixed;
  while (mixed.size() + 11 <= 255) mixed += "sin(x)^(2)+";  // sin ( x ° ) ( 2 ) + : 9 pieces
  const LongCase cases[] = {
      {std::string(255, '1'), 2, false},
      {mixed, mixed.size() / 11 * 9 + 1, true},
      {std::string(255, '('), 256, true},
      {std::string(255, ')'), 256, true},
      {[] {
         std::string s;
         for (int i = 0; i < 2047; ++i) s += "1+";
         return s + "1";
       }(),
       4096, true},
  };
  constexpr int32_t kRight = 1248;  // Calculator at 1280 pixels wide
  for (const LongCase& c : cases) {
    LaidOut laid = LayOut(c.text, DegreeMode, kRight);
    const auto& raw = laid.recorder.raw;
    ASSERT_EQ(raw.size(), c.pieces) << c.text.substr(0, 20);
    int32_t lineY = kY0;
    for (const TypesetPiece& piece : raw) {
      EXPECT_GE(piece.x, kX0);
      EXPECT_LE(piece.x + StubMeasure(nullptr, piece.font, piece.text).width, kRight);
      EXPECT_TRUE(piece.y == lineY || piece.y == lineY + kTypesetLineAdvance) << piece.y;
      lineY = piece.y;
      EXPECT_EQ((piece.y - kY0) % kTypesetLineAdvance, 0);
    }
    EXPECT_EQ(laid.y, raw.back().y);
    EXPECT_EQ(laid.y > kY0, c.wraps) << c.text.substr(0, 20);
  }
  EXPECT_EQ(LayOut(std::string(255, '1')).recorder.pieces[0],
            Describe("1.11111e+254", N, NUM, 16, 8));
}

// Deep brackets in an exponent: the exponent ends only with the bracket that opened it.
TEST(TypesetLayout, DeepExponentBracketsCloseInOrder) {
  const std::string text = "2^" + std::string(200, '(') + "1" + std::string(200, ')') + "+1";
  const auto& raw = LayOut(text).recorder.raw;
  ASSERT_EQ(raw.size(), 1 + 200 + 1 + 200 + 2 + 1u);
  for (size_t i = 1; i <= 401; ++i) EXPECT_EQ(raw[i].font, S) << i;
  EXPECT_EQ(raw[402].font, N);  // "+"
  EXPECT_EQ(raw[404].font, N);  // cursor

  // Nested trigonometric functions: one pending mark, after the first operand at the outer
  // function's own level.
  LaidOut nested = LayOut("sin(cos(tan(x)))");
  EXPECT_EQ(nested.recorder.pieces[7], Describe("\xB0", N, MARK, 146, 8));
  EXPECT_EQ(std::count_if(nested.recorder.raw.begin(), nested.recorder.raw.end(),
                          [](const TypesetPiece& p) { return p.colour == MARK; }),
            1);
}

TEST(TypesetLayout, FontStylesFollowTheSizeAndTheInstalledFaces) {
  struct StyleCase {
    TypesetFont font;
    bool calibri;
    bool serif;
    const char* face;
    int32_t height;
    bool italic;
  };
  const StyleCase cases[] = {
      {N, true, true, "Calibri", 32, false},
      {S, true, true, "Calibri", 19, false},
      {T, true, true, "Calibri", 12, false},
      {SF, true, true, "MS Reference Serif", 32, true},
      {SS, true, true, "MS Reference Serif", 19, true},
      {N, false, true, "Arial", 32, false},
      {T, false, false, "Arial", 12, false},
      {SF, true, false, "Arial", 32, true},
      {SS, false, false, "Arial", 19, true},
  };
  for (const StyleCase& c : cases) {
    TypesetFontStyle style = TypesetFontStyleFor(c.font, 32, c.calibri, c.serif);
    EXPECT_STREQ(style.face, c.face) << FontName(c.font);
    EXPECT_EQ(style.height, c.height) << FontName(c.font);
    EXPECT_EQ(style.italic, c.italic) << FontName(c.font);
  }
  // The divisions truncate.
  EXPECT_EQ(TypesetFontStyleFor(S, 14, true, true).height, 8);
  EXPECT_EQ(TypesetFontStyleFor(T, 14, true, true).height, 5);
}

}  // namespace
