#!/usr/bin/env bash
# The emulated 32-bit Windows on which the test command runs the i686 release build. This
# machine's kernel cannot execute 32-bit x86 code, so it is emulated:
#   - a minimal amd64 Debian 12 system (debootstrap) holds Debian's Wine with its i386 half
#     (wine, wine64, wine32:i386), so the machine's own Wine and dpkg architectures stay as
#     they are;
#   - binfmt_misc hands every i386 program started on the machine to a static qemu-i386 10
#     (bookworm-backports; bookworm's own 7.2 spends some 80 s of processor time in every Wine
#     process's address-space reservation), its F flag opening the emulator once so that it
#     serves inside the chroot too;
#   - 64-bit programs (the Wine server, the test drivers) run natively beside the emulated ones.
# A 64-bit Wine prefix is made once and copied for every run: a 32-bit program runs in it under
# WOW64, as the release runs on 64-bit Windows (syswow64, Wow6432Node, "Program Files (x86)").
#
#   i386-wine.sh prepare        once per machine (a few minutes; kept in $ORVELLE_I386_BASE,
#                               default /var/tmp/orvelle-i386): the chroot, the emulator, Wine,
#                               the prefix template. Does nothing when all is there already.
#   i386-wine.sh start          mounts, the binfmt entry, a fresh copy of the prefix and its
#                               Wine server with the desktop; needs DISPLAY (an X server that the
#                               chroot reaches through its abstract socket).
#   i386-wine.sh wine [--timeout S] [--env NAME=VALUE]... PROGRAM [ARGS...]
#                               runs a program in the prefix (a Windows path, or a path of the
#                               chroot as Wine sees it), 64-bit or 32-bit, with the environment
#                               given; the status is the program's, 124 when it ran out of time
#                               (default 300 s)
#   i386-wine.sh put FILE... DIR  copies files into the chroot's DIR (made when missing) and
#                               prints the Windows path of DIR ("Z:\...")
#   i386-wine.sh host-path DIR  prints where the chroot's DIR is on this machine
#   i386-wine.sh lock-file      prints the file that a user of the prefix holds a lock on (one
#                               prefix a cache: runs that share a cache take turns)
#   i386-wine.sh stop           the Wine server and the mounts go away. The binfmt entry stays:
#                               another run (the bare-Debian check's chroot, say) may be using it,
#                               and it serves only i386 programs, which nothing else here runs.
# Runs as root (debootstrap, chroot, mounts, binfmt_misc).
set -euo pipefail

base=${ORVELLE_I386_BASE:-/var/tmp/orvelle-i386}
root=$base/root
qemu=$base/qemu-i386
template=/root/prefix-template   # inside the chroot
prefix=/root/prefix              # the copy each start makes, inside the chroot
binfmt=/proc/sys/fs/binfmt_misc
# One entry for each cache: a run with another cache never replaces the entry a run is using.
entry=orvelle-i386-$(printf '%s' "$base" | cksum | cut -d ' ' -f 1)
here=$(cd "$(dirname "$0")" && pwd)
# Bumped whenever what prepare makes changes: a cache of another make is made anew.
make_version=1

say() { echo "i386-wine: $*" >&2; }
die() { say "$*"; exit 1; }

[ "$(id -u)" -eq 0 ] || die "run as root (debootstrap, chroot, mounts, binfmt_misc)"

# The Debian mirror the machine itself uses, so that a machine behind its own mirror works.
mirror() {
  local uri=""
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    uri=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources)
  fi
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri=$(awk '$1 == "deb" && $2 ~ /^http/ && $2 !~ /security/ {print $2; exit}' /etc/apt/sources.list)
  fi
  echo "${uri:-http://deb.debian.org/debian}"
}

# The clean environment Wine runs with inside the chroot.
source "$here/wine-settings.sh"
wine_environment=(HOME=/root PATH=/usr/lib/wine:/usr/bin:/bin LANG=C.UTF-8 DISPLAY="${DISPLAY:-}"
  WINEDEBUG=-all WINEARCH=win64 WINEDLLOVERRIDES="$wine_dll_overrides")

# Runs a command inside the chroot with that environment.
in_root() { chroot "$root" /usr/bin/env -i "${wine_environment[@]}" "$@"; }
in_prefix() { local p=$1; shift; in_root env WINEPREFIX="$p" "$@"; }

fetch_qemu() {
  [ -x "$qemu" ] && return 0
  local apt=$base/apt
  rm -rf "$apt"
  mkdir -p "$apt/lists/partial" "$apt/archives/partial"
  echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $(mirror) bookworm-backports main" \
    >"$apt/sources.list"
  # Private lists and archives: the machine's own apt sources stay as they are.
  local options=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
                 -o Dir::State::Lists="$apt/lists" -o Dir::Cache::Archives="$apt/archives"
                 -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache= -o APT::Architectures::=amd64
                 -o APT::Sandbox::User=root)
  apt-get "${options[@]}" -q update >/dev/null
  (cd "$apt" && apt-get "${options[@]}" -q download qemu-user/bookworm-backports >/dev/null)
  dpkg-deb -x "$apt"/qemu-user_*.deb "$apt/unpacked"
  cp "$apt/unpacked/usr/bin/qemu-i386" "$qemu.part"
  mv "$qemu.part" "$qemu"
  rm -rf "$apt"
  "$qemu" --version | head -n 1 >&2
}

binfmt_up() {
  # Mounted when its register file is there (an automounted one may not count as a mount point).
  if [ ! -e "$binfmt/register" ]; then mount -t binfmt_misc binfmt_misc "$binfmt"; fi
  # An entry of this cache's name serves as it is: its emulator was opened when it was made.
  [ -e "$binfmt/$entry" ] && return 0
  # i386 ELF executables and shared objects (the magic and mask of qemu's own binfmt set-up).
  echo ":$entry:M::"'\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:'"$qemu:F" \
    >"$binfmt/register"
}

