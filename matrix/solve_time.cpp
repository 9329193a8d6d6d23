/*
 * Estimates how long a solve takes from its order, and picks the unit to show it in.
 */
#include "matrix/solve_time.h"

#include "matrix/progress.h"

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
