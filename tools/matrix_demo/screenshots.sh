#!/usr/bin/env bash
# Screenshots of the real Matrix for the README: builds Matrix and the driver (x86_64
# Windows), runs them under Wine in a private Xvfb and writes docs/images/matrix_*.png (all
# three, or the ones named). SCREENSHOT_DPI=144 takes them on a 144-DPI screen instead, as
# docs/images/matrix_*_144dpi.png (tools/artwork/program_screenshots.sh).
#   tools/matrix_demo/screenshots.sh [BUILD_DIR [NAME...]]      (default build/shots-win64)
#   SCREENSHOT_DPI=144 tools/matrix_demo/screenshots.sh build/shots-win64 startup
set -euo pipefail
build=${1:-build/shots-win64}
[ $# -gt 0 ] && shift
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(startup complex8 progress)
exec "$(dirname "$0")/../artwork/program_screenshots.sh" "$build" Matrix matrix_shots matrix \
  "${names[@]}"
