#!/usr/bin/env bash
# Checks that a commit's release is the same file wherever and whenever it is built: clones the
# commit twice, at paths of different lengths, runs tools/release.sh in each, one after the
# other (the second in another time zone and locale, with another umask), compares what they
# wrote, Setup.exe, SHA256SUMS and the symbols, byte for byte, and checks that the build date
# they carry is the commit's, not the day of the build. On a difference it names the first
# differing bytes of each file and keeps the clones and both releases for a closer look
# (cmp -l, objdump -x, chmls); otherwise it removes them.
#   tools/release-check.sh [COMMIT]     COMMIT defaults to the checkout's HEAD
# Prints "release check: passed" or "release check: FAILED" and exits non-zero on a failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$root" rev-parse --verify "${1:-HEAD}^{commit}")
started=$SECONDS

work=$(mktemp -d "${TMPDIR:-/tmp}/orvelle-release-check.XXXXXX")
first=$work/a
second=$work/another/clone-at-a-longer-path
for clone in "$first" "$second"; do
  git clone -q --no-checkout "$root" "$clone"
  git -C "$clone" checkout -q --detach "$commit"
done

build() {  # build CLONE OUTDIR: the release, its log beside OUTDIR
  if ! bash "$1/tools/release.sh" "$2" >"$2.log" 2>&1; then
    tail -n 40 "$2.log"
    echo "release check: tools/release.sh failed in $1 (log $2.log)"
    exit 1
  fi
}
build "$first" "$work/release-a"
(umask 077; TZ=Pacific/Kiritimati LANG=C.UTF-8 build "$second" "$work/release-b")

status=0
files=$(cd "$work/release-a" && find . -type f | sort)
if [ "$files" != "$(cd "$work/release-b" && find . -type f | sort)" ]; then
  echo "release check: the two releases hold different files"
  diff <(echo "$files") <(cd "$work/release-b" && find . -type f | sort) || true
  status=1
fi
for file in $files; do
  if ! cmp -s "$work/release-a/$file" "$work/release-b/$file"; then
    echo "release check: ${file#./} differs: $(cmp -l "$work/release-a/$file" "$work/release-b/$file" 2>&1 | wc -l) bytes, the first:"
    cmp -l "$work/release-a/$file" "$work/release-b/$file" 2>&1 | head -n 5
    status=1
  fi
done

# Built on another day the files are the same too: the one date the compiler writes, the About
# box's build date, is the commit's.
day=$(TZ=UTC date -d "@$(git -C "$first" log -1 --format=%ct)" '+%b %e %Y')
if ! grep -q -a -F "$day" "$work/release-a/symbols/Calculator.exe"; then
  echo "release check: Calculator.exe's build date is not the commit's, $day"
  status=1
fi

if [ "$status" -eq 0 ]; then
  rm -rf "$work"
  echo "release check: passed: $commit built twice, same files ($((SECONDS - started)) s)"
else
  echo "release check: FAILED: the clones and releases are in $work ($((SECONDS - started)) s)"
fi
exit $status
