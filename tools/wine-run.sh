#!/usr/bin/env bash
# Runs a Windows program under Wine with a prefix that belongs to one build directory.
#   wine-run.sh STATE_DIR PROGRAM.exe [ARGS...]
#   wine-run.sh STATE_DIR --server-start | --server-stop
#   wine-run.sh --test STATE_DIR PROGRAM.exe [ARGS...]
# STATE_DIR holds the prefix and the HOME that Wine sees, so nothing escapes the build tree.
# The prefix is created and prepared on first use (fonts, font replacements, no window
# manager decorations, no crash dialog).
# --test is how CTest runs the test programs. A test program always prints something, yet
# once in a few thousand starts Wine gives up on a process before it runs, silently and with
# a non-zero status; such a start is made again (at most twice more) and said on stderr.
set -euo pipefail
tools=$(cd "$(dirname "$0")" && pwd)

test_mode=""
if [ "${1:-}" = "--test" ]; then test_mode=1; shift; fi
state=$1; shift
mkdir -p "$state/home"
state=$(cd "$state" && pwd)

export WINEPREFIX="$state/prefix"
export HOME="$state/home"
export WINEDEBUG=-all
source "$tools/wine-settings.sh"
export WINEDLLOVERRIDES="$wine_dll_overrides"
export WINEARCH=win64
wine=/usr/lib/wine/wine64

prepare_prefix() {
  "$wine" wineboot -i >/dev/null 2>&1 || true
  local fonts="$WINEPREFIX/drive_c/windows/Fonts"
  mkdir -p "$fonts"
  cp -n /usr/share/wine/fonts/*.ttf /usr/share/wine/fonts/*.fon "$fonts"/ 2>/dev/null || true
  # The settings of every prefix of the suite's tests: the fonts that the windows are measured
  # with, windows without a window manager's frames, and no crash dialog.
  "$wine" regedit /S "$tools/wine-prefix.reg" >/dev/null 2>&1
  touch "$WINEPREFIX/.orvelle-ready-2"
}

case "${1:-}" in
  --server-start)
    # One persistent server for a whole test run, and the desktop process kept running on it:
    # each program then starts in a fraction of the time (a GUI program that has to start
    # the desktop itself waits seconds for it). A server left from earlier is replaced.
    mkdir -p "$WINEPREFIX"
    /usr/lib/wine/wineserver -k >/dev/null 2>&1 || true
    /usr/lib/wine/wineserver -w >/dev/null 2>&1 || true
    /usr/lib/wine/wineserver -p
    shift
    start_desktop=1
    set -- cmd /c exit
    ;;
  --server-stop)
    exec /usr/lib/wine/wineserver -k
    ;;
esac

if [ ! -e "$WINEPREFIX/.orvelle-ready-2" ]; then
  exec 9>"$state/.prefix-lock"
  flock 9
  [ -e "$WINEPREFIX/.orvelle-ready-2" ] || prepare_prefix
  flock -u 9
  exec 9>&-
fi

if [ -n "${start_desktop:-}" ]; then
  setsid "$wine" explorer.exe /desktop </dev/null >/dev/null 2>&1 &
fi
if [ -z "$test_mode" ]; then exec "$wine" "$@"; fi

output=$(mktemp)
trap 'rm -f "$output"' EXIT
for attempt in 1 2 3; do
  status=0
  # Streamed as it comes (a test that times out still shows how far it got) and kept to see
  # whether anything was printed at all.
  "$wine" "$@" </dev/null 2>&1 | tee "$output" || status=$?
  if [ "$status" -ne 0 ] && [ ! -s "$output" ] && [ "$attempt" -lt 3 ]; then
    echo "wine-run: $1 ended with status $status before it printed anything; starting it again" >&2
    continue
  fi
  exit "$status"
done
