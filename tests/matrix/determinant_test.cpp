#include "matrix/determinant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "matrix/cramer.h"
#include "tests/matrix/reference_expansion.h"
#include "tests/matrix/test_systems.h"
#include "tests/support/fnv1a.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Result bits folded into an FNV-1a hash one double at a time; which NaN comes out is not part
// of a result, so every NaN folds as the same one.
void FoldBits(Fnv1a& hash, double value) { hash.Add(std::isnan(value) ? kNaN : value); }

// One part of a random element: small integers (zero among them, so that exact
// cancellations happen), eighths and arbitrary doubles, either sign, so that the polar
// products meet arguments of 0, ±π and everything between.
double RandomPart(std::mt19937& random) {
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0: return std::uniform_int_distribution<int>(-4, 4)(random);
    case 1: return std::uniform_int_distribution<int>(-80, 80)(random) / 8.0;
    default: return std::uniform_real_distribution<double>(-10.0, 10.0)(random);
  }
}

// A real system carries imaginary parts of +0 and -0, both of which select real mode.
void FillRandomSystem(MatrixModel& model, int n, bool complexValues, uint32_t seed) {
  std::mt19937 random(seed);
  std::bernoulli_distribution negativeZero(0.3);
  auto element = [&]() {
    const double re = RandomPart(random);
    const double im = complexValues ? RandomPart(random) : (negativeZero(random) ? -0.0 : 0.0);
    return Complex{re, im};
  };
  model.coefficients.order = n;
  model.outputs.order = n;
  for (int k = 0; k < n * n; ++k) model.coefficients.elements[k] = element();
  for (int r = 0; r < n; ++r) model.outputs.elements[r] = element();
  // A complex system must hold at least one imaginary part that is not zero.
  if (complexValues) model.coefficients.elements[0].im = 0.75;
}

struct RandomCase {
  int order;
  bool complexValues;
  int systems;
};

void PrintTo(const RandomCase& c, std::ostream* os) {
  *os << "order " << c.order << (c.complexValues ? " complex" : " real");
}

class AgreesWithReference : public testing::TestWithParam<RandomCase> {};

