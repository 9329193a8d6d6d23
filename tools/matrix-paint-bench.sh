#!/usr/bin/env bash
# Matrix's full repaint under Wine at order 32 on a 2560 x 1600 client, at the DPIs given
# (default 96 192), all measured in one run of tools/matrix_paint_bench; with BASELINE set to
# another build directory (of this tree's driver built against an older tree), that build's
# driver runs in the same display and prefix at BASELINE_DPIS (default 96). The screen is made
# large enough for the window. Not a test: a benchmark to re-run by hand.
#   tools/matrix-paint-bench.sh [DPI...]
#   BASELINE=/path/to/older/build/win64 tools/matrix-paint-bench.sh 96 192
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${BUILD:-build/win64}
dpis=("$@")
[ ${#dpis[@]} -gt 0 ] || dpis=(96 192)

cmake --preset win64 -B "$build" >/dev/null
cmake --build "$build" -j4 --target matrix_paint_bench >/dev/null
state="$build/wine"

source tools/xvfb.sh
trap 'stop_wine_display "$state"' EXIT
XVFB_SCREEN=2880x1920x24 start_wine_display "$state" >/dev/null

run() {
  local label=$1 dir=$2
  shift 2
  local driver
  driver=$(find "$dir" -name matrix_paint_bench.exe | head -n 1)
  tools/wine-run.sh "$state" "$driver" "$@" 2>&1 | tr -d '\r' | sed "s/^/$label /"
}

run "this    " "$build" "${dpis[@]}"
if [ -n "${BASELINE:-}" ]; then
  read -r -a baseline_dpis <<< "${BASELINE_DPIS:-96}"
  run "baseline" "$BASELINE" "${baseline_dpis[@]}"
fi
