/*
 * Turns an input line into measured and drawn pieces of text. LayOutExpression tokenizes the line
 * and walks the tokens once, left to right; PutToken picks the routine for each kind, and the
 * kinds of the neighbouring tokens decide where the dot of an implicit product goes. A single
 * Layout carries the state between tokens: the pen, the exponent font with its open brackets, and
 * the angle mark still owed to a function. Pieces are drawn at once and not moved later, so a line
 * break can only take effect for what follows.
 */
#include "calc/typeset_layout.h"

#include <cstring>

#include "calc/token.h"

namespace {

// Windows-1252 texts of the display.
constexpr char kTimesSign[] = "\xD7";
constexpr char kDivideSign[] = "\xF7";
constexpr char kDot[] = "\xB7";
constexpr char kDegreeMark[] = "\xB0";
constexpr char kRadianMark[] = "`";
constexpr char kCursor[] = "_";
constexpr char kArcSuffix[] = "-1";
constexpr char kPiStroke[] = "T";  // two of them, overlapping, make a pi
constexpr char kAnsText[] = "ans";
constexpr char kMarkerText[] = "y=";

// Constants sit lower than the text around them by this fraction of their height.
constexpr int32_t kLoweringDivisor = 8;

// Font heights relative to the normal size, in tenths.
constexpr int32_t kSmallTenths = 6;
constexpr int32_t kTinyTenths = 4;

const char* const kSansFace = "Calibri";
const char* const kSerifFace = "MS Reference Serif";
const char* const kFallbackFace = "Arial";

struct Layout {
  const TypesetSurface* surface;
  const char* mark;  // the angle mark of the current angle mode
  int32_t x0;
  int32_t right;
  TypesetWrap wrap;
  int32_t x;  // the pen
  int32_t y;
  bool small;             // the current font is the exponent font
  int32_t exponentDepth;  // brackets opened in the exponent font and not yet closed
  bool markPending;       // a trigonometric function waits for its angle mark
  int32_t argumentDepth;  // brackets inside that function's argument beyond its own
  // WrapIfFull reads this as its guess at the width of what comes next.
  int32_t lastWidth;      // width of the last piece measured
};

TypesetFont CurrentFont(const Layout& layout) {
  return layout.small ? kTypesetSmall : kTypesetNormal;
}

TypesetFont SerifFont(const Layout& layout) {
  return layout.small ? kTypesetSerifSmall : kTypesetSerif;
}

TypesetExtent Measure(Layout& layout, TypesetFont font, const char* text) {
  TypesetExtent extent = layout.surface->measure(layout.surface->context, font, text);
  layout.lastWidth = extent.width;
  return extent;
}

void DrawAt(const Layout& layout, TypesetFont font, uint32_t colour, const char* text,
            int32_t x, int32_t y) {
  TypesetPiece piece;
  // strncpy adds no terminator when the text fills the space it is given, so the next line ends
  // the piece itself.
  std::strncpy(piece.text, text, sizeof piece.text - 1);
  piece.text[sizeof piece.text - 1] = '\0';
  piece.font = font;
  piece.colour = colour;
  piece.x = x;
  piece.y = y;
  layout.surface->draw(layout.surface->context, piece);
}

// Draws a piece at the pen, lowered by a fraction of its height when asked, and moves the pen
// past it.
void Put(Layout& layout, TypesetFont font, uint32_t colour, const char* text,
         bool lowered = false) {
  TypesetExtent extent = Measure(layout, font, text);
  // Integer division: a height of 40 lowers the piece by 5, and a height below 8 by nothing.
  int32_t drop = lowered ? extent.height / kLoweringDivisor : 0;
  DrawAt(layout, font, colour, text, layout.x, layout.y + drop);
  layout.x += extent.width;
}

void PutPlain(Layout& layout, const char* text) {
  Put(layout, CurrentFont(layout), kTypesetPlainColour, text);
}

void PutDot(Layout& layout) { Put(layout, CurrentFont(layout), kTypesetDotColour, kDot); }

// The dot of an implicit product: before a number or function that follows an operand or "!",
// before "(" that follows a number, constant or "!", after ")" that an operand follows.
bool DotBeforeOperand(char previous) {
  // ')' is left out because PutCloseBracket looks ahead and has already drawn that dot; listing it
  // here would draw two.
  return previous == kTokenNumber || previous == kTokenFunction || previous == kTokenConstant ||
         previous == '!';
}

bool DotBeforeBracket(char previous) {
  // A function is left out because the bracket after it holds its argument and is no product.
  return previous == kTokenNumber || previous == kTokenConstant || previous == '!';
}

bool DotAfterBracket(char next) {
  return next == kTokenNumber || next == kTokenFunction || next == kTokenConstant;
}

void AngleMarkRule(Layout& layout) {
  // While a bracket inside the argument is open the mark waits: in "sin((1+2))" the second '('
  // raises argumentDepth to 1, so 1 and 2 pass without a mark and the first ')' draws it. In
  // "sin(30)" the depth stays 0 and the mark follows 30 directly, inside the bracket.
  if (!layout.markPending || layout.argumentDepth >= 1) return;
  Put(layout, CurrentFont(layout), kTypesetMarkColour, layout.mark);
  layout.markPending = false;
}

void ExponentEndRule(Layout& layout) {
  // An exponent without brackets ends with its first operand: in "2^3+1" only the 3 is small. A
  // sign does not come through here, so in "2^-3" both the minus and the 3 are small.
  if (layout.exponentDepth == 0) layout.small = false;
}

void PutNumber(Layout& layout, const Token& token, char previous) {
  if (DotBeforeOperand(previous)) PutDot(layout);
  char text[kComplexTextSize];
  FormatComplex(token.value, text);
  Put(layout, CurrentFont(layout), kTypesetNumberColour, text);
  // The mark goes before the exponent ends, so that it is drawn in the same font as the number it
  // belongs to.
  AngleMarkRule(layout);
  ExponentEndRule(layout);
}

void PutPi(Layout& layout, TypesetFont font) {
  TypesetExtent stroke = Measure(layout, font, kPiStroke);
  int32_t y = layout.y + stroke.height / kLoweringDivisor;
  DrawAt(layout, font, kTypesetConstantColour, kPiStroke, layout.x, y);
  DrawAt(layout, font, kTypesetConstantColour, kPiStroke, layout.x + stroke.width / 2, y);
  // The second stroke starts half a width in, so the pair covers one and a half widths: with a
  // stroke 10 wide they stand at x and x + 5, and the pen moves by 15.
  layout.x += stroke.width + stroke.width / 2;
}

void PutConstant(Layout& layout, const Token& token) {
  TypesetFont font = SerifFont(layout);
  if (token.code == kConstPi) {
    PutPi(layout, font);
  } else if (token.code == kConstAns) {
    Put(layout, font, kTypesetConstantColour, kAnsText, true);
  } else if (token.code == kConstX || token.code >= kConstA) {
    // Codes from kConstA up map to consecutive letters: 252 gives 'a' + 2, which is 'c'.
    const char letter[] = {token.code == kConstX ? 'x' : static_cast<char>('a' + token.code - kConstA),
                           '\0'};
    Put(layout, font, kTypesetConstantColour, letter);
  }
  AngleMarkRule(layout);
  ExponentEndRule(layout);
}

void PutFunction(Layout& layout, const Token& token, char previous) {
  if (DotBeforeOperand(previous)) PutDot(layout);
  const ExpressionFunction* function = FunctionByCode(token.code);
  if (!function) return;
  switch (function->look) {
    case FunctionLook::Plain: PutPlain(layout, function->name); break;
    case FunctionLook::Angle:
      PutPlain(layout, function->name);
      layout.markPending = true;
      break;
    case FunctionLook::Arc:
      PutPlain(layout, function->name + 1);  // the name of the function it inverts
      // Pieces are placed by their top-left corner, so the tiny font at an unchanged y already
      // looks raised.
      Put(layout, kTypesetTiny, kTypesetPlainColour, kArcSuffix);
      break;
  }
}

void PutOpenBracket(Layout& layout, char previous) {
  if (DotBeforeBracket(previous)) PutDot(layout);
  PutPlain(layout, "(");
  // The function's own bracket follows its name directly and is not counted; only brackets deeper
  // in the argument hold the mark back.
  if (layout.markPending && previous != kTokenFunction) ++layout.argumentDepth;
  if (layout.small) ++layout.exponentDepth;
}

void PutCloseBracket(Layout& layout, char next) {
  PutPlain(layout, ")");
  // The decrement runs only while a mark is pending, matching the condition under which
  // PutOpenBracket counts.
  if (layout.markPending && --layout.argumentDepth < 1) {
    // Closing the function's own bracket, as in "sin()", takes the count to -1; the reset lets the
    // next function start from 0.
    layout.argumentDepth = 0;
    AngleMarkRule(layout);
  }
  if (DotAfterBracket(next)) PutDot(layout);
  if (layout.exponentDepth > 0) {
    // The bracket itself is already drawn small. In "2^((1+2)*3)" the depth runs 1, 2, 1, 0, so
    // the exponent lasts until the outer bracket closes.
    if (--layout.exponentDepth == 0) layout.small = false;
  } else {
    layout.small = false;
  }
}

// "^" starts an exponent; inside one it is shown as written.
void PutPower(Layout& layout) {
  if (layout.small) {
    PutPlain(layout, "^");
  } else {
    // Nothing is drawn and y stays as it is: the font change alone shows the exponent, since
    // smaller text aligned at the top reads as raised.
    layout.small = true;
  }
}

void PutToken(Layout& layout, const Token* token, char previous) {
  switch (token->kind) {
    case kTokenNumber: PutNumber(layout, *token, previous); break;
    case kTokenConstant: PutConstant(layout, *token); break;
    case kTokenMarker:
      Put(layout, SerifFont(layout), kTypesetConstantColour, kMarkerText);
      break;
    case kTokenFunction: PutFunction(layout, *token, previous); break;
    case '(': PutOpenBracket(layout, previous); break;
    // Reading one token ahead stays inside the array because an end token follows the last real
    // one.
    case ')': PutCloseBracket(layout, token[1].kind); break;
    case '^': PutPower(layout); break;
    case '+': PutPlain(layout, "+"); break;
    case '-': PutPlain(layout, "-"); break;
    case '*': PutPlain(layout, kTimesSign); break;
    case '/': PutPlain(layout, kDivideSign); break;
    case '!': Put(layout, CurrentFont(layout), kTypesetFactorialColour, "!"); break;
    default: break;
  }
}

void WrapIfFull(Layout& layout) {
  // Tested after a token is drawn, so a token is not split; the last width stands in for the next
  // one, which is not yet known. With right at 500 and a margin of 64, a pen at 400 after a piece
  // 40 wide gives 504 and breaks the line.
  if (layout.x + layout.lastWidth + layout.wrap.margin > layout.right) {
    layout.x = layout.x0 + layout.wrap.indent;
    layout.y += layout.wrap.lineAdvance;
  }
}

}  // namespace

