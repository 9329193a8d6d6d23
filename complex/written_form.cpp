#include "complex/written_form.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "complex/complex_text.h"
#include "complex/number_text.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }
bool IsUnit(char c) { return c == 'i' || c == 'I' || c == 'j' || c == 'J'; }

// The digits of one part as written: the real number, or the imaginary coefficient without its
// unit. Empty (begin == end) when the part is not written ('j', '3', '-j').
struct PartText {
  const char* begin = nullptr;
  const char* end = nullptr;
};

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

// The imaginary part after its sign, if any: 'j', 'j4', 'j2.5e-003' or the postfix '4j'; its
// coefficient's text goes to coefficient.
bool IsImaginary(const char* p, const char* end, PartText& coefficient) {
  if (p < end && IsUnit(*p)) {
    ++p;
    coefficient = {p, end};
    return p == end || (SkipNumber(p, end, true) && p == end);
  }
  if (p == end) return false;
  coefficient = {p, end - 1};
  return SkipNumber(p, end, false) && p + 1 == end && IsUnit(*p);
}

// IsWrittenComplex, telling where the two parts' digits stand.
bool ScanWritten(const char* begin, const char* end, PartText& real, PartText& imaginary) {
  real = imaginary = PartText{};
  const char* p = begin;
  if (p < end && IsSign(*p)) ++p;
  if (IsImaginary(p, end, imaginary)) return true;
  imaginary = PartText{};
  const char* number = p;
  if (!SkipNumber(p, end, true)) return false;
  real = {number, p};
  if (p == end) return true;
  return IsSign(*p) && IsImaginary(p + 1, end, imaginary);
}

// Whether a part's text is out of the range of doubles, and which way.
WrittenReading PartRange(const PartText& part) {
  if (part.begin == part.end) return WrittenReading::kRead;
  const double value = ReadDecimal(part.begin, part.end);
  if (std::isinf(value)) return WrittenReading::kTooLarge;
  if (value != 0) return WrittenReading::kRead;
  for (const char* p = part.begin; p < part.end && *p != 'e' && *p != 'E'; ++p)
    if (IsDigit(*p) && *p != '0') return WrittenReading::kTooSmall;
  return WrittenReading::kRead;
}

}  // namespace

bool IsWrittenComplex(const char* begin, const char* end) {
  PartText real;
  PartText imaginary;
  return ScanWritten(begin, end, real, imaginary);
}

WrittenOutcome ReadWrittenComplex(const char* text, Complex& out) {
  PartText real;
  PartText imaginary;
  if (!ScanWritten(text, text + std::strlen(text), real, imaginary))
    return {WrittenReading::kNotWritten, false};
  const WrittenReading realRange = PartRange(real);
  if (realRange != WrittenReading::kRead) return {realRange, false};
  const WrittenReading imaginaryRange = PartRange(imaginary);
  if (imaginaryRange != WrittenReading::kRead) return {imaginaryRange, true};
  if (!ParseComplexStrict(text, out)) return {WrittenReading::kZeroCoefficient, false};
  return {WrittenReading::kRead, false};
}

void DescribeWrittenRefusal(const char* text, WrittenOutcome outcome, const char* program,
                            char* message, size_t size) {
  constexpr int kLimitDigits = 2;
  char limit[kComplexTextSize];
  const char* part = outcome.imaginaryPart ? "an imaginary" : "a real";
  switch (outcome.reading) {
    case WrittenReading::kTooLarge:
      FormatDouble(std::numeric_limits<double>::max(), kLimitDigits, limit, sizeof limit);
      std::snprintf(message, size,
                    "has %s part too large for the range of numbers, which ends near %s", part,
                    limit);
      return;
    case WrittenReading::kTooSmall:
      FormatDouble(std::numeric_limits<double>::denorm_min(), kLimitDigits, limit,
                   sizeof limit);
      std::snprintf(message, size,
                    "has %s part too small for the range of numbers: not zero, but nearer zero "
                    "than %s, the smallest number",
                    part, limit);
      return;
    case WrittenReading::kZeroCoefficient: {
      Complex typed;
      ParseComplex(text, typed);
      char reading[kComplexTextSize];
      FormatComplex(typed, reading);
      std::snprintf(message, size,
                    "writes its imaginary part as a zero, which %s reads as %s; for a real "
                    "value write the real part alone",
                    program, reading);
      return;
    }
    case WrittenReading::kNotWritten:
    case WrittenReading::kRead:
      break;
  }
  std::snprintf(message, size,
                "is not a complex number as %s writes one, such as 3, -2.5, j4, 3-j4 or "
                "1e-006+j2",
                program);
}
