#!/usr/bin/env bash
# Screenshots of a real program of the suite for the README: builds the program and its
# driver (x86_64 Windows), runs the driver under Wine in a private Xvfb and writes
# docs/images/<prefix>_<name>.png for each name. The driver is given the program's path and
# the folder for its <prefix>_<name>.bmp files; PROGRAM "-" means a driver that shows the
# windows itself and is given the folder only. With SCREENSHOT_DPI set, the driver runs in a
# Wine prefix of its own whose screen has that many dots per inch
# (tests/support/in_fresh_prefix.sh --dpi) and the pictures are <prefix>_<name>_<dpi>dpi.png.
#   tools/artwork/program_screenshots.sh BUILD_DIR PROGRAM DRIVER PREFIX NAME...
#   SCREENSHOT_DPI=144 tools/artwork/program_screenshots.sh BUILD_DIR PROGRAM DRIVER PREFIX NAME...
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
build=$1 program=$2 driver_target=$3 prefix=$4
shift 4

cmake --preset win64 -B "$build" -DORVELLE_TESTS=OFF >/dev/null
targets=("$driver_target")
[ "$program" = "-" ] || targets+=("$program")
cmake --build "$build" -j2 --target "${targets[@]}"
driver=$(find "$build" -name "$driver_target.exe" | head -n 1)
state="$build/wine"
shots=$(mktemp -d)

source tools/xvfb.sh
trap 'stop_wine_display "$state"; rm -rf "$shots"' EXIT
start_wine_display "$state"

arguments=("Z:${shots//\//\\}")
if [ "$program" != "-" ]; then
  exe=$(find "$build" -name "$program.exe" | head -n 1)
  arguments=("Z:$(realpath "$exe" | tr / '\\')" "${arguments[@]}")
fi
suffix=""
if [ -n "${SCREENSHOT_DPI:-}" ]; then
  suffix="_${SCREENSHOT_DPI}dpi"
  prefixes=$(realpath -m "$build/screenshot-prefixes")  # Wine needs absolute prefixes
  timeout 240 tests/support/in_fresh_prefix.sh --dpi "$SCREENSHOT_DPI" "$prefixes/template" \
    "$prefixes/at$SCREENSHOT_DPI" "$driver" "${arguments[@]}"
else
  timeout 180 tools/wine-run.sh "$state" "$driver" "${arguments[@]}"
fi
mkdir -p docs/images
for name in "$@"; do
  convert "$shots/${prefix}_$name.bmp" "docs/images/${prefix}_$name$suffix.png"
  echo "docs/images/${prefix}_$name$suffix.png"
done
