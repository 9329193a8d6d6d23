#!/usr/bin/env bash
# Screenshots of the real Calculator for the README: builds Calculator and the driver
# (x86_64 Windows), runs them under Wine in a private Xvfb and writes docs/images/calculator_*.png.
#   tools/calculator_demo/screenshots.sh [BUILD_DIR]      (default build/shots-win64)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
build=${1:-build/shots-win64}

cmake --preset win64 -B "$build" -DORVELLE_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target Calculator calculator_shots
calculator=$(find "$build" -name Calculator.exe | head -n 1)
driver=$(find "$build" -name calculator_shots.exe | head -n 1)
state="$build/wine"
shots=$(mktemp -d)

source tools/xvfb.sh
trap 'stop_wine_display "$state"; rm -rf "$shots"' EXIT
start_wine_display "$state"

timeout 180 tools/wine-run.sh "$state" "$driver" "Z:$(realpath "$calculator" | tr / '\\')" \
  "Z:${shots//\//\\}"
mkdir -p docs/images
for name in graph answer sine; do
  convert "$shots/calculator_$name.bmp" "docs/images/calculator_$name.png"
  echo "docs/images/calculator_$name.png"
done
