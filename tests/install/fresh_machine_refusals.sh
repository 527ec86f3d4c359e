#!/usr/bin/env bash
# scripts/check-fresh-machine never passes when it cannot make a chroot: without root, or
# without debootstrap on PATH, it says why, fails, and makes nothing.
set -euo pipefail
script=$1/scripts/check-fresh-machine
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
mkdir "$work/bin" "$work/chroots"

# what | uid the stand-in `id` reports | message on stderr
cases=(
  "not root|1000|a chroot needs root"
  "no debootstrap|0|debootstrap is not installed"
)
for row in "${cases[@]}"; do
  IFS='|' read -r what uid message <<<"$row"
  printf '#!/bin/sh\necho %s\n' "$uid" >"$work/bin/id"
  chmod +x "$work/bin/id"
  status=0
  # Debian keeps debootstrap in /usr/sbin: a PATH without it hides it.
  PATH=$work/bin:/usr/bin:/bin FRESH_MACHINE_DIR=$work/chroots bash "$script" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -ne 0 ] || fail "$what: passed"
  grep -qF "$message" "$work/err" || fail "$what: stderr lacks '$message': $(cat "$work/err")"
  grep -qF "nothing was checked" "$work/err" || fail "$what: does not say that nothing was checked"
  [ -z "$(ls -A "$work/chroots")" ] || fail "$what: made $(ls "$work/chroots")"
done
