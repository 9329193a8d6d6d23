// The products the estimate counts are the products the walk performs: the walk of both
// phases run with a mode that only counts, for several orders and memory sizes, against
// DeterminantProducts and CramerProducts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "matrix/cofactor_walk.h"
#include "matrix/minor_tables.h"
#include "matrix/solve_time.h"

namespace {

// Tally that both phase walks add to through CountingMode, whose arithmetic hooks count products
// instead of computing them. Each parameterized case zeroes it before a phase, runs that phase,
// then asks PlanMinorTables how deep the tables go in the same memory and compares the tally with
// the closed form for that depth. The last test needs no walk: it checks the determinant's closed
// form alone.
uint64_t g_products = 0;

// Every operation of the real mode's shape, counted; the values stay 0.
struct CountingMode {
  using Element = double;
  using Value = double;
  using Factor = double;
  using PairValue = double;
  static double Load(const Complex& z) { return z.re; }
  // The comma operator adds to the tally first, then yields 0.0 as the result.
  static double Whole2(const double*) { return g_products += 2, 0.0; }
  static double Pair(const double*, const double*, int, int) { return g_products += 2, 0.0; }
  static double Closed3(const double*, int, int, int, double, double, double) {
    return g_products += 3, 0.0;
  }
  static double Zero() { return 0.0; }
  static double ToFactor(double v) { return v; }
  // One product per expansion term; the sum passes through unchanged, so it stays at the 0 that
  // Zero() gave.
  static double AddTerm(double sum, double, double, int) { return ++g_products, sum; }
  static Complex ToComplex(double v) { return Complex{v, 0.0}; }
};

struct CountCase {
  int order;
  size_t bytes;  // the tables' memory
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << "order " << c.order << ", " << c.bytes; }

class ProductCount : public testing::TestWithParam<CountCase> {};

TEST_P(ProductCount, IsTheClosedFormOfBothPhases) {
  const int n = GetParam().order;
  // Static storage keeps half a mebibyte off the stack; the assertion below stops a case from
  // claiming more than the array holds.
  static unsigned char memory[512 << 10];
  ASSERT_LE(GetParam().bytes, sizeof memory);
  const MinorTables tables = {memory, GetParam().bytes};
  static ComplexMatrix matrix;
  static ComplexVector rhs, result;
  matrix.order = rhs.order = result.order = n;
  SolverProgress progress{};

  g_products = 0;
  ExpandDeterminant<CountingMode>(n, n, matrix.elements, progress, tables);
  // The entry size must be the real one, since CountingMode's Value is a double; another size
  // would plan a different depth.
  const int determinantKept =
      PlanMinorTables(n, n - 1, kDeterminantTables, kRealEntryBytes, tables.bytes).depth;
  EXPECT_EQ(static_cast<double>(g_products), DeterminantProducts(n, determinantKept));

  g_products = 0;
  // The determinant is passed as 1 because the counting walk has no real one to offer.
  ASSERT_TRUE(SolveColumns<CountingMode>(matrix, Complex{1, 0}, rhs, result, progress, tables));
  const int cramerKept =
      PlanMinorTables(n, n - 1, kCramerTables, kRealEntryBytes, tables.bytes).depth;
  EXPECT_EQ(static_cast<double>(g_products), CramerProducts(n, cramerKept));
  // Packs both depths into one number: 9 and 8 would give 908.
  RecordProperty("kept", determinantKept * 100 + cramerKept);
}

INSTANTIATE_TEST_SUITE_P(
    OrdersAndMemory, ProductCount,
    testing::Values(CountCase{2, 512 << 10}, CountCase{3, 512 << 10}, CountCase{4, 512 << 10},
                    CountCase{5, 512 << 10}, CountCase{8, 512 << 10}, CountCase{11, 512 << 10},
                    CountCase{14, 512 << 10}, CountCase{4, 0}, CountCase{9, 0},
                    CountCase{10, 4 << 10}, CountCase{12, 32 << 10}, CountCase{12, 48 << 10},
                    CountCase{13, 145000}),
    [](const testing::TestParamInfo<CountCase>& tested) {
      // The bytes keep names unique where an order repeats: Order12Bytes32768 and
      // Order12Bytes49152.
      return "Order" + std::to_string(tested.param.order) + "Bytes" +
             std::to_string(tested.param.bytes);
    });

// Every size kept, the count is n · 2^(n − 1) − n for the determinant.
TEST(ProductCount, KeepingEverySizeCountsNTimesTwoToTheNMinusOne) {
  for (int n = 3; n <= kMaxOrder; ++n) {
    // For n = 3 this is 3 · 4 − 3 = 9: three 2×2 minors of 2 products, plus 3 terms. ldexp scales
    // by an exact power of two, so exact equality is fair.
    EXPECT_EQ(DeterminantProducts(n, n - 1), n * std::ldexp(1.0, n - 1) - n) << n;
  }
}

}  // namespace
