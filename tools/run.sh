#!/usr/bin/env bash
# Builds the suite and starts its main program. Calculator runs under Wine on Linux: on the
# user's display when there is one, otherwise in a private Xvfb, where a screenshot is saved.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/bootstrap.sh

if [ ! -f calculator/CMakeLists.txt ]; then
  cmake --preset host -B build/run -DORVELLE_TESTS=OFF -DORVELLE_BENCH=OFF >/dev/null
  cmake --build build/run --target orvelle
  samples=("3+j4" "(-8)^(1/3)" "2x^2" "170!" "sin 30" "1/0" "5-3+2")
  echo "orvelle eval ${samples[*]}"
  paste -d ' ' <(printf '  %-12s=\n' "${samples[@]}") <(build/run/tools/orvelle/orvelle eval -- "${samples[@]}")
  exit 0
fi

# A build of its own, so that the test build's settings stay as they are.
build=build/run-win64
cmake --preset win64 -B "$build" -DORVELLE_TESTS=OFF >/dev/null
cmake --build "$build" --target Calculator
exe="$build/calculator/Calculator.exe"
state="$build/wine-run"

if [ -n "${DISPLAY:-}" ]; then
  exec tools/wine-run.sh "$state" "$exe"
fi

# No display: a private Xvfb, the program for a few seconds, a screenshot, then stop.
source tools/xvfb.sh
trap 'stop_wine_display "$state"' EXIT
start_wine_display "$state"
tools/wine-run.sh "$state" "$exe" &
sleep "${ORVELLE_SCREENSHOT_DELAY:-6}"
shot="$root/build/calculator-screenshot.png"
import -window root "$shot"
echo "No display: Calculator ran in a private Xvfb; its screenshot is $shot"
