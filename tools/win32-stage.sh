#!/usr/bin/env bash
# The release stage of the test command: the i686 release build (build/win32) run as users
# get it, a 32-bit program on 64-bit Windows, here emulated (qemu-i386 and Wine under WOW64 in a
# 64-bit prefix, tools/i386-wine.sh), and checked against the host build and the 64-bit build:
#   - orvelle.exe solves a stream of random expressions of the whole language, in degree and
#     in radian mode: the same text as the host's orvelle;
#   - the x87 unit starts at 53-bit precision in the program and in every thread, and the fault
#     guard's 32-bit path reports a real fault once and goes on, while exceptions handled inside
#     a step complete with no report (the i686 shell test program, in part);
#   - Calculator.exe and Matrix.exe, started and driven from outside by a 64-bit driver beside
#     the 64-bit build's programs: the same start-up screens pixel for pixel, the same answers
#     and the same Copy Result (screenshots in build/win32-stage/shots);
#   - Setup.exe under WOW64, driven from outside by the 64-bit end-to-end driver: installs with
#     the default base, byte-identical files, shortcuts and the entry in Windows' list of
#     installed programs, removal and self-erase, the 64-bit build's Setup over the release's
#     installation, and the other scenarios that need no stand-in Setups of the 64-bit build.
#   - the programs are the release's as users get them: stripped, with no date in their headers
#     and no build path, their symbols in build/win32/symbols, Setup.exe at most 3.5 MB
#     (tools/release-files.sh).
# Needs the host, win64 and win32 builds (tools/test.sh makes them); runs on a private Xvfb. Prints a line
# for each check and closes with "release stage: P passed, F failed"; exits non-zero when any
# check failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
i386=tools/i386-wine.sh
out=build/win32-stage
chroot_dir=/opt/orvelle   # where the programs go inside the chroot
release_dir='Z:\opt\orvelle\release'
reference_dir='Z:\opt\orvelle\reference'
stream_lines=${ORVELLE_STREAM_LINES:-1000}

passed=0
failed=0
check() {  # check NAME COMMAND...: one check, its output kept in $out/NAME.log
  local name=$1 started=$SECONDS
  shift
  if "$@" >"$out/$name.log" 2>&1; then
    echo "release stage: $name: passed ($((SECONDS - started)) s)"
    passed=$((passed + 1))
  else
    tail -n 60 "$out/$name.log"
    echo "release stage: $name: FAILED ($((SECONDS - started)) s, log $out/$name.log)"
    failed=$((failed + 1))
  fi
}

# A Windows program in the prefix is run with `bash "$i386" wine`; its output goes to a file
# (Wine's service processes hold on to the descriptors they inherit, so it never goes into a
# pipe that waits for its end).

# orvelle.exe and the host's orvelle solve the same expressions; the outputs differ only in
# Windows' line ends.
same_answers_as_host() {
  local mode=$1 seed=$2 options=()
  [ "$mode" = radian ] && options=(--rad)
  local lines="$out/stream-$mode.txt"
  build/host/tests/release/orvelle_expression_stream "$seed" "$stream_lines" >"$lines"
  build/host/tools/orvelle/orvelle eval "${options[@]}" - <"$lines" >"$out/host-$mode.txt" || true
  local status=0
  bash "$i386" wine --timeout 600 "$release_dir\\orvelle.exe" eval "${options[@]}" - \
    <"$lines" >"$out/release-$mode.raw" 2>&1 || status=$?
  tr -d '\r' <"$out/release-$mode.raw" >"$out/release-$mode.txt"
  echo "orvelle.exe exited with $status after $(wc -l <"$out/release-$mode.txt") lines"
  [ "$(wc -l <"$out/host-$mode.txt")" -eq "$stream_lines" ] || { echo "the host solved too few"; return 1; }
  diff "$out/host-$mode.txt" "$out/release-$mode.txt" | head -n 40
  cmp -s "$out/host-$mode.txt" "$out/release-$mode.txt"
}

# The i686 shell tests that an emulator can show: the start-up precision and the fault guard.
# qemu hands Wine every access violation as an illegal instruction (and a divide by zero as a
# floating-point one): what the guard does with a fault is checked, not the code it names, and
# IsBadReadPtr/IsBadWritePtr, whose own handlers take access violations only, are left to the
# 64-bit run.
x86_start_and_fault_guard() {
  bash "$i386" wine --timeout 600 "$release_dir\\orvelle_shell_win32_test.exe" \
    '--gtest_filter=X86Start.*:FaultGuard.EveryFaultIsReportedOnceAndThePumpGoesOn:FaultGuard.FaultInX87ArithmeticPutsBackTheControlWord:FaultGuard.SurvivesManyFaultsInARow:FaultGuard.InnerPumpCatchesItsOwnFaultAndTheOuterStepCompletes:FaultGuard.NoncontinuableExceptionGetsTheFatalWording:Cases/FaultGuardHandled.*:-*IsBad*'
}

