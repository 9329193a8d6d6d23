#!/usr/bin/env bash
# Builds the benchmarks (native, optimised, no sanitizers) and runs them all, or those whose
# program name matches the first argument (e.g. tools/bench.sh engine).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
bash tools/bootstrap.sh
cmake --preset host -B build/bench -DCMAKE_BUILD_TYPE=Release -DORVELLE_TESTS=OFF >/dev/null
cmake --build build/bench
for b in $(find build/bench/bench -type f -name '*_bench' -perm -u+x | sort); do
  case "$(basename "$b")" in *"${1:-}"*) ;; *) continue ;; esac
  echo "== $(basename "$b")"
  "$b" "${@:2}"
done
