#!/usr/bin/env bash
# `ferravix --estimate --json` on every estimate_*.BFV project file, against the figures that
# reference_estimate.py computes independently from the same file and settings store; then the
# exit statuses and messages of files that must not load, and the readable table.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
here=$(cd "$(dirname "$0")" && pwd)
reference=$here/reference_estimate.py

# Each project starts from its own store: a fresh one, or the settings file beside the project.
# Runs the program with stdin closed, so a command that waited for input would fail here.
run_estimate() {  # name project [options...]
  local name=$1 project=$2
  shift 2
  local store=$XDG_CONFIG_HOME/cli-estimate/$name
  rm -rf "$store" && mkdir -p "$store/Brennivaldatronics"
  [ -f "${project%.BFV}.conf" ] && cp "${project%.BFV}.conf" "$store/Brennivaldatronics/FVX.conf"
  XDG_CONFIG_HOME=$store timeout 60 "$program" --estimate "$@" "$project" \
    </dev/null >"$work/$name.out" 2>"$work/$name.err"
}

settings_of() {
  [ -f "${1%.BFV}.conf" ] && echo "--settings ${1%.BFV}.conf"
}

for project in "$data"/estimate_*.BFV; do
  name=$(basename "$project" .BFV)
  # shellcheck disable=SC2046
  expected=$(python3 "$reference" "$project" $(settings_of "$project") --status)
  run_estimate "$name" "$project" --json
  status=$?
  if [ "$status" != "$expected" ]; then
    fail "$name: exit status $status, expected $expected"; cat "$work/$name.err" >&2; continue
  fi
  if [ "$expected" = 0 ] || [ "$expected" = 5 ] || [ "$expected" = 6 ]; then
    # shellcheck disable=SC2046
    python3 "$reference" "$project" $(settings_of "$project") --check "$work/$name.out" || fail "$name: figures differ"
  fi
done

expect_message() {  # name text
  grep -qF -- "$2" "$work/$1.err" || { fail "$1: no message \"$2\""; cat "$work/$1.err" >&2; }
}
expect_message estimate_duty_99 "Total Duty Cycle Percentages should equal 100%"
expect_message estimate_duty_99 "Percentages entered currently equal: 99%"
expect_message estimate_missing_power_currency "Power Mode Information is Missing! Unable to load this file."
expect_message estimate_missing_power_currency "Currency Mode Information is Missing! Unable to load this file."
expect_message estimate_missing_application "Application Information is Missing! Unable to load this file."
expect_message estimate_fan_messy "Parameter A1-01 out of range !"
# A motor load, minimum speed or shut-off head the reader refuses is named; its default is used.
for code in 80 81 82; do expect_message estimate_pump_terms_damaged "Parameter A1-$code out of range !"; done
# A zero in a curve the fan does not even show stops every figure: the user hears which, once.
expect_message estimate_fan_zero_curve "Warning: The efficiency of Custom Control 2 at 10% flow is 0 and cannot be used"
[ "$(grep -c "The efficiency of" "$work/estimate_fan_zero_curve.err")" = 1 ] ||
  fail "estimate_fan_zero_curve: the unusable curve value is not named exactly once"
python3 -c '
import json, sys
texts = [m["text"] for m in json.load(open(sys.argv[1]))["messages"]]
sys.exit(0 if sum("The efficiency of Custom Control 2 at 10% flow is 0" in t for t in texts) == 1 else 1)
' "$work/estimate_fan_zero_curve.out" || fail "estimate_fan_zero_curve: the JSON messages do not name the unusable curve value once"
python3 -c '
import json, sys
printed = json.load(open(sys.argv[1]))
sys.exit(0 if sorted(printed) == ["messages", "status"] and printed["status"] == 3 else 1)
' "$work/estimate_duty_99.out" || fail "a duty cycle of 99 % printed more than its status and messages"

# The worked example, figure for figure as published.
python3 - "$work/estimate_worked_example.out" <<'PY' || fail "worked example figures"
import json, sys
page = json.load(open(sys.argv[1]))
costs = [(c["method"], c["value"]) for c in page["costList"]]
assert costs == [("Variable Speed Drive", "$ 22,736"), ("Inlet Vane Control", "$ 56,162"),
                 ("Outlet Damper Control", "$ 75,040"), ("No Speed Control", "$ 103,142")], costs
rows = [(r["method"], r["saving"], r["payback"], r["kwh"], r["co2"]) for r in page["rows"]]
assert rows == [("No Speed Control", "$ 80,406", "0.149 Years", "804,064", "566,865"),
                ("Outlet Damper Control", "$ 52,304", "0.229 Years", "523,042", "368,745"),
                ("Inlet Vane Control", "$ 33,426", "0.359 Years", "334,264", "235,656")], rows
assert page["co2Label"] == ("Carbon Dioxide (CO2) savings estimation based on electricity produced "
                            "from Coal at 0.705 Lbs of CO2/kWh"), page["co2Label"]
published = {
    "Variable Speed Drive": ([12.14, 8.85, 6.21, 4.16, 2.62, 1.52, 0.78, 0.33, 0.10, 0.01], 22735.704),
    "Inlet Vane Control": ([11.77, 10.60, 9.42, 8.24, 7.06, 5.89, 4.71, 3.49, 2.35, 1.13], 56162.112),
    "Outlet Damper Control": ([11.77, 11.17, 10.53, 9.85, 9.12, 8.33, 7.45, 6.49, 5.26, 3.57], 75039.912),
}
for method in page["overview"]:
    hour_costs, annual = published[method["method"]]
    assert method["stepHourCost"] == hour_costs, method
    assert abs(method["annualCost"] - annual) < 1e-6, method
assert page["annualHours"] == 8760 and page["totalHours"] == 8760
assert abs(page["overview"][0]["stepYearCost"][0] - 1063.464) < 1e-9, page["overview"][0]
PY

# A file that is not there does not load either.
run_estimate missing "$work/no such project.BFV" --json
[ $? = 2 ] || fail "a missing file did not end with status 2"
expect_message missing "the project $work/no such project.BFV was not opened"

# A script's runs leave the user's recent list alone.
run_estimate recent "$data/estimate_worked_example.BFV" --json
grep -q "estimate_worked_example" "$XDG_CONFIG_HOME/cli-estimate/recent/Brennivaldatronics/FVX.conf" &&
  fail "a headless run added its project to the recent list"

# The readable table: the same texts, one method a line.
run_estimate table "$data/estimate_worked_example.BFV"
[ $? = 0 ] || fail "table: exit status"
grep -qE '^  Variable Speed Drive +\$ 22,736$' "$work/table.out" || fail "table: cost list line"
grep -qE '^  No Speed Control +\$ 80,406 +0\.149 Years +804,064 +566,865$' "$work/table.out" ||
  { fail "table: result row"; cat "$work/table.out" >&2; }

# Usage errors: no file, or --json without --estimate (which must not open the desktop).
timeout 20 "$program" --estimate </dev/null >/dev/null 2>"$work/usage.err"
[ $? = 1 ] || fail "--estimate without a file: exit status"
timeout 20 "$program" --json "$data/estimate_worked_example.BFV" </dev/null >/dev/null 2>"$work/usage.err"
[ $? = 1 ] && grep -q -- "--json goes with --estimate" "$work/usage.err" || fail "--json alone"

# Without a display and without a platform named, the command picks the offscreen one itself.
(unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM; run_estimate nodisplay "$data/estimate_worked_example.BFV" --json)
[ $? = 0 ] || fail "no display: exit status"

exit $((failures > 0))