TEST_P(AgreesWithReference, DeterminantAndSolutionMatchToTheBit) {
  const RandomCase& param = GetParam();
  const int n = param.order;
  static MatrixModel model;
  SolverProgress progress{};
  const ReservedTables tables;
  for (int s = 0; s < param.systems; ++s) {
    SCOPED_TRACE(testing::Message() << "system " << s);
    FillRandomSystem(model, n, param.complexValues, 1000u * n + s);
    const Complex* a = model.coefficients.elements;

    const Complex det = MatrixDeterminant(model.coefficients, progress, tables);
    const Complex expectedDet = ReferenceDeterminant(n, a, param.complexValues);
    ASSERT_TRUE(SameComplex(det, expectedDet));

    model.solution.order = 0;
    ASSERT_TRUE(
      SolveCramer(model.coefficients, det, model.outputs, model.solution, progress, tables));
    ASSERT_EQ(model.solution.order, n);
    std::vector<Complex> expected(n);
    ReferenceCramer(n, a, expectedDet, model.outputs.elements, param.complexValues,
                    expected.data());
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(SameComplex(model.solution.elements[i], expected[i])) << "x" << i + 1;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    OrdersTwoToNine, AgreesWithReference,
    testing::Values(RandomCase{2, false, 20}, RandomCase{2, true, 20}, RandomCase{3, false, 20},
                    RandomCase{3, true, 20}, RandomCase{4, false, 10}, RandomCase{4, true, 10},
                    RandomCase{5, false, 6}, RandomCase{5, true, 6}, RandomCase{6, false, 4},
                    RandomCase{6, true, 4}, RandomCase{7, false, 3}, RandomCase{7, true, 3},
                    RandomCase{8, false, 2}, RandomCase{8, true, 2}, RandomCase{9, false, 1},
                    RandomCase{9, true, 1}),
    [](const testing::TestParamInfo<RandomCase>& tested) {
      return std::to_string(tested.param.order) + (tested.param.complexValues ? "Complex" : "Real");
    });

// Values at the edges of the double range and beyond it, where a reordered operation or a
// product formed differently would show. The elements are multiples of one value with a few
// placed by hand.
struct SpecialCase {
  const char* name;
  int order;
  std::vector<Complex> elements;
};

void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

class SpecialValues : public testing::TestWithParam<SpecialCase> {};

TEST_P(SpecialValues, MatchTheReference) {
  const SpecialCase& param = GetParam();
  const int n = param.order;
  const bool complexMode = !HasOnlyRealParts(param.elements.data(), n * n);
  SolverProgress progress{};
  const ReservedTables tables;
  EXPECT_TRUE(SameComplex(Determinant(n, 0, param.elements.data(), complexMode, progress, tables),
                          ReferenceDeterminant(n, param.elements.data(), complexMode)));
}

std::vector<Complex> Filled(int n, Complex value,
                            std::initializer_list<std::pair<int, Complex>> at) {
  std::vector<Complex> e(n * n);
  for (int k = 0; k < n * n; ++k) {
    const double factor = (k * 7) % 5 - 2.0;
    e[k] = Complex{value.re * factor, value.im * (factor + 0.5)};
  }
  for (const auto& [index, z] : at) e[index] = z;
  return e;
}

INSTANTIATE_TEST_SUITE_P(
    EdgesOfTheRange, SpecialValues,
    testing::Values(
        SpecialCase{"RealInfinity", 4, Filled(4, {2, 0}, {{5, {kInf, 0}}})},
        SpecialCase{"RealNaN", 5, Filled(5, {2, 0}, {{7, {kNaN, 0}}})},
        SpecialCase{"RealOverflow", 5, Filled(5, {1e200, 0}, {})},
        SpecialCase{"RealUnderflow", 4, Filled(4, {1e-200, 0}, {{0, {3e-120, 0}}})},
        SpecialCase{"ComplexInfinity", 4, Filled(4, {2, 1}, {{5, {kInf, -kInf}}})},
        SpecialCase{"ComplexNaN", 4, Filled(4, {2, 1}, {{9, {1, kNaN}}})},
        SpecialCase{"ComplexOverflow", 5, Filled(5, {1e200, -3e199}, {})},
        SpecialCase{"ComplexSignedZeros", 4,
                    Filled(4, {0, -0.0}, {{0, {-0.0, 1}}, {6, {-0.0, -0.0}}, {15, {0, -0.0}}})},
        SpecialCase{"ComplexSubnormal", 4, Filled(4, {1e-310, 4e-320}, {{3, {-1, 5e-324}}})}),
    [](const testing::TestParamInfo<SpecialCase>& tested) { return tested.param.name; });

// Real mode only when every imaginary part of [A] compares equal to zero: -0 does, NaN does
// not. The two modes tell apart on negative products, which the polar product leaves with a
// tiny imaginary part and real mode computes exactly.
TEST(DeterminantMode, ImaginaryPartsThatCompareEqualToZeroSelectRealMode) {
  ComplexMatrix m{};
  m.order = 2;
  const Complex signedZeros[] = {{-2, -0.0}, {1, 0}, {1, -0.0}, {3, 0}};
  std::copy(std::begin(signedZeros), std::end(signedZeros), m.elements);
  SolverProgress progress{};
  const ReservedTables tables;
  const Complex det = MatrixDeterminant(m, progress, tables);
  EXPECT_TRUE(SameComplex(det, Complex{-2.0 * 3.0 - 1.0 * 1.0, 0.0}));
}

TEST(DeterminantMode, ANaNImaginaryPartSelectsComplexMode) {
  ComplexMatrix m{};
  m.order = 2;
  const Complex withNaN[] = {{-2, 0}, {1, 0}, {1, 0}, {3, kNaN}};
  std::copy(std::begin(withNaN), std::end(withNaN), m.elements);
  SolverProgress progress{};
  const ReservedTables tables;
  const Complex det = MatrixDeterminant(m, progress, tables);
  EXPECT_TRUE(std::isnan(det.re));
  EXPECT_TRUE(std::isnan(det.im));
}

TEST(DeterminantMode, ComplexModeKeepsThePolarNoise) {
  ComplexMatrix m{};
  m.order = 2;
  const Complex values[] = {{-2, 0}, {1, 0}, {1, 0}, {3, 1e-300}};
  std::copy(std::begin(values), std::end(values), m.elements);
  SolverProgress progress{};
  const ReservedTables tables;
  const Complex det = MatrixDeterminant(m, progress, tables);
  EXPECT_TRUE(SameComplex(det, ReferenceDeterminant(2, m.elements, true)));
  EXPECT_NE(det.im, 0.0);
}

TEST(Determinant, SizeOneGivesTheElementWithBothPartsInEitherMode) {
  const Complex single[] = {{5, 7}};
  SolverProgress progress{};
  const ReservedTables tables;
  EXPECT_TRUE(SameComplex(Determinant(1, 0, single, false, progress, tables), Complex{5, 7}));
  EXPECT_TRUE(SameComplex(Determinant(1, 0, single, true, progress, tables), Complex{5, 7}));
}

// The packed stride is the size of the block: a 3×3 block is nine consecutive elements.
TEST(Determinant, ReadsABlockPackedWithItsOwnStride) {
  const Complex block[] = {{2, 0}, {0, 0}, {1, 0}, {1, 0}, {3, 0}, {2, 0}, {1, 0}, {1, 0}, {4, 0}};
  // 2·(12 − 2) − 0 + 1·(1 − 3) = 18
  SolverProgress progress{};
  const ReservedTables tables;
  EXPECT_TRUE(SameComplex(Determinant(3, 0, block, false, progress, tables), Complex{18, 0}));
}

// Real mode is additions, subtractions and products only, so every build must give the same
// bits: the 64-bit builds' SSE2 code and the 32-bit build's x87 code alike. The determinants of
// seeded systems, plain and scaled so that products overflow to infinity or underflow to zero,
// are folded into one FNV-1a hash that all builds must reproduce. (Subnormal products are left
// out: on the x87 unit they are rounded twice.)
TEST(Determinant, RealModeGivesTheSameBitsOnEveryBuild) {
  static MatrixModel model;
  SolverProgress progress{};
  const ReservedTables tables;
  Fnv1a hash;
  auto fold = [&hash](double value) { FoldBits(hash, value); };
  for (double scale : {1.0, 1e150, 1e-200}) {
    for (int n = 2; n <= 9; ++n) {
      for (uint32_t seed = 0; seed < 3; ++seed) {
        FillRandomSystem(model, n, false, 77u * n + seed);
        for (int k = 0; k < n * n; ++k) model.coefficients.elements[k].re *= scale;
        fold(MatrixDeterminant(model.coefficients, progress, tables).re);
      }
    }
  }
  EXPECT_EQ(hash.value, 204615059035272910ull);
}

}  // namespace

