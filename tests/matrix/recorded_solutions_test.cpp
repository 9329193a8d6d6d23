// Orders 15 to 17, beyond what the reference expansion checks in moments: the solutions that
// `orvelle solve --exact` printed for these systems before every size of minor was kept, folded
// into one FNV-1a hash, which the solve must reproduce to the bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "matrix/solve_system.h"
#include "matrix/system_text.h"
#include "tests/matrix/recorded_systems.h"
#include "tests/support/fnv1a.h"

namespace {

struct RecordedCase {
  int order;
  bool complexValues;
};

// Each system's seed is 7000 + 2 × order + (1 for complex).
constexpr RecordedCase kRecordedCases[] = {{15, false}, {15, true}, {16, false},
                                           {16, true},  {17, false}, {17, true}};
constexpr uint64_t kRecordedHash = 12483430519912896989ull;

void Fold(Fnv1a& hash, double value) {
  hash.Add(std::isnan(value) ? std::numeric_limits<double>::quiet_NaN() : value);
}

TEST(RecordedSolutions, OrdersFifteenToSeventeenKeepEveryBit) {
  static MatrixModel model;
  static MatrixModel read;
  Fnv1a hash;
  for (const RecordedCase& c : kRecordedCases) {
    SCOPED_TRACE(testing::Message() << "order " << c.order << (c.complexValues ? " complex" : ""));
    FillRecordedSystem(model, c.order, c.complexValues,
                       7000u + 2u * c.order + (c.complexValues ? 1u : 0u));
    // The text the recording was made from reads back to this very system.
    char message[kSystemMessageSize];
    ASSERT_TRUE(ReadSystemText(RecordedSystemText(model), read, message)) << message;
    ASSERT_EQ(std::memcmp(read.coefficients.elements, model.coefficients.elements,
                          sizeof(Complex) * c.order * c.order), 0);
    ASSERT_EQ(std::memcmp(read.outputs.elements, model.outputs.elements,
                          sizeof(Complex) * c.order), 0);

    ASSERT_EQ(SolveSystem(model, SolveObserver{}), SolveOutcome::Solved);
    Fold(hash, model.determinant.re);
    Fold(hash, model.determinant.im);
    for (int i = 0; i < c.order; ++i) {
      Fold(hash, model.solution.elements[i].re);
      Fold(hash, model.solution.elements[i].im);
    }
  }
  EXPECT_EQ(hash.value, kRecordedHash);
}

}  // namespace
