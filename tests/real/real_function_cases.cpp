/*
 * Lists the real functions under test with the ranges their arguments come from, and draws
 * reproducible pseudo-random arguments from those ranges. StreamFor turns the names of a function
 * and a range into a seed, Draw maps each 64-bit step of the stream into the range, and the
 * identity hashes feed the results into one ResultHash in the order they were drawn. Names,
 * bounds, spreads and the order of ranges therefore all influence a hash, and changing one of them
 * changes which arguments are tested.
 */
#include "tests/real/real_function_cases.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <ostream>
#include <utility>

#include "real/fpu.h"
#include "real/real_exp_log.h"
#include "real/real_trig.h"

namespace {

// The C library's square root is exact (correctly rounded) on every build; ComplexAbs relies
// on that, and it shows the checks at work on a function whose results are known to agree.
double SquareRoot(double x) { return StoredDouble(std::sqrt(x)); }

// The smallest positive double, 2^-1074, whose bit pattern is the integer 1.
constexpr double kSmallest = 4.9406564584124654e-324;
constexpr double kSmallestNormal = 2.2250738585072014e-308;

// The upper end is the largest subnormal, one step below kSmallestNormal, so that no normal number
// is drawn.
const ArgumentRange kSubnormal{"subnormal", 4.9406564584124654e-324, 2.2250738585072009e-308,
                               Spread::Representable};
// A Representable spread picks among bit patterns, which gives each of the 996 binades from
// 2^-1022 to 2^-26 an equal share. A uniform draw would almost always land in the top few.
const ArgumentRange kTiny{"tiny", 2.2250738585072014e-308, 0x1p-26, Spread::Representable};
const ArgumentRange kUnitBinades{"unit", 0.5, 2.0, Spread::Representable};
const ArgumentRange kOrdinary{"ordinary", 0x1p-26, 1e6, Spread::Representable};
const ArgumentRange kHuge{"huge", 1e6, DBL_MAX, Spread::Representable};

// Exponential and hyperbolic functions: around zero, ordinary, near the thresholds of overflow
// and underflow (through the subnormal results), and beyond them.
const ArgumentRange kTinyNegative{"tiny negative", -kSmallest, -0x1p-26, Spread::Representable};
// Shares its name with kTiny, and the name feeds the seed. No function lists both, so the two do
// not run the same stream for one function.
const ArgumentRange kTinyAny{"tiny", kSmallest, 0x1p-26, Spread::Representable};
// Ranges that cross zero must be Uniform or Integer, because the Representable branch of Draw
// takes the sign from the low end alone.
const ArgumentRange kAroundZero{"around zero", -1.0, 1.0, Spread::Uniform};
const ArgumentRange kModerate{"moderate", -30.0, 30.0, Spread::Uniform};
const ArgumentRange kExpWide{"wide", -700.0, 700.0, Spread::Uniform};
// Reaches just past the overflow threshold near 709.7827, so about one draw in 570 gives infinity
// and the others stay finite.
const ArgumentRange kExpNearOverflow{"near overflow", 700.0, 709.8, Spread::Uniform};
// Results are subnormal below about -708.4 and round to zero below about -745.13, so this range
// passes through all three kinds.
const ArgumentRange kExpNearUnderflow{"near underflow", -745.2, -700.0, Spread::Uniform};
const ArgumentRange kBeyondOverflow{"huge", 709.8, DBL_MAX, Spread::Representable};
const ArgumentRange kBeyondUnderflow{"huge negative", -DBL_MAX, -745.2, Spread::Representable};
// sinh and cosh are about half of exp, so they overflow later, near 710.4759, and the range ends a
// little beyond that.
const ArgumentRange kHyperbolicNearOverflow{"near overflow", 700.0, 710.5, Spread::Uniform};
const ArgumentRange kHyperbolicNearOverflowNegative{"near overflow negative", -710.5, -700.0,
                                                   Spread::Uniform};
const ArgumentRange kHyperbolicHuge{"huge", -DBL_MAX, -710.4, Spread::Representable};

// Logarithm: every positive binade, near 1, and negative arguments.
const ArgumentRange kNearOne{"near one", 0.99, 1.01, Spread::Uniform};
const ArgumentRange kWide{"wide", kSmallestNormal, DBL_MAX, Spread::Representable};
const ArgumentRange kNegative{"negative", -DBL_MAX, -kSmallest, Spread::Representable};

// Power: bases and exponents in pairs, with results across the whole range.
const ArgumentRange kBaseAnyPositive{"x wide", 1e-300, 1e300, Spread::Representable};
const ArgumentRange kExponentSmall{"y small", -2.0, 2.0, Spread::Uniform};
const ArgumentRange kExponentOrdinary{"y ordinary", -30.0, 30.0, Spread::Uniform};
const ArgumentRange kBaseOrdinary{"x ordinary", 1e-3, 1e3, Spread::Representable};
const ArgumentRange kBaseUnit{"x unit", 0.5, 2.0, Spread::Representable};
// With bases from 0.5 to 2 the results reach 2^2000 and 2^-2000 at the corners, far past overflow
// and underflow.
const ArgumentRange kExponentLarge{"y large", -2000.0, 2000.0, Spread::Uniform};
const ArgumentRange kBaseNearOne{"x near one", 0.99, 1.01, Spread::Uniform};
// Meets bases near 1, where a small error in the logarithm is magnified: 1.01 to the power 1e6 is
// about e^9950 and overflows, while 1.01 to the power 1000 is only about e^9.95.
const ArgumentRange kExponentHuge{"y huge", 1e3, 1e6, Spread::Representable};
const ArgumentRange kBaseSubnormal{"x subnormal", kSmallest, kSmallestNormal,
                                   Spread::Representable};
const ArgumentRange kExponentFraction{"y fraction", -1.0, 1.0, Spread::Uniform};
const ArgumentRange kBaseNegative{"x negative", -100.0, -0.01, Spread::Uniform};
// Whole numbers, since a negative base with a fractional exponent gives only NaN. Odd and even
// ones both occur, so both signs of the result are covered.
const ArgumentRange kExponentInteger{"y integer", -200.0, 200.0, Spread::Integer};

// Angles: both signs, and the doubles around pi/2 and around multiples of it below and above
// the bound where the reduction changes method, where it cancels most bits.
const ArgumentRange kAngles{"angles", -10.0, 10.0, Spread::Uniform};
// The ends enclose pi/2 and lie 1e-13 apart. Doubles are 2^-52 apart here, so the range holds only
// about 450 of them.
const ArgumentRange kNearHalfPi{"near pi/2", 1.5707963267948, 1.5707963267949,
                                Spread::Representable};
const ArgumentRange kNearMultiple{"near 2^18 pi/2", 411774.8322913, 411774.8322914,
                                  Spread::Representable};
const ArgumentRange kNearLargeMultiple{"near 2^20 pi/2", 1647099.3291652, 1647099.3291653,
                                       Spread::Representable};
const ArgumentRange kNegativeHuge{"negative huge", -DBL_MAX, -1e6, Spread::Representable};
// Arc sine and cosine: their domain, the ends of it, and beyond it (NaN).
const ArgumentRange kUnitInterval{"unit interval", -1.0, 1.0, Spread::Uniform};
const ArgumentRange kArcNearOne{"near one", 0.999999, 1.0, Spread::Representable};
const ArgumentRange kArcNearMinusOne{"near minus one", -1.0, -0.999999, Spread::Representable};
const ArgumentRange kBeyondOne{"beyond one", 1.0, 4.0, Spread::Uniform};
// Slopes for the arc tangents.
const ArgumentRange kSlopes{"slopes", -20.0, 20.0, Spread::Uniform};
const ArgumentRange kNegativeOrdinary{"negative ordinary", -1e6, -0x1p-26, Spread::Representable};

// Shared by sin, cos and tan, so a change here alters the arguments of all three.
std::vector<ArgumentRange> AngleRanges() {
  return {kSubnormal, kTiny,         kOrdinary,          kHuge,         kAngles,
          kNearHalfPi, kNearMultiple, kNearLargeMultiple, kNegativeHuge};
}

std::vector<ArgumentRange> UnitRanges() {
  return {kSubnormal, kTiny, kUnitInterval, kArcNearOne, kArcNearMinusOne, kBeyondOne};
}

// Depends on the characters and not on the pointer, so seeds are the same in every run.
uint64_t HashText(const char* text) {
  ResultHash h;
  h.AddText(text);
  return h.value;
}

}  // namespace

