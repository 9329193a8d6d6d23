#include <cstring>

#include "calc/token.h"
#include "complex/complex_text.h"

namespace {

struct Name {
  const char* text;
  char kind;
  uint8_t code;
};

// The names besides the functions' (calc/expression_functions.h).
constexpr Name kNames[] = {
    {"ans", kTokenConstant, kConstAns},   {"pi", kTokenConstant, kConstPi},
    {"x", kTokenConstant, kConstX},       {"a", kTokenConstant, kConstA + 0},
    {"b", kTokenConstant, kConstA + 1},   {"c", kTokenConstant, kConstA + 2},
    {"d", kTokenConstant, kConstA + 3},   {"e", kTokenConstant, kConstA + 4},
    {"f", kTokenConstant, kConstA + 5},   {"y=", kTokenMarker, 0},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOperator(char c) { return c != '\0' && std::strchr("()/*+-^!", c) != nullptr; }
bool StartsNumber(char c) { return IsDigit(c) || c == '.' || c == 'i' || c == 'j'; }
bool ContinuesNumber(char c) { return StartsNumber(c) || c == 'e'; }

bool HasPrefix(const char* text, const char* prefix) {
  for (; *prefix; ++text, ++prefix)
    if (*text != *prefix) return false;
  return true;
}

// The longest name, of a function or of anything else, that the text starts with, which
// settles every overlap (sinh over sin, exp over e, abs/arg/ans/asin over a, cos over c);
// false when no name fits.
bool MatchName(const char* text, Name& match) {
  size_t longest = 0;
  auto consider = [&](const char* name, char kind, uint8_t code) {
    const size_t length = std::strlen(name);
    if (length > longest && HasPrefix(text, name)) {
      longest = length;
      match = Name{name, kind, code};
    }
  };
  for (const ExpressionFunction& f : ExpressionFunctions())
    consider(f.name, kTokenFunction, f.code);
  for (const Name& name : kNames) consider(name.text, name.kind, name.code);
  return longest > 0;
}

}  // namespace

int Tokenize(const char* text, Token* tokens, char* message) {
  int count = 0;
  const char* p = text;
  while (*p && count < kTokenCapacity - 1) {
    Token token{{0.0, 0.0}, 0, 0};
    if (IsOperator(*p)) {
      token.kind = *p++;
    } else if (StartsNumber(*p)) {
      const char* start = p++;
      while (ContinuesNumber(*p) || ((*p == '+' || *p == '-') && p[-1] == 'e')) ++p;
      ParseComplexRange(start, p, token.value);
      token.kind = kTokenNumber;
      // A unit written after its digits ('3j') reads correctly but is not the house style.
      if (p - start > 1 && (p[-1] == 'i' || p[-1] == 'j') && IsDigit(p[-2]))
        CopyMessage(message, kPostfixWarning);
    } else {
      Name match{};
      if (!MatchName(p, match)) {
        ++p;  // a character that belongs to no token
        continue;
      }
      token.kind = match.kind;
      token.code = match.code;
      p += std::strlen(match.text);
    }
    tokens[count++] = token;
  }
  tokens[count] = Token{{0.0, 0.0}, 0, kTokenEnd};
  return 1;
}
