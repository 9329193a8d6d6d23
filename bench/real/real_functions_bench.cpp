// Each real function of the complex library beside the C library's, on the same arguments:
// name/orvelle and name/libm in one run, in ns per call, and at the end the ratio of the two
// per function (the suite's functions should stay within 1.5 times the C library's time).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "real/fpu.h"
#include "real/real_trig.h"
#include "tests/real/real_function_cases.h"

namespace {

constexpr int kArguments = 4096;

double LibmSqrt(double x) { return std::sqrt(x); }
double LibmExp(double x) { return std::exp(x); }
double LibmLog(double x) { return std::log(x); }
double LibmSinh(double x) { return std::sinh(x); }
double LibmCosh(double x) { return std::cosh(x); }
double LibmTanh(double x) { return std::tanh(x); }
double LibmPow(double x, double y) { return std::pow(x, y); }
double LibmSin(double x) { return std::sin(x); }
double LibmCos(double x) { return std::cos(x); }
double LibmTan(double x) { return std::tan(x); }
double LibmAsin(double x) { return std::asin(x); }
double LibmAcos(double x) { return std::acos(x); }
double LibmAtan(double x) { return std::atan(x); }
double LibmAtan2(double y, double x) { return std::atan2(y, x); }

// Both of one angle: the suite's SineCosine against the C library's sin and cos (which the
// compiler may merge into one sincos call), and against the suite's two separate calls.
double OursSineCosine(double x) {
  double s, c;
  SineCosine(x, s, c);
  return s + c;
}
double OursSinePlusCosine(double x) { return Sine(x) + Cosine(x); }
double LibmSinePlusCosine(double x) { return std::sin(x) + std::cos(x); }

// One row per function: the C library's function to compare with and the arguments it is
// timed on (a range of ordinary arguments). The suite's function is its row in the cases.
struct UnaryBenchRow {
  const char* name;
  UnaryReal libm;
  ArgumentRange range;
};

struct BinaryBenchRow {
  const char* name;
  BinaryReal libm;
  RangePair range;
};

const ArgumentRange kAngles{"angles", -10.0, 10.0, Spread::Uniform};
const ArgumentRange kHugeAngles{"huge angles", 1e6, 1e22, Spread::Representable};
const ArgumentRange kUnitInterval{"unit interval", -1.0, 1.0, Spread::Uniform};
const ArgumentRange kSlopes{"slopes", -20.0, 20.0, Spread::Uniform};

const UnaryBenchRow kUnaryRows[] = {
    {"sqrt", LibmSqrt, {"ordinary", 0x1p-20, 1e6, Spread::Representable}},
    {"exp", LibmExp, {"ordinary", -30.0, 30.0, Spread::Uniform}},
    {"log", LibmLog, {"ordinary", 1e-10, 1e10, Spread::Representable}},
    {"sinh", LibmSinh, {"ordinary", -10.0, 10.0, Spread::Uniform}},
    {"cosh", LibmCosh, {"ordinary", -10.0, 10.0, Spread::Uniform}},
    {"tanh", LibmTanh, {"ordinary", -5.0, 5.0, Spread::Uniform}},
    {"sin", LibmSin, kAngles},
    {"cos", LibmCos, kAngles},
    {"tan", LibmTan, kAngles},
    {"asin", LibmAsin, kUnitInterval},
    {"acos", LibmAcos, kUnitInterval},
    {"atan", LibmAtan, kSlopes},
};
const std::vector<BinaryBenchRow> kBinaryRows = {
    {"pow", LibmPow,
     {{"x ordinary", 1e-3, 1e3, Spread::Representable},
      {"y ordinary", -30.0, 30.0, Spread::Uniform}}},
    {"atan2", LibmAtan2, {kSlopes, kSlopes}},
};

// Rows timed on other arguments, or on functions outside the cases: name, the suite's and the
// C library's function.
struct ExtraRow {
  const char* name;
  UnaryReal ours;
  UnaryReal libm;
  ArgumentRange range;
};

const ExtraRow kExtraRows[] = {
    {"sin_huge", Sine, LibmSin, kHugeAngles},
    {"sincos", OursSineCosine, LibmSinePlusCosine, kAngles},
    {"sin+cos", OursSinePlusCosine, LibmSinePlusCosine, kAngles},
};

std::vector<double> Arguments(const char* name, const ArgumentRange& range) {
  ArgumentStream stream = StreamFor(name, range);
  std::vector<double> xs(kArguments);
  for (double& x : xs) x = stream.Draw(range);
  return xs;
}

void SetCallCounter(benchmark::State& state) {
  state.counters["per_call"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kArguments,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void RunUnary(benchmark::State& state, UnaryReal f, const std::vector<double>& xs) {
  for (auto _ : state) {
    double sum = 0.0;
    for (double x : xs) sum += f(x);
    benchmark::DoNotOptimize(sum);
  }
  SetCallCounter(state);
}

void RunBinary(benchmark::State& state, BinaryReal f, const std::vector<double>& xs,
               const std::vector<double>& ys) {
  for (auto _ : state) {
    double sum = 0.0;
    for (int k = 0; k < kArguments; ++k) sum += f(xs[k], ys[k]);
    benchmark::DoNotOptimize(sum);
  }
  SetCallCounter(state);
}

UnaryReal Ours(const char* name) {
  for (const UnaryFunctionCase& c : UnaryFunctionCases()) {
    if (std::string(c.name) == name) return c.f;
  }
  return nullptr;
}

BinaryReal OursBinary(const char* name) {
  for (const BinaryFunctionCase& c : BinaryFunctionCases()) {
    if (std::string(c.name) == name) return c.f;
  }
  return nullptr;
}

void RegisterRows() {
  for (const UnaryBenchRow& row : kUnaryRows) {
    std::vector<double> xs = Arguments(row.name, row.range);
    UnaryReal ours = Ours(row.name);
    benchmark::RegisterBenchmark((std::string(row.name) + "/orvelle").c_str(),
                                 [=](benchmark::State& s) { RunUnary(s, ours, xs); });
    benchmark::RegisterBenchmark((std::string(row.name) + "/libm").c_str(),
                                 [=](benchmark::State& s) { RunUnary(s, row.libm, xs); });
  }
  for (const ExtraRow& row : kExtraRows) {
    std::vector<double> xs = Arguments(row.name, row.range);
    benchmark::RegisterBenchmark((std::string(row.name) + "/orvelle").c_str(),
                                 [=](benchmark::State& s) { RunUnary(s, row.ours, xs); });
    benchmark::RegisterBenchmark((std::string(row.name) + "/libm").c_str(),
                                 [=](benchmark::State& s) { RunUnary(s, row.libm, xs); });
  }
  for (const BinaryBenchRow& row : kBinaryRows) {
    std::vector<double> xs = Arguments(row.name, row.range.x);
    std::vector<double> ys = Arguments(row.name, row.range.y);
    BinaryReal ours = OursBinary(row.name);
    benchmark::RegisterBenchmark((std::string(row.name) + "/orvelle").c_str(),
                                 [=](benchmark::State& s) { RunBinary(s, ours, xs, ys); });
    benchmark::RegisterBenchmark((std::string(row.name) + "/libm").c_str(),
                                 [=](benchmark::State& s) { RunBinary(s, row.libm, xs, ys); });
  }
}

// The console report, then one line per function: the suite's time over the C library's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      std::string name = run.benchmark_name();
      size_t slash = name.find('/');
      if (slash == std::string::npos || run.iterations == 0) continue;
      times_[name.substr(0, slash)][name.substr(slash + 1)] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const auto& [function, byImplementation] : times_) {
      auto ours = byImplementation.find("orvelle");
      auto libm = byImplementation.find("libm");
      if (ours == byImplementation.end() || libm == byImplementation.end()) continue;
      std::printf("%-9s orvelle/libm = %.2f\n", function.c_str(), ours->second / libm->second);
    }
  }

 private:
  std::map<std::string, std::map<std::string, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
  UseDoublePrecision();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterRows();
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
