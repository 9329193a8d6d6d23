/*
 * Checks the estimated solve time for a range of orders and its conversion into a number with a
 * unit. The parameterised tests compare the finished string, which Printed builds by scaling the
 * seconds and then formatting the value to four significant digits; the last test compares the raw
 * seconds.
 */
#include "matrix/solve_time.h"

#include <gtest/gtest.h>

#include <string>

#include "complex/number_text.h"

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

}  // namespace
