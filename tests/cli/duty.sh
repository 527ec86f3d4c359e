#!/usr/bin/env bash
# `--duty`: a plant's log read into a duty cycle, as text and JSON, the copy of a project that
# --output writes with it (never over the project), and the messages that name a bad line.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"

run() {  # name command...
  local name=$1
  shift
  local store=$XDG_CONFIG_HOME/cli-duty/$name
  rm -rf "$store" && mkdir -p "$store"
  XDG_CONFIG_HOME=$store timeout 60 "$program" "$@" </dev/null >"$work/$name.out" 2>"$work/$name.err"
}
expect_status() {  # name expected actual
  [ "$3" = "$2" ] || { fail "$1: exit status $3, expected $2"; cat "$work/$1.err" >&2; }
}

# A year of hourly readings, 876 in each tenth of the range: 10 % in every step, 8,760 hours.
awk 'BEGIN { print "time,flow"; t = 1672531200
  for (h = 0; h < 8760; h++) print strftime("%Y-%m-%dT%H:%M:%SZ", t + 3600 * h, 1) "," (h % 10) * 10 + 5 }' >"$work/year.csv"
run year --duty "$work/year.csv"
expect_status year 0 $?
[ "$(grep -c '^ *[0-9]*% *10%$' "$work/year.out")" = 10 ] || { fail "year: not 10 % in every step"; cat "$work/year.out" >&2; }
grep -qx "Running hours a year: 8,760 (100.0 % of the logged time)" "$work/year.out" || fail "year: no 8,760 hours"
run year_json --duty "$work/year.csv" --json
expect_status year_json 0 $?
python3 - "$work/year_json.out" <<'PY' || fail "year_json: wrong JSON"
import json, sys
d = json.load(open(sys.argv[1]))
assert list(d["dutyCycle"]) == [str(f) for f in range(100, 0, -10)], d["dutyCycle"]
assert set(d["dutyCycle"].values()) == {10}, d["dutyCycle"]
assert d["runningHoursPerYear"] == 8760 and d["readings"] == 8760 and d["stopped"] == 0, d
assert d["skippedLines"] == {"count": 0, "first": []} and d["gaps"]["count"] == 0, d
PY

# Semicolons, decimal commas, quotes and CR LF; the line that is no reading is skipped by number.
run semicolon --duty "$data/duty_semicolon_comma.csv" --json
expect_status semicolon 0 $?
python3 - "$work/semicolon.out" <<'PY' || fail "semicolon: wrong JSON"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["column"] == "Durchfluss", d
assert list(d["dutyCycle"].values()) == [0, 25, 25, 0, 0, 25, 25, 0, 0, 0], d["dutyCycle"]
assert d["skippedLines"] == {"count": 1, "first": [5]}, d
PY

# Two columns of numbers: without --column the command names them and exits 1; speed in Hz is
# flow on the system curve.
run two --duty "$data/duty_two_columns.tsv"
expect_status two 1 $?
grep -qF '"flow", "speed"' "$work/two.err" || { fail "two: the columns are not named"; cat "$work/two.err" >&2; }
run speed --duty "$data/duty_two_columns.tsv" --column speed --kind hz --full-scale 50
expect_status speed 0 $?
grep -qx ' *90% *50%' "$work/speed.out" && grep -qx ' *60% *50%' "$work/speed.out" ||
  { fail "speed: 30 and 45 Hz of 50 are not 60 % and 90 % flow"; cat "$work/speed.out" >&2; }
# On a project's system curve with half its pressure static, 30 Hz of 50 lifts no flow (stopped)
# and 45 Hz gives 79 %: the 80 % step for all the running time, which is half the log.
run curve --duty "$data/duty_two_columns.tsv" --column speed --kind hz --full-scale 50 --json \
  "$data/estimate_fan_static_50.BFV"
