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

LaidOut LayOut(const std::string& text, AngleMode mode = DegreeMode, int32_t right = kWide,
               const TypesetWrap& wrap = kTypesetDesignWrap) {
  LaidOut result;
  TypesetSurface surface = {&result.recorder, StubMeasure, StubDraw};
  char message[kEvalMessageSize] = "";
  result.y = LayOutExpression(surface, kX0, kY0, right, text.c_str(), message, mode, wrap);
  result.message = message;
  return result;
}

// Short names for the expected pieces.
constexpr TypesetFont kN = kTypesetNormal;
constexpr TypesetFont kS = kTypesetSmall;
constexpr TypesetFont kT = kTypesetTiny;
constexpr TypesetFont kSf = kTypesetSerif;
constexpr TypesetFont kSs = kTypesetSerifSmall;
constexpr uint32_t kNum = kTypesetNumberColour;
constexpr uint32_t kVar = kTypesetConstantColour;
constexpr uint32_t kFact = kTypesetFactorialColour;
constexpr uint32_t kDot = kTypesetDotColour;
constexpr uint32_t kMark = kTypesetMarkColour;
constexpr uint32_t kCur = kTypesetCursorColour;
constexpr uint32_t kK = kTypesetPlainColour;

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
      {"", DegreeMode, {{"_", kN, kCur, 16, 8}}},
      {" y=(5e-3x)(7sin(x)+j3)^(cos(x))",
       DegreeMode,
       {{"y=", kSf, kVar, 16, 8},   {"(", kN, kK, 36, 8},      {"0.005", kN, kNum, 46, 8},
        {"x", kSf, kVar, 96, 8},    {")", kN, kK, 106, 8},     {"(", kN, kK, 116, 8},
        {"7", kN, kNum, 126, 8},    {"\xB7", kN, kDot, 136, 8}, {"sin", kN, kK, 146, 8},
        {"(", kN, kK, 176, 8},      {"x", kSf, kVar, 186, 8},  {"\xB0", kN, kMark, 196, 8},
        {")", kN, kK, 206, 8},      {"+", kN, kK, 216, 8},     {"j3", kN, kNum, 226, 8},
        {")", kN, kK, 246, 8},      {"(", kS, kK, 256, 8},     {"cos", kS, kK, 262, 8},
        {"(", kS, kK, 280, 8},      {"x", kSs, kVar, 286, 8},  {"\xB0", kS, kMark, 292, 8},
        {")", kS, kK, 298, 8},      {")", kS, kK, 304, 8},     {"_", kN, kCur, 310, 8}}},
      {"2^3+1",
       DegreeMode,
       {{"2", kN, kNum, 16, 8}, {"3", kS, kNum, 26, 8}, {"+", kN, kK, 32, 8}, {"1", kN, kNum, 42, 8},
        {"_", kN, kCur, 52, 8}}},
      {"2^x+1",
       DegreeMode,
       {{"2", kN, kNum, 16, 8}, {"x", kSs, kVar, 26, 8}, {"+", kN, kK, 32, 8}, {"1", kN, kNum, 42, 8},
        {"_", kN, kCur, 52, 8}}},
      {"asin(x)",
       DegreeMode,
       {{"sin", kN, kK, 16, 8}, {"-1", kT, kK, 46, 8}, {"(", kN, kK, 54, 8}, {"x", kSf, kVar, 64, 8},
        {")", kN, kK, 74, 8}, {"_", kN, kCur, 84, 8}}},
      {"sinh(x)",
       DegreeMode,
       {{"sinh", kN, kK, 16, 8}, {"(", kN, kK, 56, 8}, {"x", kSf, kVar, 66, 8},
        {"\xB0", kN, kMark, 76, 8}, {")", kN, kK, 86, 8}, {"_", kN, kCur, 96, 8}}},
      {"sinh(x)",
       RadianMode,
       {{"sinh", kN, kK, 16, 8}, {"(", kN, kK, 56, 8}, {"x", kSf, kVar, 66, 8}, {"`", kN, kMark, 76, 8},
        {")", kN, kK, 86, 8}, {"_", kN, kCur, 96, 8}}},
      {"cos(x)",  // complex mode reads angles as radians but shows the degree sign
       ComplexMode,
       {{"cos", kN, kK, 16, 8}, {"(", kN, kK, 46, 8}, {"x", kSf, kVar, 56, 8},
        {"\xB0", kN, kMark, 66, 8}, {")", kN, kK, 76, 8}, {"_", kN, kCur, 86, 8}}},
      {"(3)!",
       DegreeMode,
       {{"(", kN, kK, 16, 8}, {"3", kN, kNum, 26, 8}, {")", kN, kK, 36, 8}, {"!", kN, kFact, 46, 8},
        {"_", kN, kCur, 56, 8}}},
      {"pi",  // two T's 10 wide, the second half a T further, both an eighth of 32 lower
       DegreeMode,
       {{"T", kSf, kVar, 16, 12}, {"T", kSf, kVar, 21, 12}, {"_", kN, kCur, 31, 8}}},
      {"2^pi",
       DegreeMode,
       {{"2", kN, kNum, 16, 8}, {"T", kSs, kVar, 26, 10}, {"T", kSs, kVar, 29, 10},
        {"_", kN, kCur, 35, 8}}},
      {"ans", DegreeMode, {{"ans", kSf, kVar, 16, 12}, {"_", kN, kCur, 46, 8}}},
      {"8*2/4",
       DegreeMode,
       {{"8", kN, kNum, 16, 8}, {"\xD7", kN, kK, 26, 8}, {"2", kN, kNum, 36, 8},
        {"\xF7", kN, kK, 46, 8}, {"4", kN, kNum, 56, 8}, {"_", kN, kCur, 66, 8}}},
      {"sin 30",
       DegreeMode,
       {{"sin", kN, kK, 16, 8}, {"\xB7", kN, kDot, 46, 8}, {"30", kN, kNum, 56, 8},
        {"\xB0", kN, kMark, 76, 8}, {"_", kN, kCur, 86, 8}}},
      {"sin((x+1))",
       DegreeMode,
       {{"sin", kN, kK, 16, 8}, {"(", kN, kK, 46, 8}, {"(", kN, kK, 56, 8}, {"x", kSf, kVar, 66, 8},
        {"+", kN, kK, 76, 8}, {"1", kN, kNum, 86, 8}, {")", kN, kK, 96, 8},
        {"\xB0", kN, kMark, 106, 8}, {")", kN, kK, 116, 8}, {"_", kN, kCur, 126, 8}}},
      {"sin(2(x))",
       DegreeMode,
       {{"sin", kN, kK, 16, 8}, {"(", kN, kK, 46, 8}, {"2", kN, kNum, 56, 8},
        {"\xB0", kN, kMark, 66, 8}, {"\xB7", kN, kDot, 76, 8}, {"(", kN, kK, 86, 8},
        {"x", kSf, kVar, 96, 8}, {")", kN, kK, 106, 8}, {")", kN, kK, 116, 8},
        {"_", kN, kCur, 126, 8}}},
      {"2x", DegreeMode, {{"2", kN, kNum, 16, 8}, {"x", kSf, kVar, 26, 8}, {"_", kN, kCur, 36, 8}}},
      {"(a)(b)",
       DegreeMode,
       {{"(", kN, kK, 16, 8}, {"a", kSf, kVar, 26, 8}, {")", kN, kK, 36, 8}, {"(", kN, kK, 46, 8},
        {"b", kSf, kVar, 56, 8}, {")", kN, kK, 66, 8}, {"_", kN, kCur, 76, 8}}},
      {"(2)3e",  // the dot after ")"; 'e' ends the number and converts to nothing
       DegreeMode,
       {{"(", kN, kK, 16, 8}, {"2", kN, kNum, 26, 8}, {")", kN, kK, 36, 8}, {"\xB7", kN, kDot, 46, 8},
        {"3", kN, kNum, 56, 8}, {"_", kN, kCur, 66, 8}}},
      {"3!2",
       DegreeMode,
       {{"3", kN, kNum, 16, 8}, {"!", kN, kFact, 26, 8}, {"\xB7", kN, kDot, 36, 8},
        {"2", kN, kNum, 46, 8}, {"_", kN, kCur, 56, 8}}},
      {"2(f)ln",  // dot before "(" after a number, after ")" before a function
       DegreeMode,
       {{"2", kN, kNum, 16, 8}, {"\xB7", kN, kDot, 26, 8}, {"(", kN, kK, 36, 8},
        {"f", kSf, kVar, 46, 8}, {")", kN, kK, 56, 8}, {"\xB7", kN, kDot, 66, 8},
        {"ln", kN, kK, 76, 8}, {"_", kN, kCur, 96, 8}}},
      {"2^(x+1)2",  // the dot after the exponent's ")" is still small
       DegreeMode,
       {{"2", kN, kNum, 16, 8}, {"(", kS, kK, 26, 8}, {"x", kSs, kVar, 32, 8}, {"+", kS, kK, 38, 8},
        {"1", kS, kNum, 44, 8}, {")", kS, kK, 50, 8}, {"\xB7", kS, kDot, 56, 8},
        {"2", kN, kNum, 62, 8}, {"_", kN, kCur, 72, 8}}},
      {"2^(3^4)",  // an exponent inside an exponent is shown inline
       DegreeMode,
       {{"2", kN, kNum, 16, 8}, {"(", kS, kK, 26, 8}, {"3", kS, kNum, 32, 8}, {"^", kS, kK, 38, 8},
        {"4", kS, kNum, 44, 8}, {")", kS, kK, 50, 8}, {"_", kN, kCur, 56, 8}}},
      {"2^sin(x)-1",
       DegreeMode,
       {{"2", kN, kNum, 16, 8}, {"sin", kS, kK, 26, 8}, {"(", kS, kK, 44, 8}, {"x", kSs, kVar, 50, 8},
        {"\xB0", kS, kMark, 56, 8}, {")", kS, kK, 62, 8}, {"-", kN, kK, 68, 8},
        {"1", kN, kNum, 78, 8}, {"_", kN, kCur, 88, 8}}},
      {"2^)3",  // a stray ")" in an exponent ends it
       DegreeMode,
       {{"2", kN, kNum, 16, 8}, {")", kS, kK, 26, 8}, {"\xB7", kS, kDot, 32, 8}, {"3", kN, kNum, 38, 8},
        {"_", kN, kCur, 48, 8}}},
      {"2^((1)",  // an exponent bracket left open keeps the exponent font to the cursor
       DegreeMode,
       {{"2", kN, kNum, 16, 8}, {"(", kS, kK, 26, 8}, {"(", kS, kK, 32, 8}, {"1", kS, kNum, 38, 8},
        {")", kS, kK, 44, 8}, {"_", kS, kCur, 50, 8}}},
      {"sin()",  // the closing bracket of an empty argument completes it
       DegreeMode,
       {{"sin", kN, kK, 16, 8}, {"(", kN, kK, 46, 8}, {")", kN, kK, 56, 8}, {"\xB0", kN, kMark, 66, 8},
        {"_", kN, kCur, 76, 8}}},
      {"y=1e6-3j+ghk",  // skipped letters leave no trace; operators without operands show
       DegreeMode,
       {{"y=", kSf, kVar, 16, 8}, {"1e+006", kN, kNum, 36, 8}, {"-", kN, kK, 96, 8},
        {"j3", kN, kNum, 106, 8}, {"+", kN, kK, 126, 8}, {"_", kN, kCur, 136, 8}}},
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
  EXPECT_EQ(recorder.pieces[0], Describe("j3", kN, kNum, 16, 8));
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
  EXPECT_EQ(pieces[11], Describe("+", kN, kK, 126, 8));
  EXPECT_EQ(pieces[12], Describe("1", kN, kNum, 48, 58));
  EXPECT_EQ(pieces[19], Describe("+", kN, kK, 118, 58));
  EXPECT_EQ(pieces[20], Describe("1", kN, kNum, 48, 108));
  EXPECT_EQ(pieces[27], Describe("_", kN, kCur, 118, 108));
  EXPECT_EQ(ones.y, 108);

  // The last piece's width counts too: a 120-wide number ending at 136 wraps at once.
  LaidOut wide = LayOut("12345678+1", DegreeMode, kRight);
  ASSERT_EQ(wide.recorder.pieces.size(), 4u);
  EXPECT_EQ(wide.recorder.pieces[0], Describe("1.23457e+007", kN, kNum, 16, 8));
  EXPECT_EQ(wide.recorder.pieces[1], Describe("+", kN, kK, 48, 58));

  // A line that fills up on its last token puts the cursor on the next line.
  LaidOut full = LayOut("1+1+1+1+1+1", DegreeMode, 16 + 120 + 64 - 1);
  EXPECT_EQ(full.recorder.pieces.back(), Describe("_", kN, kCur, 48, 58));
  EXPECT_EQ(full.y, 58);

  // A fixed 50 pixels per line, whatever the fonts measure.
  LaidOut narrow = LayOut("1+1", DegreeMode, 0);
  EXPECT_EQ(narrow.y, 8 + 3 * 50);
}

