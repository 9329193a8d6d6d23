#include "calc/typeset_plain_text.h"

#include <cstring>
#include <vector>

#include "complex/text_utf8.h"

namespace {

// What a piece is, told by its colour and text as the layout drew it.
enum class Part : uint8_t {
  kOperand,  // a number, a constant or a variable
  kMarker,   // "y="
  kDot,      // the dot of an implicit product
  kMark,     // an angle mark
  kFactorial,
  kOpen,
  kClose,
  kOperator,  // + - × ÷ and a "^" shown inline
  kFunction,
  kArcSuffix,  // the raised "-1" of an arc function
};

struct Item {
  std::string text;  // UTF-8
  Part part;
  bool raised;  // drawn in an exponent's font
};

// The pieces as items; the cursor is left out and pi's two strokes become one item.
std::vector<Item> ItemsOf(const TypesetPiece* pieces, size_t count) {
  std::vector<Item> items;
  for (size_t i = 0; i < count; ++i) {
    const TypesetPiece& piece = pieces[i];
    const bool raised = piece.font == kTypesetSmall || piece.font == kTypesetSerifSmall;
    const std::string text = Utf8FromWindows1252(piece.text);
    const bool plainSign =
        std::strlen(piece.text) == 1 && std::strchr("+-\xD7\xF7^", piece.text[0]);
    Item item = {text, Part::kOperand, raised};
    switch (piece.colour) {
      case kTypesetCursorColour: continue;
      case kTypesetNumberColour: break;
      case kTypesetConstantColour:
        if (text == "y=") {
          item.part = Part::kMarker;
        } else if (text == "T") {  // pi: two strokes
          if (i + 1 < count && std::strcmp(pieces[i + 1].text, "T") == 0) ++i;
          item.text = "\xCF\x80";
        }
        break;
      case kTypesetFactorialColour: item.part = Part::kFactorial; break;
      case kTypesetDotColour: item.part = Part::kDot; break;
      case kTypesetMarkColour:
        item.part = Part::kMark;
        if (text == "`") item.text = " rad";
        break;
      default:
        if (piece.font == kTypesetTiny) {
          item.part = Part::kArcSuffix;
          item.text = "\xE2\x81\xBB\xC2\xB9";  // superscript minus, superscript one
          item.raised = i > 0 && items.back().raised;
        } else if (text == "(") {
          item.part = Part::kOpen;
        } else if (text == ")") {
          item.part = Part::kClose;
        } else {
          item.part = plainSign ? Part::kOperator : Part::kFunction;
        }
        break;
    }
    items.push_back(item);
  }
  return items;
}

// The text of a run of items, and whether an operator stands outside every bracket of it.
struct Reading {
  std::string text;
  bool afterOperand = false;  // the last item ends an operand
  int depth = 0;
  bool operatorOutside = false;

  void Spaced(const char* sign) {
    text += ' ';
    text += sign;
    text += ' ';
    if (depth == 0) operatorOutside = true;
    afterOperand = false;
  }
  void Add(const Item& item) {
    switch (item.part) {
      case Part::kOperand:
        if (afterOperand) Spaced("\xC3\x97");  // the product the display shows with no sign
        text += item.text;
        afterOperand = true;
        break;
      case Part::kMarker:
        if (!text.empty()) text += ' ';
        text += "y = ";
        afterOperand = false;
        break;
      case Part::kDot: Spaced(item.text.c_str()); break;
      case Part::kOperator:
        if (afterOperand) {
          Spaced(item.text.c_str());
        } else {
          text += item.text;  // a sign
        }
        break;
      case Part::kOpen:
        text += '(';
        ++depth;
        afterOperand = false;
        break;
      case Part::kClose:
        text += ')';
        if (depth > 0) --depth;
        afterOperand = true;
        break;
      case Part::kMark:
      case Part::kFactorial:
        text += item.text;
        afterOperand = true;
        break;
      case Part::kFunction:
      case Part::kArcSuffix:
        text += item.text;
        afterOperand = false;
        break;
    }
  }
};

// Whether the bracket opened at first closes at last.
bool ClosesAt(const std::vector<Item>& items, size_t first, size_t last) {
  int depth = 0;
  for (size_t i = first; i <= last; ++i) {
    if (items[i].part == Part::kOpen) ++depth;
    if (items[i].part == Part::kClose && --depth == 0) return i == last;
  }
  return false;
}

// An exponent, items [first, end): without its brackets when they hold one operand.
std::string ExponentText(const std::vector<Item>& items, size_t first, size_t end) {
  Reading inner;
  const bool bracketed =
      end - first >= 2 && items[first].part == Part::kOpen && ClosesAt(items, first, end - 1);
  for (size_t i = first + (bracketed ? 1 : 0); i < end - (bracketed ? 1 : 0); ++i) {
    inner.Add(items[i]);
  }
  if (bracketed && inner.operatorOutside) return "(" + inner.text + ")";
  if (!bracketed) {
    Reading whole;
    for (size_t i = first; i < end; ++i) whole.Add(items[i]);
    return whole.text;
  }
  return inner.text;
}

}  // namespace

std::string TypesetPlainText(const TypesetPiece* pieces, size_t count) {
  const std::vector<Item> items = ItemsOf(pieces, count);
  Reading reading;
  for (size_t i = 0; i < items.size();) {
    if (!items[i].raised) {
      reading.Add(items[i++]);
      continue;
    }
    size_t end = i;
    while (end < items.size() && items[end].raised) ++end;
    reading.Spaced("^");
    reading.text += ExponentText(items, i, end);
    reading.afterOperand = true;
    i = end;
  }
  // A marker or an exponent with nothing beside it leaves a space at an end.
  const size_t first = reading.text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return reading.text.substr(first, reading.text.find_last_not_of(' ') - first + 1);
}
