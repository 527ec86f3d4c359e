#!/usr/bin/env bash
# A damaged settings store does not pass in silence: `ferravix --estimate` warns on standard
# error which file could not be read, computes from the first-run settings, and leaves the file
# byte for byte as it was (a headless run never writes the preferences), so every run says so.
set -euo pipefail
STOP_AT_FIRST_FAILURE=1
source "$(dirname "$0")/lib/harness.sh"

store=$work/Brennivaldatronics
mkdir -p "$store"
head -c 3000 /dev/urandom >"$store/FVX.conf"
cp "$store/FVX.conf" "$work/damaged"
run() { XDG_CONFIG_HOME=$work timeout 60 "$program" --estimate "$data/estimate_worked_example.BFV" </dev/null >"$work/out" 2>"$work/err"; }

for attempt in first second; do
  run || fail "the $attempt estimate failed: $(cat "$work/err")"
  [ "$(ls "$store")" = FVX.conf ] || fail "$attempt run: files in the store's folder: $(ls "$store")"
  cmp -s "$store/FVX.conf" "$work/damaged" || fail "$attempt run: the damaged file was changed"
  grep -qF "Warning: The settings file $store/FVX.conf could not be read; this run uses the first-run settings" \
    "$work/err" || fail "$attempt run: no warning naming the file: $(cat "$work/err")"
  grep -q 'Years' "$work/out" || fail "$attempt run: no estimate: $(cat "$work/out")"
done
echo "damaged settings: ok"
