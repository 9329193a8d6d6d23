#include "matrix/solve_time.h"

#include <algorithm>
#include <chrono>

#include "matrix/determinant.h"
#include "matrix/minor_tables.h"
#include "matrix/progress.h"
#include "matrix/solve_system.h"
#include "real/real_exp_log.h"

namespace {

struct TimeUnit {
  double seconds;
  const char* name;
};

// Largest first; the first unit that the estimate exceeds is taken.
constexpr TimeUnit kUnits[] = {
    {31557600.0, "YEARS"},
    {86400.0, "DAYS"},
    {3600.0, "hours"},
    {60.0, "minutes"},
};
constexpr const char* kSecondsName = "seconds";

// The solves that measure the units: short, and with tables that stay in the cache.
constexpr int kRealMeasureOrder = 14;
constexpr int kComplexMeasureOrder = 11;
constexpr int kMeasureRuns = 2;  // the faster run counts

// The lookups that miss the cache: tables up to kCachedTableBytes stay in it; each doubling
// beyond adds kMissSecondsPerDoubling to every product, whose factors are then found in
// memory more and more often.
constexpr double kCachedTableBytes = 3.0 * (1 << 20);
constexpr double kMissSecondsPerDoubling = 5e-9;
constexpr double kLn2 = 0.69314718055994530942;

// n! ÷ s! (1 for s >= n).
double FallingFactorial(int n, int s) {
  double product = 1.0;
  for (int k = n; k > s; --k) product *= k;
  return product;
}

// The largest size that a walk of order n keeps with tables as deep as keptSize: sizes below
// kFirstTableSize are formed from the pairs whatever the tables hold.
int KeptBelow(int n, int keptSize) { return std::min(std::max(keptSize, kFirstTableSize - 1), n - 1); }

// The products of one walk of a block of order n (its pairs apart) at sizes above `kept`,
// which it reaches n! ÷ s! times each and expands every time.
double ExpandedProducts(int n, int kept) {
  double products = 0.0;
  for (int s = kept + 1; s <= n; ++s) products += FallingFactorial(n, s) * s;
  return products;
}

// A fixed system of order n for the measuring solves: small whole numbers, imaginary parts
// only when asked, a heavy diagonal.
void FillMeasureSystem(MatrixModel& model, int n, bool complexValues) {
  model.chosenOrder = model.coefficients.order = model.outputs.order = n;
  model.solution.order = 0;
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) {
      const double re = r == c ? 2.0 * n : (r * 7 + c * 3) % 5 - 2.0;
      model.coefficients.elements[r * n + c] = Complex{re, complexValues ? (r + c) % 3 - 1.0 : 0};
    }
    model.outputs.elements[r] = Complex{r + 1.0, complexValues ? 0.5 : 0.0};
  }
}

// The cost of one product in the given mode: the faster of kMeasureRuns solves of order n,
// divided by its products.
double MeasureProductSeconds(MatrixModel& model, int n, bool complexValues) {
  FillMeasureSystem(model, n, complexValues);
  const SolveTablePlan plan = PlanSolveTables(n, complexValues, complexValues);
  const double products =
      DeterminantProducts(n, plan.determinant.depth) + CramerProducts(n, plan.cramer.depth);
  double fastest = 0.0;
  for (int run = 0; run < kMeasureRuns; ++run) {
    const auto start = std::chrono::steady_clock::now();
    SolveSystem(model, SolveObserver{});
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (run == 0 || took.count() < fastest) fastest = took.count();
  }
  return fastest / products;
}

double MissSeconds(double tableBytes) {
  return tableBytes > kCachedTableBytes
             ? kMissSecondsPerDoubling * Logarithm(tableBytes / kCachedTableBytes) / kLn2
             : 0.0;
}

}  // namespace

double EstimateSolveSeconds(int n) {
  double seconds = 1.0;
  // At order 32 the product is about 7e28, beyond a 64-bit integer but not a double.
  for (int k = n; k > kBlockSize; --k) seconds *= k;
  return seconds;
}

int ScaleSolveTime(double seconds, double& value, const char*& unit) {
  for (const TimeUnit& u : kUnits) {
    // 132 seconds (order 12) becomes 2.2 minutes.
    if (seconds > u.seconds) {
      value = seconds / u.seconds;
      unit = u.name;
      return 1;
    }
  }
  value = seconds;
  unit = kSecondsName;
  return 1;
}

// The pairs, two products each, once; the closed form of size 2 or the expansion of the whole
// block and every size above the kept ones as often as they are reached; each kept size once
// per column set.
double DeterminantProducts(int n, int keptSize) {
  if (n < 2) return 0.0;
  const int kept = KeptBelow(n, keptSize);
  double products = n * (n - 1.0) + ExpandedProducts(n, kept);
  for (int s = kFirstTableSize; s <= kept; ++s) products += s * static_cast<double>(Binomial(n, s));
  return products;
}

// The pairs of [A]'s block, of the column block as it opens and again for each column; in
// each column the sizes above the kept ones as often as they are reached and the kept column
// sets that hold the replaced column (the column block's own); and once for all columns the
// kept column sets of [A].
double CramerProducts(int n, int keptSize) {
  if (n < 2) return 0.0;
  const int kept = KeptBelow(n, keptSize);
  double column = ExpandedProducts(n, kept);
  double whole = 0.0;
  for (int s = kFirstTableSize; s <= kept; ++s) {
    column += s * static_cast<double>(Binomial(n - 1, s - 1));
    whole += s * static_cast<double>(Binomial(n, s));
  }
  return (n + 2.0) * n * (n - 1.0) + n * column + whole;
}

void MeasureSolveSpeed(SolveCalibration& calibration) {
  if (calibration.measured) return;
  static_assert(kRealMeasureOrder <= kMaxOrder && kComplexMeasureOrder <= kMaxOrder, "orders");
  MatrixModel model;  // on the stack: the measuring solves touch nothing of the caller's
  calibration.realProductSeconds = MeasureProductSeconds(model, kRealMeasureOrder, false);
  calibration.complexProductSeconds = MeasureProductSeconds(model, kComplexMeasureOrder, true);
  calibration.measured = true;
}

SolveEstimate EstimateSolve(int n, bool complexDeterminant, bool complexCramer,
                            SolveCalibration& calibration) {
  const SolveTablePlan plan = PlanSolveTables(n, complexDeterminant, complexCramer);
  SolveEstimate estimate = {};
  estimate.keptSize = std::min({plan.determinant.depth, plan.cramer.depth, n - 1});
  estimate.fewerSizes = estimate.keptSize < n - 1;
  estimate.tableBytes = plan.bytes;
  const double determinant = DeterminantProducts(n, plan.determinant.depth);
  const double cramer = CramerProducts(n, plan.cramer.depth);
  if (!calibration.measured && (determinant + cramer) * kSlowestProductSeconds < 1.0) {
    estimate.seconds = (determinant + cramer) * kSlowestProductSeconds;
    return estimate;
  }
  MeasureSolveSpeed(calibration);
  const double miss = MissSeconds(static_cast<double>(plan.bytes));
  auto unit = [&](bool complexMode) {
    return (complexMode ? calibration.complexProductSeconds : calibration.realProductSeconds) +
           miss;
  };
  estimate.seconds = determinant * unit(complexDeterminant) + cramer * unit(complexCramer);
  return estimate;
}

SolveEstimate EstimateModelSolve(const MatrixModel& model, SolveCalibration& calibration) {
  const SolveModes modes = ModesOf(model.coefficients, model.outputs);
  return EstimateSolve(model.coefficients.order, modes.complexDeterminant, modes.complexCramer,
                       calibration);
}