expect_status curve 0 $?
python3 - "$work/curve.out" <<'PY' || fail "curve: the project's system curve was not used"
import json, sys
d = json.load(open(sys.argv[1]))
assert d["dutyCycle"]["80"] == 100 and d["stopped"] == 2 and d["runningHoursPerYear"] == 4380, d
PY
run column2 --duty "$data/duty_two_columns.tsv" --column 2 --json
expect_status column2 0 $?
grep -q '"column": "flow"' "$work/column2.out" || fail "column2: column 2 is not flow"

# Bad input: a message that names the line, status 2, nothing printed on standard output.
while IFS="|" read -r name expected args; do
  # shellcheck disable=SC2086
  run "$name" --duty $args
  expect_status "$name" 2 $?
  grep -qF "$expected" "$work/$name.err" || { fail "$name: no \"$expected\""; cat "$work/$name.err" >&2; }
  [ -s "$work/$name.out" ] && fail "$name: printed a duty cycle"
done <<CASES
backwards|Line 4: the time goes back from the time of line 3|$data/duty_backwards.csv
over_scale|Line 3: the value is above the full scale of 120 (130).|$data/duty_over_scale.csv --kind flow --full-scale 120
missing|could not be opened: $work/none.csv|$work/none.csv
no_scale|Give the motor's nominal frequency in Hz|$data/duty_over_scale.csv --kind hz
CASES
: >"$work/empty.csv"
run empty --duty "$work/empty.csv"
expect_status empty 2 $?
grep -qF "The log is empty." "$work/empty.err" || fail "empty: no message"

# Usage errors.
for args in "--column flow $data/estimate_worked_example.BFV" "--duty $data/duty_backwards.csv --kind litres" \
            "--duty $data/duty_backwards.csv --full-scale 1,5" "--duty $data/duty_backwards.csv --output $work/x.BFV"; do
  # shellcheck disable=SC2086
  run usage $args
  expect_status "usage: $args" 1 $?
done

# --output: a copy with the new duty cycle; the project itself unchanged.
project=$work/plant.BFV
cp "$data/estimate_worked_example.BFV" "$project"
cp "$project" "$work/plant.before"
run copy --duty "$data/duty_semicolon_comma.csv" "$project" --output "$work/copy.BFV"
expect_status copy 0 $?
cmp -s "$project" "$work/plant.before" || fail "copy: the project was changed"
duty=$(grep -oE 'A1-1[0-9]=[ 0-9.]*' "$work/copy.BFV" | sed 's/.*=//; s/ //g; s/\..*//' | tr '\n' ' ')
[ "$duty" = "0 25 25 0 0 25 25 0 0 0 " ] || fail "copy: duty cycle '$duty' in the copy"
run copy_estimate --estimate --json "$work/copy.BFV"
expect_status copy_estimate 0 $?
# The operating data and the customer's texts are the project's.
diff <(grep -E 'A1-0[1-9]=' "$project") <(grep -E 'A1-0[1-9]=' "$work/copy.BFV") >/dev/null ||
  fail "copy: the operating data differ"
diff <(grep -A10 -F '[INFO]' "$project") <(grep -A10 -F '[INFO]' "$work/copy.BFV") >/dev/null ||
  fail "copy: the customer's texts differ"

# Never over the project: named again, or through a link.
ln -s "$project" "$work/link.BFV"
for target in "$project" "$work/link.BFV"; do
  run same --duty "$data/duty_semicolon_comma.csv" "$project" --output "$target"
  expect_status "same: $target" 1 $?
  cmp -s "$project" "$work/plant.before" || fail "same: $target changed the project"
done
# Nor over the log it reads.
cp "$data/duty_semicolon_comma.csv" "$work/log.csv"
run over_log --duty "$work/log.csv" "$project" --output "$work/log.csv"
expect_status over_log 1 $?
cmp -s "$work/log.csv" "$data/duty_semicolon_comma.csv" || fail "over_log: the log was written over"
# A copy that cannot be written: status 4, and no file left.
run unwritable --duty "$data/duty_semicolon_comma.csv" "$project" --output "$work/no/such/folder/copy.BFV"
expect_status unwritable 4 $?
[ -e "$work/no/such/folder/copy.BFV" ] && fail "unwritable: a file was written"

[ "$failures" = 0 ]
