#!/usr/bin/env bash
# Fails when a library of the suite calls one of the C library's transcendental functions:
# every build must compute the same bits, so they all go through the suite's own
# (real/real_functions.h). sqrt and the like are exact everywhere and may be called.
#   no_library_transcendentals.sh NM LIBRARY...
set -euo pipefail
nm=$1
shift
names='sin|cos|tan|asin|acos|atan|atan2|sinh|cosh|tanh|asinh|acosh|atanh|exp|exp2|expm1'
names="$names|log|log2|log10|log1p|pow|hypot|cbrt|sincos"
pattern="^_?($names)[fl]?\$"
status=0
for library in "$@"; do
  called=$("$nm" -u "$library" | awk '{print $NF}' | { grep -E "$pattern" || true; } | sort -u | tr '\n' ' ')
  if [ -n "$called" ]; then
    echo "$(basename "$library") calls the C library's $called"
    status=1
  fi
done
[ "$status" -ne 0 ] || echo "none of $# libraries calls a transcendental function of the C library"
exit "$status"