TypesetFontStyle TypesetFontStyleFor(TypesetFont font, int32_t size, bool calibri,
                                     bool referenceSerif) {
  const char* sans = calibri ? kSansFace : kFallbackFace;
  const char* serif = referenceSerif ? kSerifFace : kFallbackFace;
  // Multiplying before dividing keeps the fraction in integers: a size of 48 gives 28 here and 19
  // for the tiny font.
  int32_t small = size * kSmallTenths / 10;
  switch (font) {
    case kTypesetSmall: return {sans, small, false};
    case kTypesetTiny: return {sans, size * kTinyTenths / 10, false};
    case kTypesetSerif: return {serif, size, true};
    case kTypesetSerifSmall: return {serif, small, true};
    default: return {sans, size, false};
  }
}

int32_t LayOutExpression(const TypesetSurface& surface, int32_t x0, int32_t y0, int32_t right,
                         const char* text, char* message, AngleMode mode,
                         const TypesetWrap& wrap) {
  Token tokens[kTokenCapacity];
  char scratch[kEvalMessageSize] = "";
  // The tokenizer copies its warning without testing for null, so a caller that passes no message
  // gets the scratch buffer.
  Tokenize(text ? text : "", tokens, message ? message : scratch);

  Layout layout = {};
  layout.surface = &surface;
  layout.mark = mode == RadianMode ? kRadianMark : kDegreeMark;
  layout.x0 = x0;
  layout.right = right;
  layout.wrap = wrap;
  layout.x = x0;
  layout.y = y0;
  // The end kind matches none of the dot rules, so the first token gets no dot before it.
  char previous = kTokenEnd;
  for (const Token* token = tokens; token->kind != kTokenEnd; ++token) {
    PutToken(layout, token, previous);
    previous = token->kind;
    WrapIfFull(layout);
  }
  // The last token's wrap check has already run, so the cursor may start a new line, and the
  // returned y then includes that line. After a trailing '^' it is drawn small, showing that an
  // exponent is expected.
  Put(layout, CurrentFont(layout), kTypesetCursorColour, kCursor);
  return layout.y;
}
