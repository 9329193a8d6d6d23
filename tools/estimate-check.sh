#!/usr/bin/env bash
# Checks this solver's time estimate against the measured time of the solve on this machine,
# for every order from 12 to the largest that ends within a minute, complex and real: each
# within a factor of 3. Builds the native Release build (build/bench) first; takes a few
# minutes. Exits non-zero when an estimate is off.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/bootstrap.sh
cmake --preset host -B build/bench -DCMAKE_BUILD_TYPE=Release -DORVELLE_TESTS=OFF >/dev/null
cmake --build build/bench --target matrix_bench >/dev/null
build/bench/bench/matrix/matrix_bench --estimate-check
