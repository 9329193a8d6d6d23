#!/usr/bin/env bash
# Matrix's solve under Wine beside `orvelle solve` (both x86_64 Windows builds, the same system
# file, the same run): the time from Yes to "MATRIX\nDone..." in the real Matrix.exe and the
# time of `orvelle.exe solve` from start to exit, for complex systems of the orders given
# (default 14 16 20 22), and the same for a baseline build's programs when BASELINE is set to
# its win64 build directory (orders BASELINE_ORDERS, default 12 14). Not a test: a benchmark
# to re-run by hand.
#   tools/matrix-bench.sh [ORDER...]
#   BASELINE=/work/baseline/build/win64 tools/matrix-bench.sh 14 16
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${BUILD:-build/win64}
orders=("$@")
[ ${#orders[@]} -gt 0 ] || orders=(14 16 20 22)

cmake --preset win64 -B "$build" >/dev/null
cmake --build "$build" -j4 --target Matrix orvelle matrix_bench >/dev/null
driver=$(find "$build" -name matrix_bench.exe | head -n 1)
state="$build/wine"
systems=$(mktemp -d)

source tools/xvfb.sh
trap 'stop_wine_display "$state"; rm -rf "$systems"' EXIT
start_wine_display "$state" >/dev/null

windows_path() { echo "Z:$(realpath "$1" | tr / '\\')"; }

# A complex system of order n: every element differs and none is zero (a fixed sequence).
write_system() {
  awk -v n="$1" 'BEGIN {
    print n; s = 12345
    for (r = 0; r < n; r++) {
      line = ""
      for (c = 0; c <= n; c++) {
        s = (s * 1103515245 + 12345) % 2147483648; a = (s % 1000) / 100 - 5
        s = (s * 1103515245 + 12345) % 2147483648; b = (s % 1000) / 100 - 5
        line = line sprintf("%s%g%sj%g", c ? " " : "", a, b < 0 ? "-" : "+", b < 0 ? -b : b)
      }
      print line
    }
  }' > "$2"
}

# bench LABEL BUILD_DIR ORDER...
bench() {
  local label=$1 dir=$2
  shift 2
  local matrix orvelle
  matrix=$(windows_path "$(find "$dir" -name Matrix.exe | head -n 1)")
  orvelle=$(windows_path "$(find "$dir" -name orvelle.exe | head -n 1)")
  for n in "$@"; do
    write_system "$n" "$systems/complex$n.txt"
    printf '%-9s order %2s complex: ' "$label" "$n"
    tools/wine-run.sh "$state" "$driver" "$matrix" "$orvelle" \
      "$(windows_path "$systems/complex$n.txt")" 2>&1 | tr -d '\r' | sed 's/^matrix/Matrix.exe/;s/orvelle/s, orvelle.exe/;s/$/ s/'
  done
}

bench "this" "$build" "${orders[@]}"
if [ -n "${BASELINE:-}" ]; then
  read -r -a baseline_orders <<< "${BASELINE_ORDERS:-12 14}"
  bench "baseline" "$BASELINE" "${baseline_orders[@]}"
fi
