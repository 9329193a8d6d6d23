// The solver's cost against its time model, which counts one 10×10 determinant as a second.
#include <benchmark/benchmark.h>

#include <random>

#include "complex/fpu.h"
#include "matrix/cramer.h"
#include "matrix/determinant.h"
#include "matrix/matrix_model.h"

namespace {

constexpr int kOrder = 10;

// A dense system of order kOrder with small random parts; imaginary parts only when asked.
void FillSystem(MatrixModel& model, bool complexValues) {
  std::mt19937 random(20240601u);
  std::uniform_real_distribution<double> part(-9.0, 9.0);
  model.chosenOrder = kOrder;
  model.coefficients.order = kOrder;
  model.outputs.order = kOrder;
  model.solution.order = 0;
  for (int k = 0; k < kOrder * kOrder; ++k) {
    model.coefficients.elements[k] = Complex{part(random), complexValues ? part(random) : 0.0};
  }
  for (int r = 0; r < kOrder; ++r) {
    model.outputs.elements[r] = Complex{part(random), complexValues ? part(random) : 0.0};
  }
}

void BM_Determinant10(benchmark::State& state) {
  static MatrixModel model;
  FillSystem(model, state.range(0) != 0);
  SolverProgress progress{};
  for (auto _ : state) {
    Complex det = MatrixDeterminant(model.coefficients, progress);
    benchmark::DoNotOptimize(det);
  }
}
BENCHMARK(BM_Determinant10)->ArgName("complex")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The determinant phase and the Cramer phase, as one Solve runs them.
void BM_Solve10(benchmark::State& state) {
  static MatrixModel model;
  FillSystem(model, state.range(0) != 0);
  SolverProgress progress{};
  for (auto _ : state) {
    model.determinant = MatrixDeterminant(model.coefficients, progress);
    model.solution.order = kOrder;
    bool solved =
        SolveCramer(model.coefficients, model.determinant, model.outputs, model.solution, progress);
    benchmark::DoNotOptimize(solved);
    benchmark::DoNotOptimize(model.solution);
  }
}
BENCHMARK(BM_Solve10)->ArgName("complex")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  UseDoublePrecision();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
