#!/usr/bin/env bash
# Builds everything and runs every test: the native build under AddressSanitizer and
# UndefinedBehaviorSanitizer, the x86_64 Windows build under Wine (in its own Xvfb when there
# is no display), the portable code built for 32-bit x86 with the release build's x87
# arithmetic under qemu-i386, the i686 release build run emulated as a 32-bit program on 64-bit
# Windows (tools/win32-stage.sh), and a short bounded run of every libFuzzer target (clang) on
# its seed corpus. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

bash tools/bootstrap.sh

step() { printf '\n== %s\n' "$*"; }

# Every option is given on each configure, so that nothing left in a build directory's cache
# by an earlier configure changes what is built and tested.
with_tests=(-DORVELLE_TESTS=ON -DORVELLE_FUZZ=OFF)

step "host: configure and build (sanitizers on)"
cmake --preset host "${with_tests[@]}" -DORVELLE_BENCH=ON -DORVELLE_SANITIZE=ON >/dev/null
cmake --build --preset host

step "win64: configure and build"
cmake --preset win64 "${with_tests[@]}" >/dev/null
cmake --build --preset win64

step "x87: configure and build (32-bit Linux, run under qemu-i386)"
cmake --preset x87 "${with_tests[@]}" >/dev/null
cmake --build --preset x87

step "win32: configure and build (the release, and its test program for the release stage)"
cmake --preset win32 -DORVELLE_TESTS=ON -DORVELLE_FUZZ=OFF >/dev/null
cmake --build --preset win32
cmake --build --preset win32 --target orvelle_shell_win32_test

step "fuzz: configure and build (clang, libFuzzer)"
fuzz_build=build/fuzz
cmake --preset host -B "$fuzz_build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DORVELLE_FUZZ=ON -DORVELLE_TESTS=OFF -DORVELLE_BENCH=OFF -DORVELLE_SANITIZE=OFF >/dev/null
cmake --build "$fuzz_build"

source tools/xvfb.sh
wine_state="$root/build/win64/wine"
cleanup() {
  tools/wine-run.sh "$wine_state" --server-stop >/dev/null 2>&1 || true
  stop_private_xvfb
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  step "starting Xvfb"
  start_private_xvfb
  echo "DISPLAY=$DISPLAY (pid $xvfb_pid)"
fi

step "wine: server and prefix"
tools/wine-run.sh "$wine_state" --server-start >/dev/null

passed=0
failed=0
status=0
run_ctest() {
  local dir=$1 log
  shift
  log=$(mktemp)
  step "ctest: $dir"
  if ! ctest --test-dir "$dir" -j2 --output-on-failure --timeout 300 "$@" 2>&1 | tee "$log"; then status=1; fi
  if ! grep -q 'tests passed' "$log"; then status=1; fi
  local line
  line=$(grep -E '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
  if [ -n "$line" ]; then
    local f t
    f=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")
    t=$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")
    passed=$((passed + t - f))
    failed=$((failed + f))
    [ "$f" -eq 0 ] || status=1
  fi
  rm -f "$log"
}
run_ctest build/host
# Under emulation the progress, allocation and stack checks of orders above ten take minutes
# each; they run the arithmetic that the x87 run checks bit for bit at orders two to nine and
# ten to twelve. So do the solves of orders 13 to 17 against the reference and the recorded
# solutions, which the native and Wine runs check.
run_ctest build/x87 -E '^(Progress\.|Orders/ProgressByOrder|Orders/NoHeap|OrvelleSolve\.Progress|Modes/StackDepth|OrdersThirteenAndFourteen/|RecordedSolutions\.)'
run_ctest build/win64

# The release run as users get it: each of its checks counts as one test.
step "release stage: the i686 build as a 32-bit program on 64-bit Windows (emulated)"
stage_log=$(mktemp)
if ! bash tools/win32-stage.sh 2>&1 | tee "$stage_log"; then status=1; fi
stage_line=$(grep -E '^release stage: [0-9]+ passed, [0-9]+ failed' "$stage_log" | tail -n 1 || true)
if [ -n "$stage_line" ]; then
  passed=$((passed + $(sed -E 's/^release stage: ([0-9]+) passed.*/\1/' <<<"$stage_line")))
  failed=$((failed + $(sed -E 's/.* ([0-9]+) failed.*/\1/' <<<"$stage_line")))
else
  echo "release stage: ended before its checks"
  failed=$((failed + 1))
  status=1
fi
rm -f "$stage_log"

# Each fuzz target counts as one test: it runs for a bounded time on its committed seeds
# (tests/fuzz/seeds/NAME) and whatever it finds on the way; a crash, a sanitizer report or a
# hang fails it and leaves the input that did it in build/fuzz/artifacts.
fuzz_seconds=${ORVELLE_FUZZ_SECONDS:-20}
run_fuzz() {
  local source=$1 name target corpus log
  name=$(basename "$source" .cpp)
  target="$fuzz_build/tests/fuzz/$name"
  corpus="$fuzz_build/corpus/$name"
  log="$fuzz_build/$name.log"
  mkdir -p "$corpus" "$fuzz_build/artifacts"
  local options=(-max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048
                 -artifact_prefix="$fuzz_build/artifacts/$name-")
  if [ -f "tests/fuzz/${name#fuzz_}.dict" ]; then options+=(-dict="tests/fuzz/${name#fuzz_}.dict"); fi
  if "$target" "${options[@]}" "$corpus" "tests/fuzz/seeds/${name#fuzz_}" >"$log" 2>&1; then
    echo "$name: passed ($(grep -Eo 'Done [0-9]+ runs' "$log" | tail -n 1 || true))"
    passed=$((passed + 1))
  else
    tail -n 40 "$log"
    echo "$name: FAILED (log $log)"
    failed=$((failed + 1))
    status=1
  fi
}
step "fuzz: ${fuzz_seconds} s for each target"
for source in tests/fuzz/fuzz_*.cpp; do run_fuzz "$source"; done

echo
echo "all tests: $passed passed, $failed failed"
exit $status
