#!/usr/bin/env bash
# Screenshots of a real program of the suite for the README: builds the program and its
# driver (x86_64 Windows), runs the driver under Wine in a private Xvfb and writes
# docs/images/<prefix>_<name>.png for each name.
#   tools/artwork/program_screenshots.sh BUILD_DIR PROGRAM DRIVER PREFIX NAME...
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
build=$1 program=$2 driver_target=$3 prefix=$4
shift 4

cmake --preset win64 -B "$build" -DORVELLE_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target "$program" "$driver_target"
exe=$(find "$build" -name "$program.exe" | head -n 1)
driver=$(find "$build" -name "$driver_target.exe" | head -n 1)
state="$build/wine"
shots=$(mktemp -d)

source tools/xvfb.sh
trap 'stop_wine_display "$state"; rm -rf "$shots"' EXIT
start_wine_display "$state"

timeout 180 tools/wine-run.sh "$state" "$driver" "Z:$(realpath "$exe" | tr / '\\')" \
  "Z:${shots//\//\\}"
mkdir -p docs/images
for name in "$@"; do
  convert "$shots/${prefix}_$name.bmp" "docs/images/${prefix}_$name.png"
  echo "docs/images/${prefix}_$name.png"
done
