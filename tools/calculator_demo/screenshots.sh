#!/usr/bin/env bash
# Screenshots of the real Calculator for the README: builds Calculator and the driver
# (x86_64 Windows), runs them under Wine in a private Xvfb and writes docs/images/calculator_*.png.
#   tools/calculator_demo/screenshots.sh [BUILD_DIR]      (default build/shots-win64)
set -euo pipefail
exec "$(dirname "$0")/../artwork/program_screenshots.sh" "${1:-build/shots-win64}" Calculator \
  calculator_shots calculator graph answer sine
