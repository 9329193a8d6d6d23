/*
 * Supplies the table of real functions under test and reduces a function's results to one hash.
 * The function and range names seed an ArgumentStream, Draw turns its numbers into arguments, and
 * ResultHash folds in the bits of each result. Nothing random enters, so the same names, ranges
 * and count give the same arguments on each run; renaming a case or a range, or reordering the
 * ranges, changes the hash.
 */
#include "tests/complex/real_function_cases.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ostream>
#include <utility>

#include "complex/fpu.h"

namespace {

// The C library's square root is exact (correctly rounded) on every build; ComplexAbs relies
// on that, and it shows the checks at work on a function whose results are known to agree.
double SquareRoot(double x) { return StoredDouble(std::sqrt(x)); }

// Both ends can be drawn. This range stops at the largest subnormal, and kTiny starts at the next
// double, the smallest normal one.
const ArgumentRange kSubnormal{"subnormal", 4.9406564584124654e-324, 2.2250738585072009e-308,
                               Spread::Representable};
const ArgumentRange kTiny{"tiny", 2.2250738585072014e-308, 0x1p-26, Spread::Representable};
const ArgumentRange kUnitBinades{"unit", 0.5, 2.0, Spread::Representable};
const ArgumentRange kOrdinary{"ordinary", 0x1p-26, 1e6, Spread::Representable};
const ArgumentRange kHuge{"huge", 1e6, DBL_MAX, Spread::Representable};

uint64_t HashText(const char* text) {
  ResultHash h;
  for (const char* p = text; *p; ++p) {
    h.value ^= static_cast<unsigned char>(*p);
    h.value *= 1099511628211ull;
  }
  return h.value;
}

}  // namespace

void PrintTo(const UnaryFunctionCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const BinaryFunctionCase& c, std::ostream* os) { *os << c.name; }

const std::vector<UnaryFunctionCase>& UnaryFunctionCases() {
  static const std::vector<UnaryFunctionCase> cases = {
      {"sqrt", SquareRoot, {kSubnormal, kTiny, kUnitBinades, kOrdinary, kHuge}, 0xbefc3b9b5f68e018ull},
  };
  return cases;
}

const std::vector<BinaryFunctionCase>& BinaryFunctionCases() {
  static const std::vector<BinaryFunctionCase> cases = {};
  return cases;
}

uint64_t ArgumentStream::Next() {
  state += 0x9E3779B97F4A7C15ull;
  uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double ArgumentStream::Draw(const ArgumentRange& range) {
  if (range.spread == Spread::Uniform) {
    double unit = static_cast<double>(Next() >> 11) * 0x1p-53;
    return StoredDouble(range.low + StoredDouble((range.high - range.low) * unit));
  }
  // For doubles of one sign the bit patterns sort like the magnitudes, so an even draw over
  // patterns gives each full binade the same share. From 0.5 to 2.0 there are 2^53 + 1 patterns,
  // both ends included. The sign comes from low alone, so a range must not cross zero.
  uint64_t a = DoubleBits(std::fabs(range.low));
  uint64_t b = DoubleBits(std::fabs(range.high));
  if (a > b) std::swap(a, b);
  uint64_t magnitude = a + Next() % (b - a + 1);
  return std::signbit(range.low) ? -DoubleFromBits(magnitude) : DoubleFromBits(magnitude);
}

ArgumentStream StreamFor(const char* function, const ArgumentRange& range) {
  return ArgumentStream{HashText(function) ^ (HashText(range.name) * 31)};
}

// The unequal factors keep a pair of equal names from cancelling out, and give (x, y) and (y, x)
// different streams.
ArgumentStream StreamFor(const char* function, const RangePair& pair) {
  return ArgumentStream{HashText(function) ^ (HashText(pair.x.name) * 31) ^
                        (HashText(pair.y.name) * 37)};
}

void ResultHash::Add(double v) {
  uint64_t bits = DoubleBits(v);
  // Shifting takes the low byte first whatever the machine's byte order, so the hash does not
  // depend on it.
  for (int k = 0; k < 8; ++k) {
    value ^= (bits >> (8 * k)) & 0xFF;
    value *= 1099511628211ull;
  }
}

uint64_t UnaryIdentityHash(const UnaryFunctionCase& c) {
  ResultHash hash;
  for (const ArgumentRange& range : c.ranges) {
    ArgumentStream stream = StreamFor(c.name, range);
    for (int k = 0; k < kIdentityArgumentsPerRange; ++k) hash.Add(c.f(stream.Draw(range)));
  }
  return hash.value;
}

uint64_t BinaryIdentityHash(const BinaryFunctionCase& c) {
  ResultHash hash;
  for (const RangePair& pair : c.ranges) {
    ArgumentStream stream = StreamFor(c.name, pair);
    for (int k = 0; k < kIdentityArgumentsPerRange; ++k) {
      // x is drawn in its own statement, because the order in which call arguments are evaluated
      // is unspecified.
      double x = stream.Draw(pair.x);
      hash.Add(c.f(x, stream.Draw(pair.y)));
    }
  }
  return hash.value;
}

uint64_t DoubleBits(double v) {
  uint64_t bits;
  // Copying the bytes avoids reading a double through an integer pointer, which the aliasing rules
  // forbid.
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

double DoubleFromBits(uint64_t bits) {
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
