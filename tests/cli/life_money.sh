#!/usr/bin/env bash
# The installed control and the money over the drive's life in `--estimate --json`: each
# life_*.BFV project names its installed control as expected, and its net present value, internal
# rate of return and discounted payback against every compared method agree with what
# life_money_check.py recomputes from the project's lines and the JSON's own annual costs.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
here=$(cd "$(dirname "$0")" && pwd)

# Each project starts from its own store: a fresh one, or the settings file beside the project.
run_estimate() {  # name
  local store=$XDG_CONFIG_HOME/cli-life-money/$1
  rm -rf "$store" && mkdir -p "$store/Brennivaldatronics"
  [ -f "$data/$1.conf" ] && cp "$data/$1.conf" "$store/Brennivaldatronics/FVX.conf"
  XDG_CONFIG_HOME=$store timeout 60 "$program" --estimate --json "$data/$1.BFV" </dev/null >"$work/$1.out" 2>"$work/$1.err"
}

while IFS='|' read -r name status installed; do
  run_estimate "$name"
  actual=$?
  [ "$actual" = "$status" ] || { fail "$name: exit status $actual, expected $status"; continue; }
  shown=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1])).get("installedControl", "-"))' "$work/$name.out")
  [ "$shown" = "$installed" ] || fail "$name: installed control \"$shown\", expected \"$installed\""
  python3 "$here/life_money_check.py" "$data/$name.BFV" "$work/$name.out" || fail "$name: figures differ"
done <<'CASES'
life_fan_damper_installed|0|Outlet Damper Control
life_fan_incentive_above_cost|0|-
life_fan_short_life|0|-
life_fan_vane_installed_only|0|Inlet Vane Control
life_pump_custom_installed_rise|0|Two-speed Motor
life_fan_out_of_range|5|-
life_fan_valve_installed|0|-
life_pump_ideal_control_installed|0|Custom Control 2
CASES

# Page 1 of the report: the installed control's row is marked, and with a life the line under the
# savings tells the money against the installed control (else the largest saving) with the
# figures of the JSON, in full and inside the savings box.
command -v pdftotext >/dev/null || { echo "pdftotext (poppler-utils) is missing" >&2; exit 77; }
while IFS='|' read -r name marked; do
  store=$XDG_CONFIG_HOME/cli-life-money/$name
  XDG_CONFIG_HOME=$store timeout 60 "$program" --export pdf --output "$work/$name.pdf" "$data/$name.BFV" \
    </dev/null >/dev/null 2>&1 || { fail "$name: the report was not exported"; continue; }
  pdftotext -f 1 -l 1 -raw "$work/$name.pdf" "$work/$name.page1" &&
    pdftotext -f 1 -l 1 -bbox "$work/$name.pdf" "$work/$name.boxes" || { fail "$name: page 1 unreadable"; continue; }
  shown=$(grep -o '^[^:]* (installed now) :' "$work/$name.page1" | sed 's/ (installed now) :$//')
  [ "$shown" = "$marked" ] || fail "$name: the row marked is \"$shown\", expected \"$marked\""
  python3 "$here/life_money_check.py" --report-line "$work/$name.out" "$work/$name.page1" "$work/$name.boxes" ||
    fail "$name: the life line of page 1 differs"
done <<'CASES'
life_fan_damper_installed|Outlet Damper Control
life_fan_incentive_above_cost|
life_fan_short_life|
life_fan_vane_installed_only|Inlet Vane Control
life_pump_custom_installed_rise|Two-speed Motor
life_fan_valve_installed|
life_pump_ideal_control_installed|Custom Control 2
CASES

# Values the reader refuses are named, and the project is estimated as if they were not given.
for code in 83 84 86; do
  grep -qF "Parameter A1-$code out of range !" "$work/life_fan_out_of_range.err" ||
    fail "life_fan_out_of_range: no message on A1-$code"
done

exit $((failures > 0))
