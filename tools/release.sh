#!/usr/bin/env bash
# Makes the release from the checkout: the 32-bit Windows build (the win32 preset) in a build
# directory of its own, build/release, made afresh each time, and into OUTDIR:
#   Setup.exe           the file users download: the installer, carrying Calculator.exe,
#                       Matrix.exe (both stripped), Help.chm and License.txt
#   SHA256SUMS          Setup.exe's SHA-256 sum, in the form `sha256sum -c SHA256SUMS` checks
#   symbols/            the three programs as linked, with their symbols and debug information,
#                       for reading crash reports (not for download), and their SHA256SUMS
# The same commit gives the same bytes wherever its checkout lies and whenever it is built
# (tools/release-check.sh checks that): every date written is the commit's time
# (SOURCE_DATE_EPOCH: the About box's build date, the help file), the programs' headers carry
# none, and no path of the checkout or the build directory goes into a file
# (cmake/OrvelleBuild.cmake). A checkout with uncommitted changes builds them, under its
# commit's time: the script says so.
#   tools/release.sh OUTDIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: tools/release.sh OUTDIR" >&2; exit 2; }
mkdir -p "$1"
out=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
case "$out/" in
  "$root/build/release/"*) echo "release: OUTDIR must lie outside build/release" >&2; exit 2 ;;
esac
cd "$root"

bash tools/bootstrap.sh

commit=$(git rev-parse HEAD)
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release: the checkout has uncommitted changes: this is not the release of $commit" >&2
fi
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
# Nothing of the caller's locale or time zone reaches the build.
export LC_ALL=C TZ=UTC
umask 022

build=build/release
rm -rf "$build"
cmake --preset win32 -B "$build" -DORVELLE_TESTS=OFF -DORVELLE_BENCH=OFF -DORVELLE_FUZZ=OFF \
  -DORVELLE_SANITIZE=OFF >/dev/null
cmake --build "$build" -j4 --target Setup

# The programs as users get them, their symbols the shipped programs' (tools/release-files.sh).
bash tools/release-files.sh "$build"

rm -rf "$out/Setup.exe" "$out/SHA256SUMS" "$out/symbols"
mkdir -p "$out/symbols"
cp "$build/setup/Setup.exe" "$out/Setup.exe"
cp "$build/symbols/Calculator.exe" "$build/symbols/Matrix.exe" "$build/symbols/Setup.exe" \
  "$out/symbols/"
(cd "$out" && sha256sum Setup.exe >SHA256SUMS)
(cd "$out/symbols" && sha256sum Calculator.exe Matrix.exe Setup.exe >SHA256SUMS)

echo "release: $commit ($(git log -1 --format=%cd --date=iso-strict-local)) in $out"
echo "release: Setup.exe, $(stat -c %s "$out/Setup.exe") bytes, sha256 $(cut -d' ' -f1 "$out/SHA256SUMS")"