programs_as_the_reference() {
  local shots status=0
  shots=$(bash "$i386" host-path "$chroot_dir/shots")
  rm -rf "$shots" && mkdir -p "$shots"
  bash "$i386" wine --timeout 900 --env ORVELLE_RELEASE_DIR="$release_dir" \
    --env ORVELLE_REFERENCE_DIR="$reference_dir" --env ORVELLE_SHOTS_DIR='Z:\opt\orvelle\shots' \
    "$chroot_dir/driver/orvelle_release_programs_test.exe" || status=$?
  mkdir -p "$out/shots"
  local shot
  for shot in "$shots"/*.bmp; do
    [ -e "$shot" ] && convert "$shot" "$out/shots/$(basename "$shot" .bmp).png"
  done
  return $status
}

# Setup.exe from outside, each scenario in a fresh copy of the prefix: the 64-bit end-to-end
# driver with ORVELLE_SETUP_FILES naming the release's files (in a folder called Bin: Setup takes
# any other folder with both programs beside it for an installation), and ORVELLE_BUILD_SETUP
# the 64-bit build's own Setup.exe, which the scenario of one installation seen by both builds
# runs over the release's installation. The scenarios of a file in use have it held by the
# 64-bit helper that lies beside the driver (orvelle_hold_file.exe). The two upgrade scenarios need the 64-bit build's
# stand-in older and newer Setups, and are left to the 64-bit run.
# The Japanese scenario runs in a Japanese locale (Windows' code page 932), built on this
# machine with localedef into the chroot.
setup_scenario() {
  local locale=()
  if [[ $1 == *Japanese* ]]; then
    local locales
    locales=$(bash "$i386" host-path "$chroot_dir/locales")
    mkdir -p "$locales"
    [ -e "$locales/ja_JP.UTF-8/LC_CTYPE" ] || localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8"
    locale=(--env LOCPATH="$chroot_dir/locales" --env LC_ALL=ja_JP.UTF-8)
  fi
  bash "$i386" start
  bash "$i386" wine --timeout 600 "${locale[@]}" --env ORVELLE_SETUP_FILES='Z:\opt\orvelle\Bin' \
    --env ORVELLE_REFERENCE_DIR="$reference_dir" \
    --env ORVELLE_BUILD_SETUP='Z:\opt\orvelle\win64\Bin\Setup.exe' \
    "$chroot_dir/driver/orvelle_setup_end_to_end_test.exe" "--gtest_filter=SetupEndToEnd.$1"
}
# The scenarios, as the driver lists them, but for the two upgrades and the one at 144 DPI
# (which needs a prefix of that DPI; it skips itself anywhere else).
setup_scenarios() {
  bash "$i386" wine "$chroot_dir/driver/orvelle_setup_end_to_end_test.exe" --gtest_list_tests \
    '--gtest_filter=SetupEndToEnd.*:-*.AnOlderInstallation*:*.ANewerInstallation*:*.At144Dpi*' \
    >"$out/setup-scenarios.txt" 2>&1
  tr -d '\r' <"$out/setup-scenarios.txt" | awk '/^  [A-Za-z]/ {print $1}'
}

mkdir -p "$out"
rm -f "$out"/*.log
started=$SECONDS
echo "release stage: preparing the emulated 32-bit Windows (once per machine)"
bash "$i386" prepare
# The cache has one prefix: a second test run on this machine waits for this one's end.
exec 8>"$(bash "$i386" lock-file)"
flock 8
# A screen of its own: the driver reads the programs' windows back from it.
source tools/xvfb.sh
finish() {
  bash "$i386" stop >/dev/null 2>&1 || true
  stop_private_xvfb
}
trap finish EXIT
start_private_xvfb
bash "$i386" start

bash "$i386" put build/win32/calculator/Calculator.exe build/win32/matrix/Matrix.exe \
  build/win32/setup/Setup.exe build/win32/tools/orvelle/orvelle.exe \
  build/win32/tests/shell/orvelle_shell_win32_test.exe "$chroot_dir/release" >/dev/null
bash "$i386" put build/win64/calculator/Calculator.exe build/win64/matrix/Matrix.exe \
  "$chroot_dir/reference" >/dev/null
bash "$i386" put build/win32/setup/Setup.exe build/win32/calculator/Calculator.exe \
  build/win32/matrix/Matrix.exe build/win32/resources/help/Help.chm \
  resources/setup/License.txt "$chroot_dir/Bin" >/dev/null
bash "$i386" put build/win64/tests/release/orvelle_release_programs_test.exe \
  build/win64/tests/setup/orvelle_setup_end_to_end_test.exe \
  build/win64/tests/setup/orvelle_hold_file.exe "$chroot_dir/driver" >/dev/null
bash "$i386" put build/win64/setup/Setup.exe "$chroot_dir/win64/Bin" >/dev/null

check release-files bash tools/release-files.sh build/win32
check orvelle-degree same_answers_as_host degree 20261216
check orvelle-radian same_answers_as_host radian 20261217
check x86-start-and-fault-guard x86_start_and_fault_guard
check programs-as-the-reference programs_as_the_reference
scenarios=$(setup_scenarios)
[ -n "$scenarios" ] || { echo "release stage: the Setup driver listed no scenarios"; failed=$((failed + 1)); }
for scenario in $scenarios; do check "setup-$scenario" setup_scenario "$scenario"; done

echo "release stage: $passed passed, $failed failed ($((SECONDS - started)) s)"
[ "$failed" -eq 0 ]
