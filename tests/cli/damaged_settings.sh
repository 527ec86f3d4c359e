#!/usr/bin/env bash
# A damaged settings store does not pass in silence: `ferravix --estimate` warns on standard
# error where the damaged file is kept, keeps it byte for byte and for the user only, and
# computes from the first-run settings; the next run finds a whole store and says nothing.
set -euo pipefail
STOP_AT_FIRST_FAILURE=1
source "$(dirname "$0")/lib/harness.sh"

store=$work/Brennivaldatronics
mkdir -p "$store"
head -c 3000 /dev/urandom >"$store/FVX.conf"
cp "$store/FVX.conf" "$work/damaged"
run() { XDG_CONFIG_HOME=$work timeout 60 "$program" --estimate "$data/estimate_worked_example.BFV" </dev/null >"$work/out" 2>"$work/err"; }

run || fail "the estimate failed: $(cat "$work/err")"
kept=$(ls "$store" | grep '^FVX\.conf\.damaged-' || true)
[ "$(echo "$kept" | grep -c .)" = 1 ] || fail "kept files: $(ls "$store")"
cmp -s "$store/$kept" "$work/damaged" || fail "the kept file differs from the damaged one"
[ "$(stat -c %a "$store/$kept")" = 600 ] || fail "the kept file is readable by others: $(stat -c %a "$store/$kept")"
grep -qF "Warning: The settings file $store/FVX.conf could not be read. It was kept as $store/$kept" "$work/err" ||
  fail "no warning naming the kept file: $(cat "$work/err")"
grep -q 'Years' "$work/out" || fail "no estimate: $(cat "$work/out")"

run || fail "the second estimate failed: $(cat "$work/err")"
[ ! -s "$work/err" ] || fail "the fresh store was taken for damaged: $(cat "$work/err")"
echo "damaged settings: ok"
