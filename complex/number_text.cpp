/*
 * Converts doubles to decimal text and back with to_chars and from_chars, which ignore the locale.
 * FormatDouble rounds once to the wanted digits, then arranges them in fixed or exponent form.
 * ReadDecimal copies the accepted characters into a clean string for from_chars, and notes on the
 * way what it needs to settle a result out of range.
 */
#include "complex/number_text.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

namespace {

// A bounded writer in the manner of snprintf: counts everything, stores what fits.
struct TextWriter {
  char* text;
  size_t size;
  size_t length = 0;

  void Put(char c) {
    // Comparing length + 1 keeps a byte for the terminator and avoids size - 1, which would wrap
    // round for size 0.
    if (length + 1 < size) text[length] = c;
    ++length;
  }
  void Put(const char* s, size_t n) {
    for (size_t k = 0; k < n; ++k) Put(s[k]);
  }
  void Finish() {
    if (size == 0) return;
    text[length < size ? length : size - 1] = '\0';
  }
};

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

size_t FormatDouble(double v, int precision, char* text, size_t size) {
  TextWriter out{text, size};
  if (std::isnan(v)) {
    out.Put(kNanText, std::strlen(kNanText));
    out.Finish();
    return out.length;
  }
  // signbit also catches negative zero, which prints as "-0".
  if (std::signbit(v)) out.Put('-');
  v = std::fabs(v);
  if (std::isinf(v)) {
    out.Put(kInfinityText, std::strlen(kInfinityText));
    out.Finish();
    return out.length;
  }
  // The upper limit of 17 also keeps the digits within the buffers below.
  int p = precision < 1 ? 1 : (precision > 17 ? 17 : precision);

  // Round once to p significant digits: "d.ddde+X". Every later step only rearranges them.
  char sci[40];
  // For example, 1234.5 with p = 6 gives "1.23450e+03": digits 123450 and exponent 3, of which 5
  // digits are kept, written as "1234.5".
  auto r = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, p - 1);
  char digits[20];
  int nd = 0;
  const char* s = sci;
  for (; s < r.ptr && *s != 'e'; ++s)
    if (IsDigit(*s)) digits[nd++] = *s;
  int exponent = 0;
  // from_chars takes a minus sign but no plus, so a plus is stepped over.
  std::from_chars(s + (s[1] == '+' ? 2 : 1), r.ptr, exponent);

  // %g drops trailing zeros of the fraction.
  int keep = nd;
  while (keep > 1 && digits[keep - 1] == '0') --keep;

  // The exponent is the one after rounding: 999999.9 with p = 6 becomes 1.00000e+06, so it is
  // written as "1e+006".
  if (exponent < p && exponent >= -4) {
    if (exponent >= 0) {
      int whole = exponent + 1;
      // Zeros dropped from the end are put back before the point: 1200 keeps the digits 12 and
      // gets two zeros.
      for (int k = 0; k < whole; ++k) out.Put(k < keep ? digits[k] : '0');
      if (keep > whole) {
        out.Put('.');
        out.Put(digits + whole, static_cast<size_t>(keep - whole));
      }
    } else {
      out.Put("0.", 2);
      // Exponent -4 puts three zeros after the point, so 0.00012 comes out as "0.00012".
      for (int k = -1; k > exponent; --k) out.Put('0');
      out.Put(digits, static_cast<size_t>(keep));
    }
  } else {
    out.Put(digits[0]);
    if (keep > 1) {
      out.Put('.');
      out.Put(digits + 1, static_cast<size_t>(keep - 1));
    }
    out.Put('e');
    out.Put(exponent < 0 ? '-' : '+');
    char e[8];
    auto er = std::to_chars(e, e + sizeof e, exponent < 0 ? -exponent : exponent);
    for (size_t n = static_cast<size_t>(er.ptr - e); n < 3; ++n) out.Put('0');
    out.Put(e, static_cast<size_t>(er.ptr - e));
  }
  out.Finish();
  return out.length;
}

double ReadDecimal(const char* begin, const char* end, const char* ignore, bool* found) {
  const char* p = begin;
  // The test of *p matters because strchr also finds the terminator of ignore, so a zero byte
  // would be skipped.
  auto skipIgnored = [&] {
    while (ignore && p < end && *p && std::strchr(ignore, *p)) ++p;
  };
  // Moves p past ignored characters first, so a following *p++ takes the very character peek
  // returned. The end reads as '\0', which ends every loop here.
  auto peek = [&]() -> char {
    skipIgnored();
    return p < end ? *p : '\0';
  };

  while (IsBlank(peek())) ++p;
  bool negative = false;
  if (peek() == '+' || peek() == '-') negative = *p++ == '-';

  // The number without its sign, in the form from_chars takes, and the facts needed to tell
  // overflow from underflow.
  std::string number;
  int digitCount = 0;
  int leadingWhole = 0;      // significant digits before the point
  int zerosAfterPoint = 0;   // zeros between the point and the first significant digit
  bool seenSignificant = false;
  while (IsDigit(peek())) {
    char c = *p++;
    number += c;
    ++digitCount;
    if (c != '0') seenSignificant = true;
    if (seenSignificant) ++leadingWhole;
  }
  if (peek() == '.') {
    ++p;
    number += '.';
    while (IsDigit(peek())) {
      char c = *p++;
      number += c;
      ++digitCount;
      if (!seenSignificant) {
        if (c == '0') ++zerosAfterPoint;
        else seenSignificant = true;
      }
    }
  }
  if (found) *found = digitCount > 0;
  if (digitCount == 0) return 0.0;

  long long exponent = 0;
  if (peek() == 'e' || peek() == 'E') {
    const char* mark = p;
    ++p;
    std::string tail = "e";
    if (peek() == '+' || peek() == '-') tail += *p++;
    if (IsDigit(peek())) {
      bool expNegative = tail.size() == 2 && tail[1] == '-';
      while (IsDigit(peek())) {
        char c = *p++;
        tail += c;
        // The cap keeps the count from overflowing on a long exponent; its size still decides the
        // direction, and tail keeps all the digits.
        if (exponent < 100000000) exponent = exponent * 10 + (c - '0');
      }
      if (expNegative) exponent = -exponent;
      number += tail;
    } else {
      p = mark;  // "2e" or "2e+": the exponent is not part of the number
    }
  }

  double value = 0.0;
  auto r = std::from_chars(number.data(), number.data() + number.size(), value,
                           std::chars_format::general);
  if (r.ec == std::errc::result_out_of_range) {
    if (!seenSignificant) {
      value = 0.0;
    } else {
      // The value lies below 10^magnitude and at or above a tenth of that. "1e400" gives 1 + 400 =
      // 401, an infinity; "0.001e-400" gives -400 - 2 = -402, zero.
      long long magnitude = leadingWhole > 0 ? leadingWhole + exponent
                                             : exponent - zerosAfterPoint;
      value = magnitude > 0 ? HUGE_VAL : 0.0;
    }
  }
  // Applying the sign last lets "-0" give negative zero and "-1e400" negative infinity.
  return negative ? -value : value;
}
