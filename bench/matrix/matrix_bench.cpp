// The solver's cost against its time model, which counts one 10×10 determinant as a second.
// The solves of order 14 and 16 take seconds each and run only with --manual.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

#include "matrix/determinant.h"
#include "matrix/matrix_model.h"
#include "matrix/minor_tables.h"
#include "matrix/solve_system.h"
#include "real/fpu.h"

namespace {

constexpr int kOrder = 10;
constexpr char kManualFlag[] = "--manual";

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

// The determinant phase and the Cramer phase as one Solve runs them, the memory taken first.
void BM_Solve(benchmark::State& state) {
  static MatrixModel model;
  const int n = static_cast<int>(state.range(0));
  FillSystem(model, n, state.range(1) != 0);
  const SolveObserver observer = {nullptr, GoOn, nullptr, nullptr};
  for (auto _ : state) {
    SolveOutcome outcome = SolveSystem(model, observer);
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(model.solution);
  }
}
BENCHMARK(BM_Solve)
    ->ArgNames({"order", "complex"})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({12, 1})
    ->Args({13, 1})
    ->Unit(benchmark::kMillisecond);

void RegisterManualSolves() {
  benchmark::RegisterBenchmark("BM_Solve", BM_Solve)
      ->ArgNames({"order", "complex"})
      ->Args({14, 1})
      ->Args({16, 1})
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
  UseDoublePrecision();
  int kept = 1;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], kManualFlag) == 0) {
      RegisterManualSolves();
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
