#!/usr/bin/env bash
# Headless runs that do not report success for a guess: a value the reader replaced ends the run
# with status 5 and is listed in the JSON "messages"; a device, a FIFO or a folder given as the
# project is refused at once; the file's control characters reach neither the terminal nor HTML;
# --help lists every exit status.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
base="$data/estimate_worked_example.BFV"

# Motor power (A1-05) that cannot be used: the program goes on with its default 150 HP.
while IFS='|' read -r name value message; do
  sed "s/A1-05=[^;]*;/A1-05=$value;/" "$base" >"$work/$name.BFV"
  timeout 60 "$program" --estimate --json "$work/$name.BFV" </dev/null >"$work/$name.json" 2>"$work/$name.err"
  status=$?
  [ "$status" = 5 ] || fail "$name: exit status $status, expected 5"
  python3 - "$work/$name.json" "$message" <<'PY' || fail "$name: messages"
import json, sys
page = json.load(open(sys.argv[1]))
texts = [m["text"] for m in page["messages"]]
assert any(sys.argv[2] in t for t in texts), texts
assert all(m["kind"] in ("Error", "Warning", "Information", "Confirmation") for m in page["messages"])
assert page["costList"], "the estimate is still printed"
PY
  timeout 60 "$program" --export pdf --output "$work/$name.pdf" "$work/$name.BFV" </dev/null 2>/dev/null
  status=$?
  [ "$status" = 5 ] && [ -s "$work/$name.pdf" ] || fail "$name: export status $status, expected 5 and a report"
done <<'CASES'
nan|NaN|Error in line
zero|0|Parameter A1-05 out of range !
CASES

timeout 60 "$program" --estimate --json "$base" </dev/null >"$work/clean.json" 2>/dev/null
[ $? = 0 ] || fail "a clean file: exit status not 0"
python3 -c 'import json,sys; assert json.load(open(sys.argv[1]))["messages"] == []' "$work/clean.json" \
  || fail "a clean file has messages"

# What is not a plain file is refused at once, with a message.
mkfifo "$work/pipe.BFV"
mkdir "$work/folder.BFV"
while IFS='|' read -r path reason; do
  timeout 10 "$program" --estimate "$path" </dev/null >/dev/null 2>"$work/special.err"
  status=$?
  [ "$status" = 2 ] || fail "$path: exit status $status, expected 2 (124 is a hang)"
  grep -qF "$path is not a project file: $reason." "$work/special.err" || fail "$path: no message"
done <<CASES
/dev/zero|it is a device file
$work/pipe.BFV|it is a pipe (FIFO)
$work/folder.BFV|it is a folder
CASES

# A custom currency holding an escape sequence.
sed $'s/^CHF\r$/\x1b[2J\r/' "$data/estimate_pump_kw_custom_currency.BFV" >"$work/escape.BFV"
grep -q $'\x1b' "$work/escape.BFV" || fail "the fixture holds no escape"
timeout 60 "$program" --estimate "$work/escape.BFV" </dev/null >"$work/escape.txt" 2>/dev/null
grep -q $'\x1b' "$work/escape.txt" && fail "an escape reached the text output"
grep -qF "[2J" "$work/escape.txt" || fail "the currency is not shown at all"
timeout 60 "$program" --export html --output "$work/escape.html" "$work/escape.BFV" </dev/null 2>/dev/null
LC_ALL=C grep -q $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]' "$work/escape.html" && fail "a raw control character in HTML"

"$program" --help >"$work/help.txt"
for status in 0 1 2 3 4 5; do
  grep -qE "^  $status  " "$work/help.txt" || fail "--help does not list exit status $status"
done
[ "$failures" = 0 ] && echo "headless guesses: ok"
exit $((failures > 0))
