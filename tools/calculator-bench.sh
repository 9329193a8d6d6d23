#!/usr/bin/env bash
# Calculator's full repaint under Wine (x86_64 Windows build), the start-up graph shown on a
# 2560 x 1600 client area: at 96 DPI and, in the same run of the driver, after a change to
# 192 DPI; then, when BASELINE is set to a source tree of an older main, that tree's Calculator
# at 96 DPI, built and run on the same display. Not a test: a benchmark to re-run by hand.
#   tools/calculator-bench.sh [WIDTH HEIGHT]
#   BASELINE=/path/to/main/checkout tools/calculator-bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${BUILD:-build/win64}
width=${1:-2560}
height=${2:-1600}

cmake --preset win64 -B "$build" >/dev/null
cmake --build "$build" -j4 --target calculator_bench >/dev/null
driver=$(find "$build" -name calculator_bench.exe | head -n 1)

baseline_driver=""
if [ -n "${BASELINE:-}" ]; then
  # The same driver in the older tree, whose theme is made at 96 DPI only.
  mkdir -p "$BASELINE/tools/calculator_bench"
  cp tools/calculator_bench/CMakeLists.txt "$BASELINE/tools/calculator_bench/"
  sed 's/LoadTheme(theme, firstDpi)/LoadTheme(theme)/' tools/calculator_bench/calculator_bench_win32.cpp \
    > "$BASELINE/tools/calculator_bench/calculator_bench_win32.cpp"
  grep -q calculator_bench "$BASELINE/tools/CMakeLists.txt" ||
    sed -i 's/foreach(dir artwork /foreach(dir artwork calculator_bench /' "$BASELINE/tools/CMakeLists.txt"
  (cd "$BASELINE" && cmake --preset win64 -B build/bench-win64 -DORVELLE_TESTS=OFF >/dev/null &&
     cmake --build build/bench-win64 -j4 --target calculator_bench | grep -E 'error|Error' >&2 || true)
  baseline_driver=$(find "$BASELINE/build/bench-win64" -name calculator_bench.exe | head -n 1)
  [ -n "$baseline_driver" ] || echo "calculator-bench: the baseline's driver did not build" >&2
fi

state="$build/bench-wine"  # a prefix of its own: the screen is larger than the tests'

source tools/xvfb.sh
export ORVELLE_XVFB_SCREEN="$((width + 200))x$((height + 200))x24"
trap 'stop_wine_display "$state"' EXIT
start_wine_display "$state" >/dev/null

echo "this tree:"
tools/wine-run.sh "$state" "$driver" "$width" "$height" 96 192 2>/dev/null | tr -d '\r'
if [ -n "$baseline_driver" ]; then
  echo "baseline ($BASELINE):"
  tools/wine-run.sh "$state" "$baseline_driver" "$width" "$height" 96 2>/dev/null | tr -d '\r'
fi
