/*
 * Measures how far a double result lies from the true value, with MPFR supplying that value. A
 * name is looked up in one of two tables to get MPFR's function, Exact evaluates it at 256 bits,
 * and Distance expresses the gap in units in the last place. MeasureAccuracy repeats this along a
 * range's seeded stream and keeps the worst case.
 */
#include "tests/real/ulp_reference.h"

#include <cmath>
#include <cstring>

namespace {

// Bits of the exact values: far beyond the 53 of a double, so that the distance of a result
// from the exact value is known to many more places than it is printed with.
constexpr mpfr_prec_t kExactBits = 256;

struct UnaryEntry {
  const char* name;
  MpfrUnary f;
};
struct BinaryEntry {
  const char* name;
  MpfrBinary f;
};

const UnaryEntry kUnary[] = {
    {"sqrt", mpfr_sqrt}, {"exp", mpfr_exp},   {"log", mpfr_log},   {"sinh", mpfr_sinh},
    {"cosh", mpfr_cosh}, {"tanh", mpfr_tanh}, {"sin", mpfr_sin},   {"cos", mpfr_cos},
    {"tan", mpfr_tan},   {"asin", mpfr_asin}, {"acos", mpfr_acos}, {"atan", mpfr_atan},
};
const BinaryEntry kBinary[] = {
    {"pow", mpfr_pow},
    {"atan2", mpfr_atan2},  // atan2(y, x): the first argument is y, as in the C library
};

// An MPFR number that frees itself.
struct Number {
  mpfr_t v;
  explicit Number(mpfr_prec_t bits) { mpfr_init2(v, bits); }
  ~Number() { mpfr_clear(v); }
  // A copy would share the same digits in memory, and both destructors would free them.
  Number(const Number&) = delete;
  Number& operator=(const Number&) = delete;
};

// A double as an MPFR number, exactly.
void SetDouble(Number& n, double x) { mpfr_set_d(n.v, x, MPFR_RNDN); }

double Distance(const Number& exact, double result) {
  if (mpfr_nan_p(exact.v)) return std::isnan(result) ? 0.0 : INFINITY;
  if (std::isnan(result)) return INFINITY;
  const double rounded = mpfr_get_d(exact.v, MPFR_RNDN);
  if (std::isinf(rounded)) return result == rounded ? 0.0 : INFINITY;

  int ulpExponent = -1074;
  // Below 2^-1022 the spacing stays 2^-1074; from there up it follows the rounded value's
  // exponent, so 3.0 is measured in 2^(1-52) = 2^-51.
  if (std::fabs(rounded) >= 0x1p-1022) {
    ulpExponent = std::ilogb(rounded) - 52;
  }
  Number r(kExactBits);
  if (std::isinf(result)) {
    mpfr_set_si_2exp(r.v, result > 0 ? 1 : -1, 1024, MPFR_RNDN);
  } else {
    SetDouble(r, result);
  }
  Number difference(kExactBits);
  mpfr_sub(difference.v, r.v, exact.v, MPFR_RNDN);
  mpfr_abs(difference.v, difference.v, MPFR_RNDN);
  mpfr_mul_2si(difference.v, difference.v, -ulpExponent, MPFR_RNDN);
  // Rounded up, so that a nonzero gap is never reported as 0.
  return mpfr_get_d(difference.v, MPFR_RNDU);
}

}  // namespace

MpfrUnary ReferenceUnary(const char* name) {
  for (const UnaryEntry& e : kUnary) {
    if (std::strcmp(e.name, name) == 0) return e.f;
  }
  return nullptr;
}

MpfrBinary ReferenceBinary(const char* name) {
  for (const BinaryEntry& e : kBinary) {
    if (std::strcmp(e.name, name) == 0) return e.f;
  }
  return nullptr;
}

namespace {

void Exact(Number& out, MpfrUnary f, double x) {
  // 53 bits hold every finite double exactly, subnormals too, so the only rounding is that of the
  // result into out.
  Number a(53);
  SetDouble(a, x);
  f(out.v, a.v, MPFR_RNDN);
}

void Exact(Number& out, MpfrBinary f, double x, double y) {
  Number a(53);
  Number b(53);
  SetDouble(a, x);
  SetDouble(b, y);
  f(out.v, a.v, b.v, MPFR_RNDN);
}

}  // namespace

double CorrectlyRounded(MpfrUnary f, double x) {
  Number exact(kExactBits);
  Exact(exact, f, x);
  // Rounded first to 256 bits, then to double; this equals a single rounding unless the exact
  // value lies within the 256-bit error of the midpoint between two doubles.
  return mpfr_get_d(exact.v, MPFR_RNDN);
}

double CorrectlyRounded(MpfrBinary f, double x, double y) {
  Number exact(kExactBits);
  Exact(exact, f, x, y);
  return mpfr_get_d(exact.v, MPFR_RNDN);
}

double UlpError(MpfrUnary f, double x, double result) {
  Number exact(kExactBits);
  Exact(exact, f, x);
  return Distance(exact, result);
}

double UlpError(MpfrBinary f, double x, double y, double result) {
  Number exact(kExactBits);
  Exact(exact, f, x, y);
  return Distance(exact, result);
}

RangeAccuracy MeasureAccuracy(const UnaryFunctionCase& c, const ArgumentRange& range, int count) {
  MpfrUnary reference = ReferenceUnary(c.name);
  RangeAccuracy worst;
  ArgumentStream stream = StreamFor(c.name, range);
  for (int k = 0; k < count; ++k) {
    double x = stream.Draw(range);
    double result = c.f(x);
    double error = UlpError(reference, x, result);
    // The first argument is taken even at error 0, so the record holds a real argument and result;
    // after that only a larger error replaces it, and of equal ones the earliest stays.
    if (error > worst.maxError || k == 0) worst = {error, x, 0.0, result};
  }
  return worst;
}

RangeAccuracy MeasureAccuracy(const BinaryFunctionCase& c, const RangePair& pair, int count) {
  MpfrBinary reference = ReferenceBinary(c.name);
  RangeAccuracy worst;
  ArgumentStream stream = StreamFor(c.name, pair);
  for (int k = 0; k < count; ++k) {
    // Drawn in two statements because the order of evaluation within one call's arguments is
    // unspecified, and drawing y first would change both values.
    double x = stream.Draw(pair.x);
    double y = stream.Draw(pair.y);
    double result = c.f(x, y);
    double error = UlpError(reference, x, y, result);
    if (error > worst.maxError || k == 0) worst = {error, x, y, result};
  }
  return worst;
}
