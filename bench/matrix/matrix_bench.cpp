// The solver's cost, order by order. The solves that take seconds each run only with
// --manual. With --estimate-check the program instead compares this solver's estimate with the
// time of the solve, for every order from 12 to the largest that ends within a minute, complex
// and real, and fails when one is off by more than a factor of 3 (tools/estimate-check.sh).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>

#include "matrix/determinant.h"
#include "matrix/matrix_model.h"
#include "matrix/minor_tables.h"
#include "matrix/solve_system.h"
#include "matrix/solve_time.h"
#include "real/fpu.h"

namespace {

constexpr int kOrder = 10;
constexpr char kManualFlag[] = "--manual";
constexpr char kEstimateCheckFlag[] = "--estimate-check";

// A dense system of order n with small random parts; imaginary parts only when asked.
void FillSystem(MatrixModel& model, int n, bool complexValues) {
  std::mt19937 random(20240601u);
  std::uniform_real_distribution<double> part(-9.0, 9.0);
  model.chosenOrder = n;
  model.coefficients.order = n;
  model.outputs.order = n;
  model.solution.order = 0;
  for (int k = 0; k < n * n; ++k) {
    model.coefficients.elements[k] = Complex{part(random), complexValues ? part(random) : 0.0};
  }
  for (int r = 0; r < n; ++r) {
    model.outputs.elements[r] = Complex{part(random), complexValues ? part(random) : 0.0};
  }
}

// The solve command's hook without a window: it only lets the solve go on.
int GoOn(void*, int64_t, int64_t) { return 1; }

// A poll that answers at once: what asking costs.
int KeepGoing(void*) { return 1; }

void BM_Determinant10(benchmark::State& state) {
  static MatrixModel model;
  FillSystem(model, kOrder, state.range(0) != 0);
  SolverProgress progress{};
  for (auto _ : state) {
    const ReservedTables tables(kOrder);
    Complex det = MatrixDeterminant(model.coefficients, progress, tables);
    benchmark::DoNotOptimize(det);
  }
}
BENCHMARK(BM_Determinant10)->ArgName("complex")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The determinant phase and the Cramer phase as one Solve runs them, the memory taken first;
// with a poll that lets it go on when the third argument is 1.
void BM_Solve(benchmark::State& state) {
  static MatrixModel model;
  const int n = static_cast<int>(state.range(0));
  FillSystem(model, n, state.range(1) != 0);
  const SolveObserver observer = {nullptr, GoOn, state.range(2) ? KeepGoing : nullptr, nullptr};
  for (auto _ : state) {
    SolveOutcome outcome = SolveSystem(model, observer);
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(model.solution);
  }
}
BENCHMARK(BM_Solve)
    ->ArgNames({"order", "complex", "poll"})
    ->Args({10, 0, 0})
    ->Args({10, 1, 0})
    ->Args({12, 1, 0})
    ->Args({13, 1, 0})
    ->Args({14, 1, 0})
    ->Args({16, 0, 0})
    ->Args({16, 0, 1})
    ->Unit(benchmark::kMillisecond);

void RegisterManualSolves() {
  benchmark::RegisterBenchmark("BM_Solve", BM_Solve)
      ->ArgNames({"order", "complex", "poll"})
      ->Args({16, 1, 0})
      ->Args({18, 1, 0})
      ->Args({20, 1, 0})
      ->Args({22, 1, 0})
      ->Args({18, 0, 0})
      ->Args({20, 0, 0})
      ->Args({22, 0, 0})
      ->Args({24, 0, 0})
      ->Args({18, 0, 1})
      ->Args({20, 1, 1})
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

// How long a solve takes to end once its poll asks it to stop, in the Cramer phase of an
// order-20 complex solve, where one column takes about half a second.
struct StopClock {
  std::chrono::steady_clock::time_point stopAt;
  std::chrono::steady_clock::time_point stopped;
  bool cramer;
};

void NoteCramer(void* context, SolvePhase phase) {
  StopClock* clock = static_cast<StopClock*>(context);
  clock->cramer = phase == SolvePhase::Cramer;
  clock->stopAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
}

int StopWhenDue(void* context) {
  StopClock* clock = static_cast<StopClock*>(context);
  if (!clock->cramer || std::chrono::steady_clock::now() < clock->stopAt) return 1;
  clock->stopped = std::chrono::steady_clock::now();
  return 0;
}

void BM_StopInCramerPhase(benchmark::State& state) {
  static MatrixModel model;
  for (auto _ : state) {
    FillSystem(model, 20, true);
    StopClock clock = {};
    const SolveObserver observer = {&clock, nullptr, StopWhenDue, NoteCramer};
    const SolveOutcome outcome = SolveSystem(model, observer);
    const std::chrono::duration<double> unwind = std::chrono::steady_clock::now() - clock.stopped;
    const std::chrono::duration<double> late = clock.stopped - clock.stopAt;
    state.counters["unwind_ms"] = unwind.count() * 1e3;
    state.counters["poll_late_ms"] = late.count() * 1e3;
    if (outcome != SolveOutcome::Stopped) state.SkipWithError("the solve did not stop");
  }
}

void RegisterStop() {
  benchmark::RegisterBenchmark("BM_StopInCramerPhase", BM_StopInCramerPhase)
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

// The estimate against the time of the solve for every order from 12 until a solve takes
// more than a minute (none is started whose estimate is beyond three), complex then real.
// Small solves are repeated until they have taken a tenth of a second. 0 when every estimate
// is within a factor of 3.
int CheckEstimates() {
  constexpr double kFactor = 3.0;
  constexpr double kLongest = 60.0;
  static MatrixModel model;
  SolveCalibration calibration = {};
  const auto started = std::chrono::steady_clock::now();
  MeasureSolveSpeed(calibration);
  const std::chrono::duration<double> measuring = std::chrono::steady_clock::now() - started;
  std::printf("measuring: %.1f ms (real %.3g ns, complex %.3g ns a product)\n",
              measuring.count() * 1e3, calibration.realProductSeconds * 1e9,
              calibration.complexProductSeconds * 1e9);
  std::printf("%-8s %5s %12s %12s %7s\n", "mode", "order", "estimate s", "measured s", "ratio");
  int status = 0;
  for (bool complexValues : {true, false}) {
    for (int n = 12; n <= kMaxOrder; ++n) {
      const SolveEstimate estimate = EstimateSolve(n, complexValues, complexValues, calibration);
      if (estimate.seconds > kFactor * kLongest) break;
      FillSystem(model, n, complexValues);
      int runs = 0;
      std::chrono::duration<double> took{0};
      do {
        const auto start = std::chrono::steady_clock::now();
        SolveSystem(model, SolveObserver{});
        took += std::chrono::steady_clock::now() - start;
        ++runs;
      } while (took.count() < 0.1);
      const double measured = took.count() / runs;
      const double ratio = estimate.seconds / measured;
      const bool within = ratio <= kFactor && ratio >= 1.0 / kFactor;
      if (!within) status = 1;
      std::printf("%-8s %5d %12.4g %12.4g %7.2f%s\n", complexValues ? "complex" : "real", n,
                  estimate.seconds, measured, ratio, within ? "" : "  OFF BY MORE THAN 3");
      std::fflush(stdout);
      if (measured > kLongest) break;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  UseDoublePrecision();
  int kept = 1;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], kEstimateCheckFlag) == 0) return CheckEstimates();
    if (std::strcmp(argv[k], kManualFlag) == 0) {
      RegisterManualSolves();
      RegisterStop();
    } else {
      argv[kept++] = argv[k];
    }
  }
  argc = kept;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
