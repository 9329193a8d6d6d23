/*
 * Checks sine, cosine, tangent and their inverses in two ways. Hard arguments with known results,
 * in a parameterised table and in a local one for the two-argument arc tangent, must come within
 * one representable double, as UlpDistance counts them. SineCosine is instead held to Sine and
 * Cosine bit for bit over 60000 seeded arguments, so a last-place difference that the tables would
 * let pass fails there.
 */
#include "real/real_trig.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "tests/real/real_function_cases.h"

namespace {

using RealFunction = double (*)(double);

// Distance in representable doubles; both finite.
uint64_t UlpDistance(double a, double b) {
  // Raw bits order doubles by magnitude with the sign on top, so they are mapped to one rising
  // scale: negatives count down from 2^63, positives up from it. Both zeros land on 2^63, and the
  // smallest negative and positive subnormals lie 2 apart across them.
  auto ordered = [](double v) {
    const uint64_t bits = DoubleBits(v);
    return (bits >> 63) ? 0x8000000000000000ull - (bits & 0x7FFFFFFFFFFFFFFFull)
                        : 0x8000000000000000ull + bits;
  };
  const uint64_t x = ordered(a), y = ordered(b);
  return x > y ? x - y : y - x;
}

struct KnownValue {
  const char* name;
  RealFunction f;
  double x;
  double correctlyRounded;
};

void PrintTo(const KnownValue& c, std::ostream* os) { *os << c.name << "(" << c.x << ")"; }

class KnownValues : public testing::TestWithParam<KnownValue> {};

// Arguments where a library goes wrong: huge ones whose reduction needs many bits of 2/pi,
// ones close to multiples of pi/2, the largest double, the ends of the tables and ranges.
// The expected values are the correctly rounded results.
TEST_P(KnownValues, LieWithinOneUlpOfTheCorrectlyRoundedResult) {
  const KnownValue& c = GetParam();
  const double got = c.f(c.x);
  EXPECT_LE(UlpDistance(got, c.correctlyRounded), 1u) << std::hexfloat << got << " expected " << c.correctlyRounded;
}

// In the rows at the doubles nearest pi and pi/2 the result comes from the rounding error of the
// argument itself: the double falls short of pi by about 0x1.1a62633145c07p-53, which is its sine,
// and the cosine at pi/2 is half that. A reduction with pi to only 53 bits would give 0 there.
INSTANTIATE_TEST_SUITE_P(
    Table, KnownValues,
    testing::Values(
        KnownValue{"Sine", Sine, 0x1.0f0cf064dd592p+73, -0x1.b453ab76bf397p-1},  // 1e22
        KnownValue{"Cosine", Cosine, 0x1.158e460913d00p+63, -0x1.7fe7240949636p-2},  // 1e19
        KnownValue{"Sine", Sine, 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53},  // pi
        KnownValue{"Cosine", Cosine, 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},
        KnownValue{"Tangent", Tangent, 0x1.921fb54442d18p+0, 0x1.d02967c31cdb5p+53},
        KnownValue{"Tangent", Tangent, 0x1.921fb54442d16p+0, 0x1.c1f559a01adccp+50},
        KnownValue{"Sine", Sine, 0x1.fffffffffffffp+1023, 0x1.452fc98b34e97p-8},
        KnownValue{"Cosine", Cosine, 0x1.fffffffffffffp+1023, -0x1.fffe62ecfab75p-1},
        KnownValue{"Tangent", Tangent, 0x1.fffffffffffffp+1023, -0x1.4530cfe729484p-8},
        // The double closest to a multiple of pi/2.
        KnownValue{"Sine", Sine, 0x1.6ac5b262ca1ffp+849, 0x1.0000000000000p+0},
        KnownValue{"Cosine", Cosine, 0x1.6ac5b262ca1ffp+849, -0x1.14ae72e6ba22fp-61},
        KnownValue{"Sine", Sine, 0x1.0000000000000p+20, 0x1.526ccb2fc8656p-2},
        KnownValue{"Cosine", Cosine, 0x1.fffff80000000p+19, 0x1.fe12400c920a8p-1},
        KnownValue{"Tangent", Tangent, 0x1.7e43c8800759cp+996, 0x1.6be411f37ac77p+0},
        KnownValue{"Sine", Sine, 0x1.6300000000000p+8, -0x1.f9bd0307d1de3p-16},  // 355
        KnownValue{"Cosine", Cosine, 0x1.921fb54442d18p-1, 0x1.6a09e667f3bcdp-1},
        KnownValue{"Tangent", Tangent, 0x1.0000000000000p+0, 0x1.8eb245cbee3a6p+0},
        KnownValue{"ArcSine", ArcSine, 0x1.0000000000000p-1, 0x1.0c152382d7366p-1},
        KnownValue{"ArcSine", ArcSine, 0x1.fffffffffffffp-1, 0x1.921fb50442d18p+0},
        KnownValue{"ArcCosine", ArcCosine, 0x1.0000000000000p-1, 0x1.0c152382d7366p+0},
        KnownValue{"ArcCosine", ArcCosine, -0x1.fffffffffffffp-1, 0x1.921fb52442d18p+1},
        KnownValue{"ArcCosine", ArcCosine, 0x1.56e1fc2f8f359p-997, 0x1.921fb54442d18p+0},
        KnownValue{"ArcTangent", ArcTangent, 0x1.0000000000000p+0, 0x1.921fb54442d18p-1},
        KnownValue{"ArcTangent", ArcTangent, 0x1.2a05f20000000p+33, 0x1.921fb543d4de0p+0},
        KnownValue{"ArcTangent", ArcTangent, 0x1.0000000000000p-4, 0x1.ff55bb72cfdeap-5},
        KnownValue{"ArcTangent", ArcTangent, -0x1.8000000000000p+1, -0x1.3fc176b7a8560p+0}),
    [](const testing::TestParamInfo<KnownValue>& p) {
      // Functions recur in the table and test names must be unique, so the row's index is added:
      // the first row is Sine0, the second Cosine1.
      return std::string(p.param.name) + std::to_string(p.index);
    });

TEST(ArcTangent2, LiesWithinOneUlpOfTheCorrectlyRoundedAngle) {
  struct Case {
    double y, x, correctlyRounded;
  };
  // Each row gives y before x, in the order ArcTangent2 takes them: y = 1, x = -1 lies in the
  // second quadrant and gives 3 pi/4, where the quotient alone would give -pi/4.
  const Case cases[] = {
      {0x1.0000000000000p+0, -0x1.0000000000000p+0, 0x1.2d97c7f3321d2p+1},
      {0x1.8000000000000p+1, 0x1.0000000000000p+2, 0x1.4978fa3269ee1p-1},
      {0x1.0000000000000p+1, -0x1.4f8b588e368f1p-17, 0x1.9220092718f51p+0},
      {-0x0.0000000000001p-1022, -0x1.0000000000000p+0, -0x1.921fb54442d18p+1},
      {0x1.1ccf385ebc8a0p+1023, 0x0.730d67819e8d2p-1022, 0x1.921fb54442d18p+0},
      // Quotients in the subnormal range and below it.
      {0x1.56e1fc2f8f359p-997, 0x1.2a05f20000000p+33, 0x0.012688b70e62bp-1022},
      {0x0.03739a252b281p-1022, 0x1.c000000000000p+2, 0x0.007e3a9798737p-1022},
      {-0x1.56e1fc2f8f359p-997, 0x1.7e43c8800759cp+996, -0.0},
  };
  for (const Case& c : cases) {
    const double got = ArcTangent2(c.y, c.x);
    EXPECT_LE(UlpDistance(got, c.correctlyRounded), 1u) << std::hexfloat << c.y << ", " << c.x << ": " << got;
    // UlpDistance takes -0.0 and 0.0 as equal, so the sign needs its own check: in the last row
    // the quotient, near -2^-1993, underflows and must still come out as -0.0.
    EXPECT_EQ(std::signbit(got), std::signbit(c.correctlyRounded)) << std::hexfloat << c.y << ", " << c.x;
  }
}

// The polar product takes both from SineCosine, Calculator's sin and cos from Sine and Cosine:
// they must agree bit for bit, over the whole range.
TEST(SineCosine, GivesTheBitsOfSineAndCosine) {
  // Representable needs ends of one sign, so the huge range is all negative and the one crossing
  // zero is Uniform.
  const ArgumentRange ranges[] = {{"ordinary", 0x1p-30, 1e6, Spread::Representable},
                                  {"huge", -DBL_MAX, -1e6, Spread::Representable},
                                  {"angles", -10.0, 10.0, Spread::Uniform}};
  for (const ArgumentRange& range : ranges) {
    ArgumentStream stream = StreamFor("SineCosine", range);
    for (int i = 0; i < 20000; ++i) {
      const double x = stream.Draw(range);
      double s, c;
      SineCosine(x, s, c);
      // Compared as bits because == would accept 0.0 for -0.0.
      ASSERT_EQ(DoubleBits(s), DoubleBits(Sine(x))) << std::hexfloat << x;
      ASSERT_EQ(DoubleBits(c), DoubleBits(Cosine(x))) << std::hexfloat << x;
    }
  }
  double s, c;
  SineCosine(-0.0, s, c);
  EXPECT_EQ(DoubleBits(s), DoubleBits(-0.0));
  EXPECT_EQ(c, 1.0);
  // An infinity has no sine or cosine; NaN equals nothing, itself included, hence isnan.
  SineCosine(INFINITY, s, c);
  EXPECT_TRUE(std::isnan(s) && std::isnan(c));
}

}  // namespace
