#!/usr/bin/env bash
# What the headless commands say is exact: an export that fails names the system's cause, a price
# of -0 shows its figures as 0, a project saved as UTF-16 is named as such and nothing of it is
# read, and the text summary cuts a long path instead of padding every row to it.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
export XDG_CONFIG_HOME=$work/config
project="$data/estimate_worked_example.BFV"

export_error() {  # output cause
  local status=0
  timeout 60 "$program" --export pdf --output "$1" "$project" </dev/null 2>"$work/err" || status=$?
  [ "$status" = 4 ] || fail "export to $1: exit status $status, expected 4"
  grep -qF "An error occurred during export of the report ! ($1): $2" "$work/err" ||
    fail "export to $1: the cause \"$2\" is not named: $(cat "$work/err")"
}
export_error "$work/no/such/folder/r.pdf" "No such file or directory"
export_error "$work/$(printf 'r%.0s' $(seq 252)).pdf" "File name too long"
if [ "$(id -u)" != 0 ]; then
  mkdir -m 0500 "$work/read-only"
  export_error "$work/read-only/r.pdf" "Permission denied"
fi

timeout 60 "$program" --estimate "$data/messages_negative_zero_price.BFV" </dev/null >"$work/zero" 2>/dev/null
grep -q -- '-0' "$work/zero" && fail "a price of -0 shows a figure as -0: $(grep -- '-0' "$work/zero")"
grep -qF '$ 0' "$work/zero" || fail "no figure of 0: $(cat "$work/zero")"

for form in "utf-16 with a byte-order mark" "utf-16le" "utf-16be"; do
  encoding=${form%% *}
  iconv -f utf-8 -t "$encoding" "$project" >"$work/utf16.BFV"
  status=0
  timeout 60 "$program" --estimate "$work/utf16.BFV" </dev/null >/dev/null 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "$form: exit status $status, expected 2"
  grep -qF "$work/utf16.BFV is not a project file: it is UTF-16 text. Nothing was read." "$work/err" ||
    fail "$form: not named as UTF-16: $(cat "$work/err")"
  grep -q "Missing" "$work/err" && fail "$form: read as a project: $(cat "$work/err")"
done

deep="$work/$(printf 'a folder with a long name/%.0s' $(seq 8))"
mkdir -p "$deep"
cp "$project" "$deep/boiler house fan.BFV"
cp "$data/estimate_fan_kw_euro_custom.BFV" "$work/short.BFV"
timeout 60 "$program" --summary "$work/short.BFV" "$deep/boiler house fan.BFV" </dev/null >"$work/summary" 2>/dev/null
widest=$(awk '{ print length($0) }' "$work/summary" | sort -n | tail -1)
[ "$widest" -le 170 ] || fail "a summary line is $widest characters wide: $(cat "$work/summary")"
grep -qF "…" "$work/summary" && grep -qF "/boiler house fan.BFV" "$work/summary" ||
  fail "the long path is not cut at its start: $(cat "$work/summary")"
grep -qF "$work/short.BFV " "$work/summary" || fail "a short path was cut: $(cat "$work/summary")"

[ "$failures" -eq 0 ] && echo "messages: all passed"
exit $((failures > 0))
