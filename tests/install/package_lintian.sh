#!/usr/bin/env bash
# lintian finds no error in the Debian package of `make deb`, and every warning it gives is one
# the README names (with the reason it is left).
set -euo pipefail
build=$1
readme=$2/README.md
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
status=0
# Without --fail-on, lintian's status says only whether it could check the package.
lintian --fail-on none "$work"/package/ferravix_*.deb >"$work/lintian.out" 2>"$work/lintian.err" || status=$?
[ "$status" -eq 0 ] || fail "lintian could not check the package ($status): $(cat "$work/lintian.err")"
errors=$(grep '^E: ' "$work/lintian.out" || true)
[ -z "$errors" ] || fail "lintian errors: $errors"
for tag in $(sed -n 's/^W: [^:]*: \([^ ]*\).*/\1/p' "$work/lintian.out" | sort -u); do
  grep -qF "\`$tag\`" "$readme" || fail "lintian warning $tag is not named in README.md: $(grep -F " $tag" "$work/lintian.out")"
done