namespace {

// Systems of orders 10 to 12, whose minors the solver keeps in tables, against the reference
// expansion that remembers each minor by its column set (and a real order-10 determinant
// against the plain one as well). One system each.
enum class SystemKind { kReal, kComplex, kMixed, kSingularReal, kSingularComplex, kStartup };

struct LargeCase {
  const char* name;
  int order;
  SystemKind kind;
};

void PrintTo(const LargeCase& c, std::ostream* os) { *os << c.name; }

// The system of a case; mixed is a real [A] with a complex [b]; singular is small integers
// with the last row equal to the first, so that a real det [A] comes out exactly 0.
void FillLargeCase(MatrixModel& model, const LargeCase& c) {
  const int n = c.order;
  if (c.kind == SystemKind::kStartup) {
    SetStartupSystem(model);
    return;
  }
  const bool complexValues =
      c.kind == SystemKind::kComplex || c.kind == SystemKind::kSingularComplex;
  FillRandomSystem(model, n, complexValues, 5000u * n + static_cast<uint32_t>(c.kind));
  Complex* a = model.coefficients.elements;
  if (c.kind == SystemKind::kMixed) model.outputs.elements[n / 2].im = -1.25;
  if (c.kind == SystemKind::kSingularReal || c.kind == SystemKind::kSingularComplex) {
    for (int k = 0; k < n * n; ++k) {
      a[k] = Complex{static_cast<double>((k * 5 + k / 7) % 4 - 1), complexValues ? k % 3 - 1.0 : 0};
    }
    for (int k = 0; k < n; ++k) a[(n - 1) * n + k] = a[k];
  }
}

bool ComplexSystem(const MatrixModel& model) {
  const int n = model.coefficients.order;
  return !HasOnlyRealParts(model.coefficients.elements, n * n) ||
         !HasOnlyRealParts(model.outputs.elements, n);
}

class AgreesWithMemoisedReference : public testing::TestWithParam<LargeCase> {};

TEST_P(AgreesWithMemoisedReference, DeterminantAndSolutionMatchToTheBit) {
  static MatrixModel model;
  FillLargeCase(model, GetParam());
  const int n = model.coefficients.order;
  const Complex* a = model.coefficients.elements;
  const bool determinantMode = !HasOnlyRealParts(a, n * n);
  SolverProgress progress{};
  const ReservedTables tables(n);

  const Complex det = MatrixDeterminant(model.coefficients, progress, tables);
  const Complex expectedDet = MemoisedReferenceDeterminant(n, a, determinantMode);
  ASSERT_TRUE(SameComplex(det, expectedDet));
  // The plain expansion too where it takes moments: order 10 in real mode.
  if (n <= 10 && !determinantMode) {
    ASSERT_TRUE(SameComplex(det, ReferenceDeterminant(n, a, determinantMode)));
  }
  if (GetParam().kind == SystemKind::kSingularReal) {
    EXPECT_TRUE(SameComplex(det, Complex{0, 0}));
  }

  ASSERT_TRUE(
      SolveCramer(model.coefficients, det, model.outputs, model.solution, progress, tables));
  std::vector<Complex> expected(n);
  MemoisedReferenceCramer(n, a, expectedDet, model.outputs.elements, ComplexSystem(model),
                          expected.data());
  for (int i = 0; i < n; ++i) {
    EXPECT_TRUE(SameComplex(model.solution.elements[i], expected[i])) << "x" << i + 1;
  }
}

const LargeCase kLargeCases[] = {
    {"Startup", 3, SystemKind::kStartup},
    {"Order10Real", 10, SystemKind::kReal},
    {"Order10Complex", 10, SystemKind::kComplex},
    {"Order10Mixed", 10, SystemKind::kMixed},
    {"Order11Real", 11, SystemKind::kReal},
    {"Order11Complex", 11, SystemKind::kComplex},
    {"Order11Mixed", 11, SystemKind::kMixed},
    {"Order12Real", 12, SystemKind::kReal},
    {"Order12Complex", 12, SystemKind::kComplex},
    {"Order12Mixed", 12, SystemKind::kMixed},
    {"Order12SingularReal", 12, SystemKind::kSingularReal},
    {"Order12SingularComplex", 12, SystemKind::kSingularComplex},
};

INSTANTIATE_TEST_SUITE_P(
    OrdersTenToTwelve, AgreesWithMemoisedReference, testing::ValuesIn(kLargeCases),
    [](const testing::TestParamInfo<LargeCase>& tested) { return tested.param.name; });

// Orders at which the determinant phase finds kept minors of size 10 and more.
const LargeCase kLargerCases[] = {
    {"Order13Real", 13, SystemKind::kReal},
    {"Order13Complex", 13, SystemKind::kComplex},
    {"Order14Real", 14, SystemKind::kReal},
    {"Order14Complex", 14, SystemKind::kComplex},
};

INSTANTIATE_TEST_SUITE_P(
    OrdersThirteenAndFourteen, AgreesWithMemoisedReference, testing::ValuesIn(kLargerCases),
    [](const testing::TestParamInfo<LargeCase>& tested) { return tested.param.name; });

// Memory short of what the order could use keeps fewer sizes, down to none: the same bits,
// and the same count of blocks.
struct ShortCase {
  int order;
  bool complexValues;
  size_t bytes;
};

TEST(FewerSizes, GiveTheSameBitsAndBlocks) {
  static MatrixModel model;
  static unsigned char memory[48 << 10];
  for (const ShortCase& c : {ShortCase{8, true, 0}, ShortCase{12, false, 32 << 10},
                             ShortCase{12, false, 48 << 10}}) {
    SCOPED_TRACE(testing::Message() << "order " << c.order << ", " << c.bytes << " bytes");
    const int n = c.order;
    FillRandomSystem(model, n, c.complexValues, 4242u);
    SolverProgress progress{};
    const ReservedTables full(n);
    const Complex det = MatrixDeterminant(model.coefficients, progress, full);
    ASSERT_TRUE(
        SolveCramer(model.coefficients, det, model.outputs, model.solution, progress, full));
    const ComplexVector expected = model.solution;

    const MinorTables tables = {memory, c.bytes};
    progress.hook = [](void*, int64_t, int64_t) { return 1; };
    ASSERT_TRUE(SameComplex(MatrixDeterminant(model.coefficients, progress, tables), det));
    EXPECT_EQ(progress.blockCounter, n > kBlockSize ? BlockTotal(n) : 0);
    ASSERT_TRUE(
        SolveCramer(model.coefficients, det, model.outputs, model.solution, progress, tables));
    for (int i = 0; i < n; ++i) {
      EXPECT_TRUE(SameComplex(model.solution.elements[i], expected.elements[i])) << "x" << i + 1;
    }
  }
}

// The remembering reference is the plain one, to the bit, where the plain one is quick.
TEST(MemoisedReference, IsThePlainExpansion) {
  static MatrixModel model;
  for (int n = 2; n <= 8; ++n) {
    for (bool complexValues : {false, true}) {
      SCOPED_TRACE(testing::Message() << "order " << n << (complexValues ? " complex" : " real"));
      FillRandomSystem(model, n, complexValues, 31u * n);
      const Complex* a = model.coefficients.elements;
      const Complex det = ReferenceDeterminant(n, a, complexValues);
      EXPECT_TRUE(SameComplex(MemoisedReferenceDeterminant(n, a, complexValues), det));
      std::vector<Complex> plain(n), memoised(n);
      ReferenceCramer(n, a, det, model.outputs.elements, complexValues, plain.data());
      MemoisedReferenceCramer(n, a, det, model.outputs.elements, complexValues, memoised.data());
      for (int i = 0; i < n; ++i) EXPECT_TRUE(SameComplex(memoised[i], plain[i])) << i;
    }
  }
}

// The 64-bit builds and the 32-bit build's x87 code give the same bits for these systems, in
// both modes: their determinants and solutions folded into one FNV-1a hash.
TEST(LargeOrders, GiveTheSameBitsOnEveryBuild) {
  static MatrixModel model;
  Fnv1a hash;
  auto fold = [&hash](double value) { FoldBits(hash, value); };
  SolverProgress progress{};
  const ReservedTables tables(12);
  for (const LargeCase& c : kLargeCases) {
    FillLargeCase(model, c);
    model.determinant = MatrixDeterminant(model.coefficients, progress, tables);
    ASSERT_TRUE(SolveCramer(model.coefficients, model.determinant, model.outputs, model.solution,
                            progress, tables));
    fold(model.determinant.re);
    fold(model.determinant.im);
    for (int i = 0; i < model.solution.order; ++i) {
      fold(model.solution.elements[i].re);
      fold(model.solution.elements[i].im);
    }
  }
  EXPECT_EQ(hash.value, 2650311669616748122ull);
}

}  // namespace
