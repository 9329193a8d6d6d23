#include "complex/written_form.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsUnit(char c) { return c == 'i' || c == 'I' || c == 'j' || c == 'J'; }

// Moves p past digits; whether there was one.
bool SkipDigits(const char*& p, const char* end) {
  const char* start = p;
  while (p < end && IsDigit(*p)) ++p;
  return p > start;
}

// Moves p past an unsigned decimal number: digits with an optional fraction ('7', '7.', '.5',
// '2.5') and, when allowed, an exponent ('1e+006'). False, with p anywhere, when there is none.
bool SkipNumber(const char*& p, const char* end, bool exponent) {
  bool digits = SkipDigits(p, end);
  if (p < end && *p == '.') {
    ++p;
    digits = SkipDigits(p, end) || digits;
  }
  if (!digits) return false;
  if (exponent && p < end && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p < end && IsSign(*p)) ++p;
    return SkipDigits(p, end);
  }
  return true;
}

// The imaginary part after its sign, if any: 'j', 'j4', 'j2.5e-003' or the postfix '4j'.
bool IsImaginary(const char* p, const char* end) {
  if (p < end && IsUnit(*p)) {
    ++p;
    return p == end || (SkipNumber(p, end, true) && p == end);
  }
  return SkipNumber(p, end, false) && p + 1 == end && IsUnit(*p);
}

}  // namespace

bool IsWrittenComplex(const char* begin, const char* end) {
  const char* p = begin;
  if (p < end && IsSign(*p)) ++p;
  if (IsImaginary(p, end)) return true;
  if (!SkipNumber(p, end, true)) return false;
  if (p == end) return true;
  return IsSign(*p) && IsImaginary(p + 1, end);
}