// At another DPI the caller gives the wrapping lengths scaled (here those of 192 DPI): the
// margin decides the wrap, the indent and the advance place the next line.
TEST(TypesetLayout, WrapsWithTheGivenLengths) {
  const TypesetWrap doubled = {128, 64, 100};
  // Tokens 10 wide: the first line holds tokens at 16 ... 56 (66 + 10 + 128 > 200 wraps).
  LaidOut ones = LayOut("1+1+1+1+1+1+1+1+1+1+1+1+1+1", DegreeMode, 200, doubled);
  const auto& pieces = ones.recorder.pieces;
  EXPECT_EQ(pieces[4], Describe("1", kN, kNum, 56, 8));
  EXPECT_EQ(pieces[5], Describe("+", kN, kK, 80, 108));
  EXPECT_EQ(LayOut("1+1", DegreeMode, 0, doubled).y, 8 + 3 * 100);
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
            Describe("1.11111e+254", kN, kNum, 16, 8));
}

// Deep brackets in an exponent: the exponent ends only with the bracket that opened it.
TEST(TypesetLayout, DeepExponentBracketsCloseInOrder) {
  const std::string text = "2^" + std::string(200, '(') + "1" + std::string(200, ')') + "+1";
  const auto& raw = LayOut(text).recorder.raw;
  ASSERT_EQ(raw.size(), 1 + 200 + 1 + 200 + 2 + 1u);
  for (size_t i = 1; i <= 401; ++i) EXPECT_EQ(raw[i].font, kS) << i;
  EXPECT_EQ(raw[402].font, kN);  // "+"
  EXPECT_EQ(raw[404].font, kN);  // cursor

  // Nested trigonometric functions: one pending mark, after the first operand at the outer
  // function's own level.
  LaidOut nested = LayOut("sin(cos(tan(x)))");
  EXPECT_EQ(nested.recorder.pieces[7], Describe("\xB0", kN, kMark, 146, 8));
  EXPECT_EQ(std::count_if(nested.recorder.raw.begin(), nested.recorder.raw.end(),
                          [](const TypesetPiece& p) { return p.colour == kMark; }),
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
      {kN, true, true, "Calibri", 32, false},
      {kS, true, true, "Calibri", 19, false},
      {kT, true, true, "Calibri", 12, false},
      {kSf, true, true, "MS Reference Serif", 32, true},
      {kSs, true, true, "MS Reference Serif", 19, true},
      {kN, false, true, "Arial", 32, false},
      {kT, false, false, "Arial", 12, false},
      {kSf, true, false, "Arial", 32, true},
      {kSs, false, false, "Arial", 19, true},
  };
  for (const StyleCase& c : cases) {
    TypesetFontStyle style = TypesetFontStyleFor(c.font, 32, c.calibri, c.serif);
    EXPECT_STREQ(style.face, c.face) << FontName(c.font);
    EXPECT_EQ(style.height, c.height) << FontName(c.font);
    EXPECT_EQ(style.italic, c.italic) << FontName(c.font);
  }
  // The divisions truncate.
  EXPECT_EQ(TypesetFontStyleFor(kS, 14, true, true).height, 8);
  EXPECT_EQ(TypesetFontStyleFor(kT, 14, true, true).height, 5);
}

}  // namespace
