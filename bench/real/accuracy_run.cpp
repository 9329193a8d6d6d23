// The long accuracy run: accuracy_run [COUNT [FUNCTION]] measures every real function (or the
// one named) on COUNT seeded arguments per range (default 1000000) against MPFR and prints
// the largest error in ulps per range, with the arguments where it occurred. Exits 1 when an
// error exceeds one ulp.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "real/fpu.h"
#include "tests/real/real_function_cases.h"
#include "tests/real/ulp_reference.h"

namespace {

constexpr double kMaxUlps = 1.0;

bool Report(const char* function, const char* x, const char* y, const RangeAccuracy& a) {
  std::printf("%-6s %-22s %-12s %9.4f   at %a", function, x, y, a.maxError, a.x);
  if (y[0]) std::printf(", %a", a.y);
  std::printf(" -> %a\n", a.result);
  std::fflush(stdout);
  return a.maxError <= kMaxUlps;
}

}  // namespace

int main(int argc, char** argv) {
  UseDoublePrecision();
  const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 1000000;
  const char* only = argc > 2 ? argv[2] : nullptr;
  if (count <= 0 || count > 2000000000L) {
    std::fprintf(stderr, "usage: accuracy_run [COUNT [FUNCTION]]\n");
    return 2;
  }
  std::printf("%ld arguments per range; maximum error in ulps\n", count);
  std::printf("%-6s %-22s %-12s %9s\n", "name", "range (x)", "range (y)", "max ulp");
  bool ok = true;
  for (const UnaryFunctionCase& c : UnaryFunctionCases()) {
    if (only && std::strcmp(only, c.name) != 0) continue;
    for (const ArgumentRange& range : c.ranges) {
      ok &= Report(c.name, range.name, "", MeasureAccuracy(c, range, static_cast<int>(count)));
    }
  }
  for (const BinaryFunctionCase& c : BinaryFunctionCases()) {
    if (only && std::strcmp(only, c.name) != 0) continue;
    for (const RangePair& pair : c.ranges) {
      ok &= Report(c.name, pair.x.name, pair.y.name,
                   MeasureAccuracy(c, pair, static_cast<int>(count)));
    }
  }
  return ok ? 0 : 1;
}
