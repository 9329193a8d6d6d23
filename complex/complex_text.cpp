#include "complex/complex_text.h"

#include <cmath>
#include <cstring>

#include "complex/number_text.h"

namespace {

// Above this ratio of the parts, the smaller one is noise and is not written.
constexpr double kNegligibleRatio = 1000000.0;

struct Out {
  char* text;
  size_t used = 0;

  void Str(const char* s) {
    for (; *s; ++s)
      if (used + 1 < static_cast<size_t>(kComplexTextSize)) text[used++] = *s;
    text[used] = '\0';
  }
  void Number(double v, int precision) {
    size_t room = static_cast<size_t>(kComplexTextSize) - used;
    size_t n = FormatDouble(v, precision, text + used, room);
    used += n < room ? n : room - 1;
  }
};

int Format(const Complex& z, char* text, int precision) {
  double r = z.re;
  double i = z.im;
  if (i != 0 && std::fabs(r / i) > kNegligibleRatio) i = 0;
  if (r != 0 && std::fabs(i / r) > kNegligibleRatio) r = 0;

  Out out{text};
  text[0] = '\0';
  if (i == 0) {
    out.Number(r, precision);
  } else if (r == 0 && (i == 1 || i == -1)) {
    out.Str(i < 0 ? "-j" : "j");
  } else if (r == 0 && (i > 0 || i < 0)) {
    out.Str(i < 0 ? "-j" : "j");
    out.Number(std::fabs(i), precision);
  } else if (i == 1) {
    out.Number(r, precision);
    out.Str("+j");
  } else if (i > 0) {
    out.Number(r, precision);
    out.Str("+j");
    out.Number(std::fabs(i), precision);
  } else if (i == -1) {
    out.Number(r, precision);
    out.Str("-j");
  } else {
    // i < 0, and the fallback for a NaN imaginary part, which matches no other row.
    out.Number(r, precision);
    out.Str("-j");
    out.Number(std::fabs(i), precision);
  }
  return 1;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsUnit(char c) { return Lower(c) == 'i' || Lower(c) == 'j'; }

// The reader behind ParseComplex. Returns whether the imaginary coefficient was written out
// as a number that is zero, which is then taken as 1 (or -1) like an unwritten one: '3+j0' and
// '0j' read as 3+j and j.
bool Parse(const char* text, const char* end, Complex& out) {
  const size_t length = static_cast<size_t>(end - text);
  Complex value{0.0, 0.0};
  bool written = false;      // the coefficient's text holds a number
  bool zeroWritten = false;  // ... and it was zero, replaced by one

  const char* unit = nullptr;
  bool hasSign = false;
  for (const char* p = text; p < end; ++p) {
    if (!unit && IsUnit(*p)) unit = p;
    if (*p == '+' || *p == '-') hasSign = true;
  }

  if (!unit) {
    value.re = ReadDecimal(text, end);
  } else if (unit == end - 1 && !hasSign) {
    // Postfix unit: the digits before it are the coefficient ('4j').
    value.im = ReadDecimal(text, end, nullptr, &written);
    if (value.im == 0) {
      value.im = 1;
      zeroWritten = written;
    }
  } else {
    const char* sign = nullptr;
    for (const char* p = unit;; --p) {
      if (*p == '+' || *p == '-') {
        sign = p;
        break;
      }
      if (p == text) break;
    }
    if (!sign) {
      // Prefix unit with no sign: 'j4'.
      value.im = ReadDecimal(text + (length > 0 ? 1 : 0), end, nullptr, &written);
      if (value.im == 0) {
        value.im = 1;
        zeroWritten = written;
      }
    } else {
      value.re = ReadDecimal(text, sign);
      value.im = ReadDecimal(sign, end, "iIjJ", &written);
      if (value.im == 0) {
        value.im = *sign == '+' ? 1 : -1;
        zeroWritten = written;
      }
    }
  }
  out = value;
  return zeroWritten;
}

}  // namespace

int FormatComplex(const Complex& z, char* text) { return Format(z, text, 6); }
int FormatComplexShort(const Complex& z, char* text) { return Format(z, text, 3); }

int ParseComplex(const char* text, Complex& out) {
  return ParseComplexRange(text, text + std::strlen(text), out);
}

int ParseComplexRange(const char* text, const char* end, Complex& out) {
  Parse(text, end, out);
  return 1;
}

bool ParseComplexStrict(const char* text, Complex& out) {
  Complex value;
  if (Parse(text, text + std::strlen(text), value)) return false;
  out = value;
  return true;
}
