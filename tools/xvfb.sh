# Sourced by the scripts that need a display of their own.
# start_private_xvfb: starts Xvfb on a free display, exports DISPLAY and sets xvfb_pid (the
# caller stops it); its screen is 1280x1024x24 unless XVFB_SCREEN says otherwise.
# stop_private_xvfb: stops it again.
start_private_xvfb() {
  local fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 7 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 7>"$fifo" \
    >/dev/null 2>&1 &
  xvfb_pid=$!
  if ! read -r -t 30 number <"$fifo"; then
    rm -f "$fifo"
    echo "Xvfb did not start" >&2
    return 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$number"
}

stop_private_xvfb() {
  if [ -n "${xvfb_pid:-}" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
  fi
}

# start_wine_display STATE: a private Xvfb and a running Wine server for the Wine state
# directory STATE (see tools/wine-run.sh); stop_wine_display STATE stops both.
start_wine_display() {
  start_private_xvfb
  tools/wine-run.sh "$1" --server-start
}

stop_wine_display() {
  tools/wine-run.sh "$1" --server-stop >/dev/null 2>&1 || true
  stop_private_xvfb
}
