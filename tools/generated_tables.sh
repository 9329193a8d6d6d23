#!/usr/bin/env bash
# The real functions' tables and coefficients, each in a file of its own written by one script
# of tools/ with mpmath: checks that every script writes its file again byte for byte (the
# test command runs this), or, with --write, writes them all.
#   generated_tables.sh [--write]
# Debian's python3 and python3-mpmath (tools/bootstrap.sh), whatever python3 comes first in
# PATH: the files are what that mpmath derives.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
python=/usr/bin/python3

# script : the file it writes
tables=(
  real_tables.py:real/real_exp_log_tables.cpp
  trig_kernels.py:real/trig_kernels.h
  tan_table.py:real/tan_table.h
  atan_table.py:real/atan_table.h
  asin_table.py:real/asin_table.h
)

write=0
[ "${1:-}" = --write ] && write=1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
for entry in "${tables[@]}"; do
  script=${entry%%:*}
  file=${entry#*:}
  # The scripts report their fits' errors on stderr; only what they write is compared.
  "$python" "$root/tools/$script" >"$out" 2>/dev/null || {
    echo "tools/$script failed:" >&2
    "$python" "$root/tools/$script" >/dev/null || true
    exit 1
  }
  if [ $write -eq 1 ]; then
    cp "$out" "$root/$file"
    echo "wrote $file"
  elif cmp -s "$out" "$root/$file"; then
    echo "$file: as tools/$script writes it"
  else
    echo "$file: differs from what tools/$script writes:"
    diff -u "$root/$file" "$out" | head -n 40 || true
    status=1
  fi
done
exit $status
