#!/usr/bin/env bash
# Screenshots of Setup's wizard for the README: builds the driver (x86_64 Windows), which
# shows the real background window and pages, runs it under Wine in a private Xvfb and writes
# docs/images/setup_*.png (the whole 1280 x 1024 screen).
#   tools/setup_demo/screenshots.sh [BUILD_DIR]      (default build/shots-win64)
set -euo pipefail
exec "$(dirname "$0")/../artwork/program_screenshots.sh" "${1:-build/shots-win64}" - \
  setup_shots setup welcome license progress
