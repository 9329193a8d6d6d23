#include "matrix/solve_time.h"

#include <gtest/gtest.h>

#include <string>

#include "complex/number_text.h"
#include "matrix/minor_tables.h"

namespace {

// The estimate as the long-operation question prints it: "%.4g" and the unit.
std::string Printed(double seconds) {
  double value = 0;
  const char* unit = nullptr;
  EXPECT_EQ(ScaleSolveTime(seconds, value, unit), 1);
  char number[32];
  FormatDouble(value, 4, number, sizeof number);
  return std::string(number) + " " + unit;
}

struct OrderCase {
  int order;
  const char* printed;
};

// GoogleTest finds this by argument-dependent lookup and names the order in a failure instead of
// dumping the struct's bytes.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << "order " << c.order; }

class EstimateForOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(EstimateForOrder, PrintsAsTheQuestionShowsIt) {
  EXPECT_EQ(Printed(EstimateSolveSeconds(GetParam().order)), GetParam().printed);
}

// Order 14 gives 14!/10! = 24024 seconds, and 24024 / 3600 prints as 6.673 hours.
INSTANTIATE_TEST_SUITE_P(OrdersTwoToNineteen, EstimateForOrder,
                         testing::Values(OrderCase{2, "1 seconds"}, OrderCase{9, "1 seconds"},
                                         OrderCase{10, "1 seconds"}, OrderCase{11, "11 seconds"},
                                         OrderCase{12, "2.2 minutes"},
                                         OrderCase{13, "28.6 minutes"},
                                         OrderCase{14, "6.673 hours"}, OrderCase{15, "4.171 DAYS"},
                                         OrderCase{16, "66.73 DAYS"}, OrderCase{17, "3.106 YEARS"},
                                         OrderCase{18, "55.91 YEARS"}, OrderCase{19, "1062 YEARS"}),
                         [](const testing::TestParamInfo<OrderCase>& tested) {
                           // Test names may hold only letters, digits and underscores, hence
                           // Order12 without a space.
                           return "Order" + std::to_string(tested.param.order);
                         });

struct SecondsCase {
  double seconds;
  const char* printed;
};

void PrintTo(const SecondsCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class ScaleAtTheLimits : public testing::TestWithParam<SecondsCase> {};

// A value exactly on a limit stays in the smaller unit.
TEST_P(ScaleAtTheLimits, TakesTheLargestUnitExceeded) {
  EXPECT_EQ(Printed(GetParam().seconds), GetParam().printed);
}

// Just past a limit the unit changes though the rounded number may look whole: 3601 / 3600 =
// 1.0003 prints as 1.
INSTANTIATE_TEST_SUITE_P(
    Limits, ScaleAtTheLimits,
    testing::Values(SecondsCase{60, "60 seconds"}, SecondsCase{61, "1.017 minutes"},
                    SecondsCase{3600, "60 minutes"}, SecondsCase{3601, "1 hours"},
                    SecondsCase{86400, "24 hours"}, SecondsCase{86401, "1 DAYS"},
                    SecondsCase{31557600 * 2.0, "2 YEARS"}));

// Exact comparison works because these quotients are whole numbers far below 2^53, such as 12 * 11
// = 132.
TEST(EstimateSolveSeconds, IsTheFactorialQuotient) {
  EXPECT_EQ(EstimateSolveSeconds(10), 1.0);
  EXPECT_EQ(EstimateSolveSeconds(12), 132.0);
  EXPECT_EQ(EstimateSolveSeconds(18), 1764322560.0);
}

// Matrix's start-up solve and every order whose products cannot take a second are estimated
// without measuring, at the slowest cost a product can have.
TEST(EstimateSolve, SmallOrdersAreEstimatedWithoutMeasuring) {
  SolveCalibration calibration = {};
  for (int n : {2, 3, 10}) {
    const SolveEstimate estimate = EstimateSolve(n, true, true, calibration);
    EXPECT_FALSE(calibration.measured) << n;
    EXPECT_LT(estimate.seconds, 1.0) << n;
    EXPECT_DOUBLE_EQ(estimate.seconds, (DeterminantProducts(n, n - 1) + CramerProducts(n, n - 1)) *
                                           kSlowestProductSeconds);
    EXPECT_FALSE(estimate.fewerSizes);
  }
}

// Each phase's products at the unit of its mode; tables that fit the cache add nothing.
TEST(EstimateSolve, CountsEachPhaseAtTheUnitOfItsMode) {
  SolveCalibration calibration = {true, 1e-9, 1e-8};
  const SolveEstimate estimate = EstimateSolve(12, false, true, calibration);
  EXPECT_DOUBLE_EQ(estimate.seconds, DeterminantProducts(12, 11) * 1e-9 + CramerProducts(12, 11) * 1e-8);
  EXPECT_EQ(estimate.keptSize, 11);
  EXPECT_EQ(estimate.tableBytes, PlanSolveTables(12, false, true).bytes);
  EXPECT_EQ(calibration.realProductSeconds, 1e-9);  // not measured again
}

// The first estimate that needs the units measures them; later ones and later measurements
// keep them.
TEST(EstimateSolve, LargeOrdersMeasureOncePerRun) {
  SolveCalibration calibration = {};
  const SolveEstimate estimate = EstimateSolve(20, true, true, calibration);
  ASSERT_TRUE(calibration.measured);
  EXPECT_GT(calibration.realProductSeconds, 0.0);
  EXPECT_GT(calibration.complexProductSeconds, calibration.realProductSeconds);
  EXPECT_GT(estimate.seconds, 0.0);
  const SolveCalibration first = calibration;
  MeasureSolveSpeed(calibration);
  EXPECT_EQ(calibration.realProductSeconds, first.realProductSeconds);
  EXPECT_EQ(calibration.complexProductSeconds, first.complexProductSeconds);
}

// Every size fits up to order 23 in complex mode and 24 in real mode; beyond, fewer sizes are
// kept, and the memory never exceeds the budget.
TEST(EstimateSolve, MemoryBoundKeepsFewerSizes) {
  SolveCalibration calibration = {true, 1e-9, 1e-8};
  struct Bound {
    int order;
    bool complexMode;
    bool fewerSizes;
  };
  for (const Bound& b : {Bound{23, true, false}, Bound{24, true, true}, Bound{24, false, false},
                         Bound{25, false, true}, Bound{32, true, true}}) {
    SCOPED_TRACE(testing::Message() << "order " << b.order << (b.complexMode ? " complex" : " real"));
    const SolveEstimate e = EstimateSolve(b.order, b.complexMode, b.complexMode, calibration);
    EXPECT_EQ(e.fewerSizes, b.fewerSizes);
    EXPECT_EQ(e.keptSize < b.order - 1, b.fewerSizes);
    EXPECT_LE(e.tableBytes, kMinorTableBudget);
    EXPECT_GT(e.tableBytes, kMinorTableBudget / 2);
  }
  EXPECT_EQ(EstimateSolve(23, true, true, calibration).tableBytes,
            2 * kComplexEntryBytes * ((uint64_t{1} << 23) - 2 - 23 - 23 * 22 / 2));
}

// The largest reservations, which every order past 23 (complex) or 24 (real) takes, are
// granted whole, in the 32-bit build too.
TEST(ReservedTables, TheLargestAreGrantedWhole) {
  struct Largest {
    int order;
    bool complexMode;
  };
  for (const Largest& c : {Largest{23, true}, Largest{24, false}, Largest{32, true}}) {
    const ReservedTables tables(c.order, c.complexMode, c.complexMode);
    EXPECT_EQ(tables.tables.bytes, PlanSolveTables(c.order, c.complexMode, c.complexMode).bytes)
        << c.order;
    EXPECT_NE(tables.tables.memory, nullptr);
  }
}

// A real [A] with a complex [b]: a real determinant, a complex Cramer phase.
TEST(EstimateModelSolve, ChoosesTheModesAsTheSolveDoes) {
  static MatrixModel model;
  ResetForOrder(model, 12);
  SolveCalibration calibration = {true, 1e-9, 1e-8};
  model.outputs.elements[3].im = 2;
  EXPECT_EQ(EstimateModelSolve(model, calibration).seconds,
            EstimateSolve(12, false, true, calibration).seconds);
  model.outputs.elements[3].im = 0;
  EXPECT_EQ(EstimateModelSolve(model, calibration).seconds,
            EstimateSolve(12, false, false, calibration).seconds);
  model.coefficients.elements[5].im = -1;
  EXPECT_EQ(EstimateModelSolve(model, calibration).seconds,
            EstimateSolve(12, true, true, calibration).seconds);
}

}  // namespace
