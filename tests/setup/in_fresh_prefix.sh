#!/usr/bin/env bash
# Runs one Windows test program in a Wine prefix of its own, as on a machine where nothing of
# the suite was ever installed, and removes the prefix afterwards (kept when the test fails).
#   in_fresh_prefix.sh TEMPLATE_STATE STATE PROGRAM.exe [ARGS...]
# TEMPLATE_STATE is a prepared prefix (wine-run.sh state directory), made once per build and
# copied for every run; STATE is where this run's copy lives. Its Wine server is its own and
# is stopped before the script ends, whatever happens.
set -euo pipefail
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
template=$1
state=$2
shift 2

mkdir -p "$(dirname "$template")"
exec 9>"$template.lock"
flock 9
if [ ! -e "$template/prefix/.orvelle-ready-2" ]; then
  "$tools/wine-run.sh" "$template" cmd /c exit >/dev/null 2>&1 || true
  WINEPREFIX="$template/prefix" /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX="$template/prefix" /usr/lib/wine/wineserver -w >/dev/null 2>&1 || true
fi
flock -u 9
exec 9>&-

rm -rf "$state"
cp -a "$template" "$state"
stop_server() {
  WINEPREFIX="$state/prefix" /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX="$state/prefix" /usr/lib/wine/wineserver -w >/dev/null 2>&1 || true
}
trap stop_server EXIT

"$tools/wine-run.sh" "$state" --server-start >/dev/null
status=0
"$tools/wine-run.sh" --test "$state" "$@" || status=$?
stop_server
if [ "$status" -eq 0 ]; then rm -rf "$state"; fi
exit "$status"