void PrintTo(const UnaryFunctionCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const BinaryFunctionCase& c, std::ostream* os) { *os << c.name; }

// The table is built on the first call and lives until the program ends, so references to its
// cases stay valid. UnaryIdentityHash follows the ranges in the order listed, so reordering them
// changes its value.
const std::vector<UnaryFunctionCase>& UnaryFunctionCases() {
  static const std::vector<UnaryFunctionCase> cases = {
      {"sqrt", SquareRoot, {kSubnormal, kTiny, kUnitBinades, kOrdinary, kHuge},
       0xc919d6aaeb0f0008ull},
      {"exp", Exponential,
       {kTinyAny, kTinyNegative, kAroundZero, kModerate, kExpWide, kExpNearOverflow,
        kExpNearUnderflow, kBeyondOverflow, kBeyondUnderflow},
       0x57c770b897dbcb60ull},
      {"log", Logarithm, {kSubnormal, kTiny, kNearOne, kUnitBinades, kWide, kNegative},
       0x1d5af91015f4a4f9ull},
      {"sinh", HyperbolicSine,
       {kTinyAny, kTinyNegative, kAroundZero, kModerate, kHyperbolicNearOverflow,
        kHyperbolicNearOverflowNegative, kHyperbolicHuge},
       0x36eedb3ac25e2a4dull},
      {"cosh", HyperbolicCosine,
       {kTinyAny, kAroundZero, kModerate, kHyperbolicNearOverflow,
        kHyperbolicNearOverflowNegative, kHyperbolicHuge},
       0xd675772686800b53ull},
      {"tanh", HyperbolicTangent,
       {kTinyAny, kTinyNegative, kAroundZero, kModerate, kHyperbolicHuge},
       0x0cf07e848f70e968ull},
      {"sin", Sine, AngleRanges(), 0xd51a429e6b318981ull},
      {"cos", Cosine, AngleRanges(), 0xc85f392ee38c6fefull},
      {"tan", Tangent, AngleRanges(), 0x9a3e6551e17ab12aull},
      {"asin", ArcSine, UnitRanges(), 0x405b783c593372cfull},
      {"acos", ArcCosine, UnitRanges(), 0x0c9f9d68388414ddull},
      {"atan", ArcTangent, {kSubnormal, kTiny, kOrdinary, kHuge, kSlopes, kNegativeOrdinary},
       0xd2773e6f5b8db1a5ull},
  };
  return cases;
}

