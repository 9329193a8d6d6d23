#!/usr/bin/env bash
# Checks the release programs of a 32-bit Windows build as users get them:
#   - Calculator.exe, Matrix.exe and Setup.exe carry no debug sections and no symbol table,
#     and their headers no date (the field is zero);
#   - each, stripped, is the file kept in BUILD/symbols (so those are the shipped programs'
#     symbols), and Setup.exe holds these Calculator.exe and Matrix.exe and Help.chm byte for
#     byte;
#   - none of them, nor their symbols, holds the path of the checkout or of the build directory;
#   - each carries a manifest that declares it per-monitor DPI aware (the manifest resource is
#     the text as written, so it is found in the file's bytes);
#   - Setup.exe is at most 3.5 MB (3 500 000 bytes).
#   tools/release-files.sh BUILD        (build/win32, build/release)
# Prints what it found wrong and exits non-zero then.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: tools/release-files.sh BUILD" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
setup_limit=3500000
cache_tool() { sed -n "s/^$1:FILEPATH=//p" "$build/CMakeCache.txt"; }
objdump=$(cache_tool CMAKE_OBJDUMP)
strip=$(cache_tool CMAKE_STRIP)

faults=0
fault() { echo "release files: $*"; faults=$((faults + 1)); }

le32() {  # le32 FILE OFFSET: the unsigned 32-bit little-endian number there
  od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for program in calculator/Calculator.exe matrix/Matrix.exe setup/Setup.exe; do
  file=$build/$program
  name=$(basename "$program")
  symbols=$build/symbols/$name
  [ -f "$file" ] || { fault "$program is missing"; continue; }
  debug=$("$objdump" -h "$file" | awk '/^ *[0-9]+ / {print $2}' | grep -E '^\.(debug|zdebug|stab)' || true)
  [ -z "$debug" ] || fault "$name carries debug sections: $(echo $debug)"
  header=$(le32 "$file" 60)  # where the PE header begins
  [ "$(le32 "$file" $((header + 8)))" = 0 ] || fault "$name's header carries a date"
  [ "$(le32 "$file" $((header + 16)))" = 0 ] || fault "$name carries a symbol table"
  if [ -f "$symbols" ]; then
    SOURCE_DATE_EPOCH=0 "$strip" --strip-all -o "$scratch/$name" "$symbols"
    cmp -s "$scratch/$name" "$file" || fault "symbols/$name, stripped, is not $program"
  else
    fault "symbols/$name is missing"
  fi
  for setting in \
      '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true/pm</dpiAware>' \
      '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2, PerMonitor</dpiAwareness>'; do
    grep -q -a -F "$setting" "$file" || fault "$name's manifest does not say $setting"
  done
  for f in "$file" "$symbols"; do
    [ -f "$f" ] || continue
    for path in "$root" "$build"; do
      if grep -q -a -F "$path" "$f"; then fault "${f#"$build"/} holds the path $path"; fi
    done
  done
done
carries() {  # carries SETUP FILE: FILE's bytes lie in SETUP
  python3 -c 'import sys; sys.exit(open(sys.argv[2], "rb").read() not in open(sys.argv[1], "rb").read())' "$@"
}
for carried in calculator/Calculator.exe matrix/Matrix.exe resources/help/Help.chm; do
  [ -f "$build/setup/Setup.exe" ] && [ -f "$build/$carried" ] || continue
  carries "$build/setup/Setup.exe" "$build/$carried" || fault "Setup.exe does not carry $carried"
done
size=$(stat -c %s "$build/setup/Setup.exe" 2>/dev/null || echo 0)
[ "$size" -le "$setup_limit" ] || fault "Setup.exe is $size bytes, more than $setup_limit"
echo "release files: Setup.exe $size bytes; Calculator.exe $(stat -c %s "$build/calculator/Calculator.exe" 2>/dev/null) and Matrix.exe $(stat -c %s "$build/matrix/Matrix.exe" 2>/dev/null) as carried; $faults faults"
[ "$faults" -eq 0 ]
