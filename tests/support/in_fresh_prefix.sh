#!/usr/bin/env bash
# Runs one Windows test program in a Wine prefix of its own, as on a machine where nothing of
# the suite was ever installed, and removes the prefix afterwards (kept when the test fails).
#   in_fresh_prefix.sh [--dpi N] [--locale NAME] TEMPLATE_STATE STATE PROGRAM.exe [ARGS...]
# TEMPLATE_STATE is a prepared prefix (wine-run.sh state directory), made once per build and
# copied for every run; STATE is where this run's copy lives. Its Wine server is its own and
# is stopped before the script ends, whatever happens. With --dpi the copy's screen has N dots
# per inch (HKCU\Control Panel\Desktop LogPixels, written before its server starts), and the
# program finds N in the environment variable ORVELLE_TEST_DPI. With --locale (such as
# ja_JP.UTF-8) the programs run in that locale, which sets Windows' code pages (ja_JP: code
# page 932); it is built once beside the template with localedef.
set -euo pipefail
tools=$(cd "$(dirname "$0")/../../tools" && pwd)
locale=""
dpi=""
while [ $# -gt 0 ]; do
  case "$1" in
    --locale) locale=$2; shift 2 ;;
    --dpi) dpi=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ -n "$dpi" ] && ! [[ "$dpi" =~ ^[1-9][0-9]*$ ]]; then
  echo "in_fresh_prefix.sh: --dpi needs a positive whole number, not '$dpi'" >&2
  exit 2
fi
template=$1
state=$2
shift 2

if [ -n "$locale" ]; then
  locales="$(dirname "$template")/locales"
  mkdir -p "$locales"
  exec 7>"$locales.lock"
  flock 7
  if [ ! -e "$locales/$locale/LC_CTYPE" ]; then
    localedef -i "${locale%%.*}" -f "${locale#*.}" "$locales/$locale"
  fi
  flock -u 7
  exec 7>&-
  export LOCPATH="$locales" LC_ALL="$locale"
fi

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
if [ -n "$dpi" ]; then
  # The server is not running, so its registry file is edited in place: the value goes into
  # the key's section (made when missing), replacing any LogPixels already there.
  awk -v value="$(printf '"LogPixels"=dword:%08x' "$dpi")" '
    /^\[/ { if (inside) { print value; written = 1 } inside = 0 }
    /^\[Control Panel\\\\Desktop\]/ { inside = 1 }
    inside && /^"LogPixels"=/ { next }
    { print }
    END {
      if (inside) { print value; written = 1 }
      if (!written) { print ""; print "[Control Panel\\\\Desktop]"; print value }
    }' "$state/prefix/user.reg" >"$state/prefix/user.reg.new"
  mv "$state/prefix/user.reg.new" "$state/prefix/user.reg"
  export ORVELLE_TEST_DPI=$dpi
fi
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