mounts_up() {
  mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
  mountpoint -q "$root/sys" || mount -t sysfs sysfs "$root/sys"
  if ! mountpoint -q "$root/dev"; then
    mount --rbind /dev "$root/dev"
    mount --make-rslave "$root/dev"
  fi
}

mounts_down() {
  local m
  for m in sys dev proc; do
    if mountpoint -q "$root/$m"; then umount -R "$root/$m" 2>/dev/null || umount -lR "$root/$m"; fi
  done
}

server_stop() {
  [ -x "$root/usr/lib/wine/wineserver" ] && mountpoint -q "$root/proc" || return 0
  in_prefix "$prefix" wineserver -k >/dev/null 2>&1 || true
  in_prefix "$prefix" wineserver -w >/dev/null 2>&1 || true
}

# The template: a 64-bit prefix with the settings of every prefix of the suite's tests (fonts,
# undecorated windows, no crash dialog; tools/wine-prefix.reg).
make_template() {
  say "making the 64-bit prefix template (WOW64)"
  rm -rf "$root$template"
  in_prefix "$template" wine64 wineboot -i >/dev/null 2>&1 || true
  in_prefix "$template" wineserver -w >/dev/null 2>&1 || true
  cp -n "$root"/usr/share/wine/fonts/*.ttf "$root"/usr/share/wine/fonts/*.fon \
    "$root$template/drive_c/windows/Fonts/" 2>/dev/null || true
  cp "$here/wine-prefix.reg" "$root/tmp/wine-prefix.reg"
  in_prefix "$template" wine64 regedit /S 'Z:\tmp\wine-prefix.reg' >/dev/null 2>&1
  in_prefix "$template" wineserver -k >/dev/null 2>&1 || true
  in_prefix "$template" wineserver -w >/dev/null 2>&1 || true
  [ -d "$root$template/drive_c/windows/syswow64" ] || die "the prefix template has no syswow64"
}

cmd_prepare() {
  mkdir -p "$base"
  exec 9>"$base/lock"
  flock 9
  if [ -f "$base/ready" ] && [ "$(cat "$base/ready")" = "$make_version" ]; then return 0; fi
  local started=$SECONDS
  command -v debootstrap >/dev/null || die "debootstrap is missing (tools/bootstrap.sh installs it)"
  mounts_down 2>/dev/null || true
  rm -rf --one-file-system "$base/root" "$base/ready"
  fetch_qemu
  binfmt_up
  say "debootstrap bookworm into $root"
  debootstrap --variant=minbase bookworm "$root" "$(mirror)" >"$base/debootstrap.log" 2>&1 ||
    { tail -n 20 "$base/debootstrap.log" >&2; die "debootstrap failed"; }
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
  mounts_up
  say "installing Wine (amd64 and i386) and the fonts into the chroot"
  in_root /bin/bash -c 'export DEBIAN_FRONTEND=noninteractive
    dpkg --add-architecture i386 && apt-get -q update &&
    apt-get install -y -q --no-install-recommends wine wine64 wine32:i386 libwine:i386 \
      fonts-wine fonts-crosextra-carlito fonts-liberation2 && apt-get clean' \
    >"$base/apt.log" 2>&1 || { tail -n 20 "$base/apt.log" >&2; die "installing Wine failed"; }
  make_template
  mounts_down
  echo "$make_version" >"$base/ready"
  say "prepared in $((SECONDS - started)) s: $root"
}

cmd_start() {
  [ -f "$base/ready" ] || die "not prepared: run '$0 prepare' first"
  [ -n "${DISPLAY:-}" ] || die "no DISPLAY"
  binfmt_up
  mounts_up
  server_stop
  rm -rf "$root$prefix"
  cp -a "$root$template" "$root$prefix"
  # One persistent server with the desktop running on it, for the whole stage: each program
  # then starts in a fraction of the time.
  in_prefix "$prefix" wineserver -p >/dev/null 2>&1
  in_prefix "$prefix" setsid wine64 explorer.exe /desktop </dev/null >/dev/null 2>&1 &
  in_prefix "$prefix" wine64 cmd /c exit </dev/null >/dev/null 2>&1 || true
}

cmd_wine() {
  local limit=300 environment=()
  while [ $# -gt 0 ]; do
    case "$1" in
      --timeout) limit=$2; shift 2 ;;
      --env) environment+=("$2"); shift 2 ;;
      *) break ;;
    esac
  done
  # Wine's service processes keep the output descriptors they inherit open: the caller
  # sends the output to files, never into a pipe it waits on.
  timeout --kill-after=10 "$limit" chroot "$root" /usr/bin/env -i "${wine_environment[@]}" \
    WINEPREFIX="$prefix" "${environment[@]}" wine64 "$@"
}

cmd_put() {
  local dir=${*: -1}
  local files=("${@:1:$#-1}")
  mkdir -p "$root$dir"
  cp "${files[@]}" "$root$dir/"
  echo "Z:${dir//\//\\}"
}

cmd_stop() {
  server_stop
  mounts_down
}

case "${1:-}" in
  prepare) cmd_prepare ;;
  start) cmd_start ;;
  wine) shift; cmd_wine "$@" ;;
  put) shift; cmd_put "$@" ;;
  host-path) echo "$root$2" ;;
  lock-file) echo "$base/prefix.lock" ;;
  stop) cmd_stop ;;
  *) sed -n '2,30p' "$0" >&2; exit 2 ;;
esac
