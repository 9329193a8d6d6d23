#!/usr/bin/env bash
# Screenshots of the real Calculator for the README: builds Calculator and the driver
# (x86_64 Windows), runs them under Wine in a private Xvfb and writes docs/images/calculator_*.png,
# at 96 DPI and, in a prefix whose screen has 144 dots per inch, calculator_graph_144dpi.png.
#   tools/calculator_demo/screenshots.sh [BUILD_DIR]      (default build/shots-win64)
set -euo pipefail
shots="$(dirname "$0")/../artwork/program_screenshots.sh"
build=${1:-build/shots-win64}
"$shots" "$build" Calculator calculator_shots calculator graph answer sine
SCREENSHOT_DPI=144 "$shots" "$build" Calculator calculator_shots calculator graph
