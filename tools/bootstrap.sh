#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests, the benchmarks, the fuzz targets and
# the run command need.
# Idempotent: packages already present are left alone, and nothing is fetched when
# everything is installed. Runs as root (or through sudo when it is available).
set -euo pipefail

# Every package is named here, never left to another package's recommendations: the script
# installs with --no-install-recommends, as on a bare Debian 12.
packages=(
  # build: CMake with Ninja, the native compilers, pkg-config (the benchmarks find pixman)
  cmake ninja-build g++ pkgconf
  # libFuzzer targets: clang and its runtime (libFuzzer, the sanitizers)
  clang libclang-rt-14-dev
  # 32-bit Linux build of the portable code, run under qemu-i386
  g++-multilib qemu-user
  # the emulated 32-bit Windows that runs the i686 release (tools/i386-wine.sh): a minimal
  # Debian system for Wine's i386 half, and the keys that check its packages
  debootstrap debian-archive-keyring
  # Windows builds (x86_64 tested under Wine, i686 the release)
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
  gcc-mingw-w64-x86-64-posix gcc-mingw-w64-i686-posix
  binutils-mingw-w64-x86-64 binutils-mingw-w64-i686
  # Wine, a private X server and the fonts the windows are measured with
  wine wine64
  xvfb x11-utils xauth
  fonts-wine fonts-crosextra-carlito fonts-liberation2
  # screenshots of the run command and of the shell demo (import, convert)
  imagemagick
  # GoogleTest (prebuilt for the native build, source for the cross builds), Google Benchmark,
  # and pixman, the benchmarks' yardstick
  googletest libgtest-dev libbenchmark-dev
  libpixman-1-dev
  # MPFR and GMP: the exact reference of the host build's accuracy checks of the complex
  # library's real functions (tests/real, bench/real); the cross builds do without
  libmpfr-dev libgmp-dev
  # the help compiler /usr/bin/chmcmd (Free Pascal's utilities)
  fp-utils-3.2.2
  # localedef's sources of the Japanese locale, in which Setup's test meets code page 932
  locales
  # the scripts that derive the real functions' tables with mpmath, which the test command
  # runs to check the tables in real/ (tools/generated_tables.sh), and the include check
  python3 python3-mpmath
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "bootstrap: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "bootstrap: run as root or install sudo" >&2; exit 1; }
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
