#!/usr/bin/env bash
# Screenshots of a real program of the suite for the README: builds the program and its
# driver (x86_64 Windows), runs the driver under Wine in a private Xvfb and writes
# docs/images/<prefix>_<name>.png for each name. The driver is given the program's path and
# the folder for its <prefix>_<name>.bmp files; PROGRAM "-" means a driver that shows the
# windows itself and is given the folder only. With SCREENSHOT_DPI set (such as 144) the
# programs run on a screen of that DPI, in a prefix of its own (HKCU\Control Panel\Desktop
# LogPixels), and the pictures are docs/images/<prefix>_<name>_<dpi>dpi.png.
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
dpi=${SCREENSHOT_DPI:-}
state="$build/wine${dpi:+-${dpi}dpi}"
suffix="${dpi:+_${dpi}dpi}"
shots=$(mktemp -d)

source tools/xvfb.sh
trap 'stop_wine_display "$state"; rm -rf "$shots"' EXIT
start_wine_display "$state"
if [ -n "$dpi" ]; then
  # Read by every process started from now on.
  tools/wine-run.sh "$state" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d "$dpi" /f >/dev/null
fi

arguments=("Z:${shots//\//\\}")
if [ "$program" != "-" ]; then
  exe=$(find "$build" -name "$program.exe" | head -n 1)
  arguments=("Z:$(realpath "$exe" | tr / '\\')" "${arguments[@]}")
fi
timeout 180 tools/wine-run.sh "$state" "$driver" "${arguments[@]}"
mkdir -p docs/images
for name in "$@"; do
  convert "$shots/${prefix}_$name.bmp" "docs/images/${prefix}_$name$suffix.png"
  echo "docs/images/${prefix}_$name$suffix.png"
done
