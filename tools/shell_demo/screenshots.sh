#!/usr/bin/env bash
# Screenshots of the shell for the README and for review: builds the demo (x86_64 Windows),
# runs it under Wine in a private Xvfb and writes docs/images/shell_*.png.
#   tools/shell_demo/screenshots.sh [BUILD_DIR]      (default build/shell-win64)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
build=${1:-build/shell-win64}

[ -f "$build/CMakeCache.txt" ] || cmake --preset win64 -B "$build" >/dev/null
cmake --build "$build" -j2 --target shell_demo
exe=$(find "$build" -name shell_demo.exe | head -n 1)
state="$build/wine"
shots=$(mktemp -d)

source tools/xvfb.sh
trap 'stop_wine_display "$state"; rm -rf "$shots"' EXIT
start_wine_display "$state"

timeout 120 tools/wine-run.sh "$state" "$exe" "Z:${shots//\//\\}"
mkdir -p docs/images
for name in status_normal status_alert status_progress bubble about; do
  convert "$shots/$name.bmp" "docs/images/shell_$name.png"
  echo "docs/images/shell_$name.png"
done
