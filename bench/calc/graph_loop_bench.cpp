// The graph plot's sampling loop on Calculator's start-up line: the evaluation recorded once
// and replayed for 4096 values of x. Target: the whole loop in under 2 ms.
#include <benchmark/benchmark.h>

#include "calc/calculator_state.h"
#include "calc/graph_samples.h"
#include "real/fpu.h"

namespace {

const char kStartUpLine[] = " y=(5e-3x)(7sin(x)+j3)^(cos(x))";
constexpr double kDefaultXStep = 15.0;

void BM_GraphSampling(benchmark::State& state) {
  CalculatorState calculator = kCalculatorStartUp;
  Token tokens[kTokenCapacity];
  char message[kEvalMessageSize] = "";
  Tokenize(kStartUpLine, tokens, message);
  static Complex samples[kGraphSampleCount];
  for (auto _ : state) {
    char error[kEvalMessageSize] = "";
    benchmark::DoNotOptimize(SampleGraph(calculator, tokens, kDefaultXStep, samples, error));
    benchmark::ClobberMemory();
  }
  state.counters["samples/s"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kGraphSampleCount, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GraphSampling)->Unit(benchmark::kMillisecond);

void BM_Tokenize(benchmark::State& state) {
  Token tokens[kTokenCapacity];
  char message[kEvalMessageSize] = "";
  for (auto _ : state) benchmark::DoNotOptimize(Tokenize(kStartUpLine, tokens, message));
}
BENCHMARK(BM_Tokenize);

}  // namespace

int main(int argc, char** argv) {
  UseDoublePrecision();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