// Each pair is one joint range, with x from the first and y from the second. The ranges are not
// combined in any other way.
const std::vector<BinaryFunctionCase>& BinaryFunctionCases() {
  static const std::vector<BinaryFunctionCase> cases = {
      {"pow", Power,
       {{kBaseAnyPositive, kExponentSmall},
        {kBaseOrdinary, kExponentOrdinary},
        {kBaseUnit, kExponentLarge},
        {kBaseNearOne, kExponentHuge},
        {kBaseSubnormal, kExponentFraction},
        {kBaseNegative, kExponentInteger}},
       0x758632b8a06744c7ull},
      // atan2 (y, x): the first of each pair is y. Every quadrant, and quotients that overflow,
      // underflow or land in the subnormal range.
      {"atan2", ArcTangent2,
       {{kSlopes, kSlopes}, {kOrdinary, kNegativeOrdinary}, {kNegativeOrdinary, kOrdinary},
        {kTiny, kHuge}, {kHuge, kTiny}, {kSubnormal, kSlopes}, {kNegativeHuge, kNegativeHuge},
        {kAngles, kSubnormal}},
       0x84437f36da5a16baull},
  };
  return cases;
}

// The steps of the SplitMix64 generator. The state is a plain counter with a fixed increment and
// the mixing acts on a copy. Overflow is intended, as unsigned arithmetic wraps.
uint64_t ArgumentStream::Next() {
  state += 0x9E3779B97F4A7C15ull;
  uint64_t z = state;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double ArgumentStream::Draw(const ArgumentRange& range) {
  if (range.spread == Spread::Integer) {
    // Both ends can be drawn: -200 to 200 gives a span of 401. The ends must be whole numbers with
    // low not above high.
    uint64_t span = static_cast<uint64_t>(range.high - range.low) + 1;
    return range.low + static_cast<double>(Next() % span);
  }
  if (range.spread == Spread::Uniform) {
    // The upper 53 bits convert to double exactly, so unit is a multiple of 2^-53 from 0 up to but
    // not including 1. For the range -30 to 30, a unit of 0.25 gives -30 + 60 * 0.25 = -15.
    double unit = static_cast<double>(Next() >> 11) * 0x1p-53;
    return StoredDouble(range.low + StoredDouble((range.high - range.low) * unit));
  }
  // For doubles of one sign, the order of the bit patterns is the order of the magnitudes, so an
  // integer drawn between two patterns is a double between the two ends.
  uint64_t a = DoubleBits(std::fabs(range.low));
  uint64_t b = DoubleBits(std::fabs(range.high));
  // In a negative range the low end has the larger magnitude, as in -DBL_MAX to -1e6. Without the
  // swap, b - a would wrap around.
  if (a > b) std::swap(a, b);
  // Both ends are included. From 0.5 to 2.0 the patterns are 2^53 apart, which makes 2^53 + 1
  // candidates.
  uint64_t magnitude = a + Next() % (b - a + 1);
  return std::signbit(range.low) ? -DoubleFromBits(magnitude) : DoubleFromBits(magnitude);
}

ArgumentStream StreamFor(const char* function, const ArgumentRange& range) {
  // The factor keeps the two hashes from cancelling in the exclusive or if a function and a range
  // had the same name.
  return ArgumentStream{HashText(function) ^ (HashText(range.name) * 31)};
}

ArgumentStream StreamFor(const char* function, const RangePair& pair) {
  // Different factors for x and y matter where a pair uses one range twice, as atan2 does with
  // kSlopes: with equal factors the two hashes would cancel. They also give swapped pairs, such as
  // tiny with huge and huge with tiny, different seeds.
  return ArgumentStream{HashText(function) ^ (HashText(pair.x.name) * 31) ^
                        (HashText(pair.y.name) * 37)};
}

uint64_t UnaryIdentityHash(const UnaryFunctionCase& c) {
  ResultHash hash;
  for (const ArgumentRange& range : c.ranges) {
    // Each range starts its own stream, so its arguments do not depend on the ranges before it.
    // Only the hash runs on across ranges.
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
      // Drawn in a statement of its own because C++ does not fix the order in which function
      // arguments are evaluated. With both draws inside the call, x and y could swap their places
      // in the stream between compilers.
      double x = stream.Draw(pair.x);
      hash.Add(c.f(x, stream.Draw(pair.y)));
    }
  }
  return hash.value;
}

uint64_t DoubleBits(double v) {
  uint64_t bits;
  // memcpy reads the representation without breaking the aliasing rules that a pointer cast would
  // violate. DoubleFromBits is the exact inverse.
  std::memcpy(&bits, &v, sizeof bits);
  return bits;
}

double DoubleFromBits(uint64_t bits) {
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
