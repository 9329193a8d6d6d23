#!/usr/bin/env bash
# Screenshots of the real Matrix for the README: builds Matrix and the driver (x86_64
# Windows), runs them under Wine in a private Xvfb and writes docs/images/matrix_*.png, at
# 96 DPI and, in a prefix whose screen has 144 dots per inch, matrix_startup_144dpi.png. With
# names given, only those are taken, at SCREENSHOT_DPI when it is set
# (tools/artwork/program_screenshots.sh).
#   tools/matrix_demo/screenshots.sh [BUILD_DIR [NAME...]]      (default build/shots-win64)
#   SCREENSHOT_DPI=144 tools/matrix_demo/screenshots.sh build/shots-win64 startup
set -euo pipefail
shots="$(dirname "$0")/../artwork/program_screenshots.sh"
build=${1:-build/shots-win64}
[ $# -gt 0 ] && shift
if [ $# -gt 0 ]; then
  exec "$shots" "$build" Matrix matrix_shots matrix "$@"
fi
"$shots" "$build" Matrix matrix_shots matrix startup complex8 progress
SCREENSHOT_DPI=144 "$shots" "$build" Matrix matrix_shots matrix startup
