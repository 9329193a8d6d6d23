// The real functions count on every double operation rounding to 53 bits. On the 32-bit build's
// x87 unit that holds only once the precision control says so: with the 64-bit precision that
// the C runtimes leave by default (control word 0x37F), the quarter-turn reduction's rounding
// shift no longer rounds to an integer and every sine and cosine comes out wrong. These tests
// show that fault where there is an x87 unit, show that the programs' start-up set-up removes
// it, and show that the x87 test build stops a real function entered at the wrong precision.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "real/double_bits.h"
#include "real/fpu.h"
#include "real/real_trig.h"
#include "real/trig_reduce.h"

namespace {

// a = k pi/2 + r, computed by the SSE2 build: k mod 4 and the two halves of r.
struct Reduction {
  double a;
  int quadrant;
  double hi;
  double lo;
};

const Reduction kReductions[] = {
    {0x1p+0, 1, -0x1.243f6a8885a31p-1, 0x1.cb3b399ep-55},
    {0x1.4p+1, 2, -0x1.487ed5110b461p-1, -0x1.a626331p-57},
    {0x1.9p+6, 0, -0x1.0fdaa22168c23p-1, -0x1.3131988p-55},          // 100
    {0x1.f4p+9, 1, -0x1.31cc15b486acfp-1, -0x1.4da1ap-55},           // 1000
    {0x1.81cd6c8b43958p+13, 0, -0x1.8ff016c1b1aafp-1, -0x1.4cd8p-58},
    {0x1.999999999999ap-1, 1, -0x1.8aa5d0eeec097p-1, 0x1.cb3b399ep-55},  // 0.8
    {0x1.2d97c7f3321d2p+2, 3, -0x1.a79394c9e8a0ap-53, -0x1.456737b06ea2p-107},  // near 3 pi/2
    {0x1.63p+8, 2, 0x1.f9bd03091ad49p-16, 0x1.ba01b07b5d1ebp-72},    // 355, near 113 pi
    {0x1.becde5da115a9p+0, 1, 0x1.657184ae74486p-3, -0x1.a626331p-58},
    {0x1.86ap+17, 0, -0x1.24eaa40c55c7ap-4, 0x1.09p-61},             // 200000
    {0x1.0f0cf064dd592p+73, 3, 0x1.19eab99633cd8p-1, -0x1.269e0fc062cap-57},  // 1e22
};

// How many of the reductions differ from the SSE2 build's in any bit.
int WrongReductions() {
  int wrong = 0;
  for (const Reduction& c : kReductions) {
    DoubleDouble r;
    const int quadrant = ReduceQuarterTurns(c.a, r);
    if (quadrant != c.quadrant || BitsOf(r.hi) != BitsOf(c.hi) || BitsOf(r.lo) != BitsOf(c.lo)) {
      ++wrong;
    }
  }
  return wrong;
}

#if defined(__i386__)

// The control word that mingw-w64's and glibc's start-ups leave: 64-bit precision, round to
// nearest, every exception masked.
constexpr uint16_t kExtendedControlWord = 0x037F;

// Runs the body with the x87 unit at the given control word, then puts the test's own back.
template <typename Body>
auto WithControlWord(uint16_t control, Body body) {
  const uint16_t saved = X87ControlWord();
  SetX87ControlWord(control);
  auto result = body();
  SetX87ControlWord(saved);
  return result;
}

TEST(X87Precision, ReductionIsWrongAtSixtyFourBitPrecision) {
  const int wrong = WithControlWord(kExtendedControlWord, WrongReductions);
  // Only the reduction of large arguments, integer arithmetic for the most part, may survive.
  EXPECT_GE(wrong, static_cast<int>(std::size(kReductions)) - 1);
}

TEST(X87Precision, StartUpSetUpMakesTheReductionExact) {
  // What the Windows programs start with (the C runtime's 53-bit start-up) ...
  EXPECT_EQ(WithControlWord(kX87StartControlWord, WrongReductions), 0);
  // ... and what UseDoublePrecision makes of the 64-bit default in the Linux programs.
  EXPECT_EQ(WithControlWord(kExtendedControlWord,
                            [] {
                              UseDoublePrecision();
                              EXPECT_EQ(X87ControlWord(), kX87StartControlWord);
                              return WrongReductions();
                            }),
            0);
}

#if defined(ORVELLE_CHECK_X87_PRECISION)
TEST(X87PrecisionDeathTest, RealFunctionEnteredAtTheWrongPrecisionStops) {
  EXPECT_DEATH(
      {
        SetX87ControlWord(kExtendedControlWord);
        Sine(1.0);
      },
      "Sine: the x87 unit is not at 53-bit precision \\(control word 0x037f\\)");
}
#endif

#endif  // __i386__

TEST(X87Precision, ReductionMatchesTheRecordedOne) { EXPECT_EQ(WrongReductions(), 0); }

}  // namespace
