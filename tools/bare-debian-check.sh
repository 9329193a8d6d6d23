#!/usr/bin/env bash
# Runs the README's test command on a bare Debian 12, as a new user would: a minimal system
# made by debootstrap (--variant=minbase) with only git and ca-certificates added, a clone of
# the repository's committed HEAD, then `bash tools/test.sh` in it. Prints the test command's
# closing line and exits with its status. Not part of CI: it needs root, downloads about a
# gigabyte and takes 20 to 40 minutes.
#   tools/bare-debian-check.sh [REPOSITORY]     (default: the repository this script is in)
# ORVELLE_BARE_DIR is the work directory (default /var/tmp/orvelle-bare). It keeps the minimal
# system as a tarball and the downloaded packages between runs, so a later run skips
# debootstrap and most downloads; ORVELLE_BARE_FRESH=1 makes the minimal system anew.
set -euo pipefail

repo=$(cd "${1:-$(dirname "$0")/..}" && pwd)
work=${ORVELLE_BARE_DIR:-/var/tmp/orvelle-bare}
suite=bookworm
mirror=http://deb.debian.org/debian
work=$(realpath -m "$work")
root="$work/root"
base="$work/base-$suite.tar"
archives="$work/apt-archives"
log="$work/test.log"
started=$(date +%s)

say() { printf '\n== bare-debian-check: %s\n' "$*"; }

[ "$(id -u)" -eq 0 ] || { echo "bare-debian-check: run as root (debootstrap, chroot, mounts)" >&2; exit 2; }
case "$work/" in
  "$repo"/*) echo "bare-debian-check: the work directory must be outside the repository" >&2; exit 2 ;;
esac
commit=$(git -C "$repo" rev-parse HEAD)

# Every mount lives under $root; /dev is a slave of the host's, so unmounting it inside never
# reaches the host. The chroot is deleted only when nothing is mounted under it any more.
mounts_under_root() { findmnt -rn -o TARGET | grep -E "^$root(/|$)" || true; }

stop_chroot_processes() {
  local signal pid
  for signal in TERM KILL; do
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
      if [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ]; then kill -s "$signal" "$pid" 2>/dev/null || true; fi
    done
    sleep 1
  done
}

unmount_all() {
  stop_chroot_processes
  local target
  # Deepest first.
  for target in $(mounts_under_root | sort -r); do
    umount "$target" 2>/dev/null || umount -l "$target" 2>/dev/null || true
  done
  if [ -n "$(mounts_under_root)" ]; then
    echo "bare-debian-check: still mounted under $root:" >&2
    mounts_under_root >&2
    return 1
  fi
}

remove_root() {
  [ -e "$root" ] || return 0
  unmount_all || { echo "bare-debian-check: $root left in place" >&2; return 1; }
  rm -rf --one-file-system "$root"
}

mount_all() {
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
  mkdir -p "$archives/partial"
  mount --bind "$archives" "$root/var/cache/apt/archives"
  cp -L /etc/resolv.conf "$root/etc/resolv.conf"
}

trap 'unmount_all || true' EXIT
trap 'exit 130' INT TERM

if ! command -v debootstrap >/dev/null; then
  say "installing debootstrap"
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap </dev/null
fi

mkdir -p "$work"
remove_root
if [ "${ORVELLE_BARE_FRESH:-}" = 1 ]; then rm -f "$base"; fi
if [ ! -f "$base" ]; then
  say "debootstrap --variant=minbase $suite, with git and ca-certificates"
  debootstrap --variant=minbase --include=git,ca-certificates "$suite" "$root" "$mirror"
  # The sources of an installed Debian 12: the release, its updates and the security archive.
  cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror $suite main
deb $mirror $suite-updates main
deb http://deb.debian.org/debian-security $suite-security main
EOF
  tar -cpf "$base.part" --numeric-owner -C "$root" .
  mv "$base.part" "$base"
else
  say "minimal system from $base"
  mkdir -p "$root"
  tar -xpf "$base" --numeric-owner -C "$root"
fi

mount_all
say "cloning $repo at $commit"
git -C "$repo" bundle create "$root/tmp/orvelle.bundle" HEAD 2>/dev/null
run_in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c "$1"
}
run_in_root 'git clone -q -c advice.detachedHead=false /tmp/orvelle.bundle /root/orvelle &&
  git -C /root/orvelle checkout -q -B main && git -C /root/orvelle log -1 --format="%h %s"'

say "bash tools/test.sh (log $log)"
set +e
run_in_root 'cd /root/orvelle && bash tools/test.sh' 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
set -e

minutes=$((($(date +%s) - started + 59) / 60))
say "test command ended with status $status after $minutes min in all"
if [ "$status" -eq 0 ]; then remove_root; else echo "the chroot stays for a look: $root"; fi
closing=$(grep -E '^all tests: ' "$log" | tail -n 1 || true)
echo "${closing:-all tests: no closing line (the test command stopped before it)}"
exit "$status"
