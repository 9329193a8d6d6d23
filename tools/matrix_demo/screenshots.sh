#!/usr/bin/env bash
# Screenshots of the real Matrix for the README: builds Matrix and the driver (x86_64
# Windows), runs them under Wine in a private Xvfb and writes docs/images/matrix_*.png.
#   tools/matrix_demo/screenshots.sh [BUILD_DIR]      (default build/shots-win64)
set -euo pipefail
exec "$(dirname "$0")/../artwork/program_screenshots.sh" "${1:-build/shots-win64}" Matrix \
  matrix_shots matrix startup complex8 progress
