#!/usr/bin/env bash
# Times `orvelle solve` on seeded dense systems, complex and real, order by order, with the
# memory each run took (maximum resident size), optionally beside another build's orvelle on
# the same systems in the same run:
#   tools/solve-bench.sh [--baseline PATH/TO/orvelle] [--limit SECONDS] [--from N] [--to N]
# Builds the native Release build (build/bench) first. An order whose run takes longer than
# the limit (600 s by default) ends that mode's series for that build; a run is not started
# when this solver's own estimate is beyond the limit.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
baseline=""
limit=600
from=14
to=32
while [ $# -gt 0 ]; do
  case "$1" in
    --baseline) baseline=$2; shift 2 ;;
    --limit) limit=$2; shift 2 ;;
    --from) from=$2; shift 2 ;;
    --to) to=$2; shift 2 ;;
    *) echo "solve-bench: unknown option '$1'" >&2; exit 2 ;;
  esac
done
bash tools/bootstrap.sh
cmake --preset host -B build/bench -DCMAKE_BUILD_TYPE=Release -DORVELLE_TESTS=OFF >/dev/null
cmake --build build/bench --target orvelle >/dev/null
orvelle=build/bench/tools/orvelle/orvelle
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A dense system of order $1, complex when $2 is "complex": parts of eighths from -10 to 10.
write_system() {
  python3 - "$1" "$2" <<'PY'
import random, sys
n, complex_values = int(sys.argv[1]), sys.argv[2] == "complex"
rng = random.Random(1000 * n + complex_values)
def part():
    return rng.randint(-80, 80) / 8
def value():
    re = part()
    if not complex_values:
        return "%g" % re
    im = part() or 0.5
    return "%g%sj%g" % (re, "-" if im < 0 else "+", abs(im))
print(n)
for _ in range(n):
    print(" ".join(value() for _ in range(n + 1)))
PY
}

# Seconds and maximum resident kilobytes of one solve: "SECONDS KB", or "- -" past the limit.
run_solve() {
  local program=$1 system=$2 out
  if out=$( { /usr/bin/time -f '%e %M' timeout "$limit" "$program" solve "$system" >/dev/null; } 2>&1 ); then
    echo "$out" | tail -n 1
  else
    echo "- -"
  fi
}

# The estimate in seconds of this solver for order $1 in mode $2.
estimate_seconds() {
  local flag=""
  [ "$2" = real ] && flag=--real
  "$orvelle" solve --estimate "$1" $flag | head -n 1 | awk '
    { v = $1 + 0; u = $2 }
    u == "minutes" { v *= 60 } u == "hours" { v *= 3600 } u == "DAYS" { v *= 86400 }
    u == "YEARS" { v *= 31557600 } { printf "%.6g\n", v }'
}

printf '%-8s %5s  %10s %10s  %10s %10s\n' mode order seconds MiB base-sec base-MiB
for mode in complex real; do
  new_done=0
  base_done=$([ -n "$baseline" ] && echo 0 || echo 1)
  for n in $(seq "$from" "$to"); do
    [ "$new_done" = 1 ] && [ "$base_done" = 1 ] && break
    system="$work/$mode-$n.txt"
    write_system "$n" "$mode" >"$system"
    new="- -"
    if [ "$new_done" = 0 ]; then
      if awk -v e="$(estimate_seconds "$n" "$mode")" -v l="$limit" 'BEGIN { exit !(e > l) }'; then
        new_done=1
      else
        new=$(run_solve "$orvelle" "$system")
        [ "${new%% *}" = - ] && new_done=1
      fi
    fi
    base="- -"
    if [ "$base_done" = 0 ]; then
      base=$(run_solve "$baseline" "$system")
      [ "${base%% *}" = - ] && base_done=1
    fi
    read -r s kb <<<"$new"
    read -r bs bkb <<<"$base"
    mib() { [ "$1" = - ] && echo - || awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
    printf '%-8s %5d  %10s %10s  %10s %10s\n' "$mode" "$n" "$s" "$(mib "$kb")" "$bs" "$(mib "$bkb")"
  done
done
