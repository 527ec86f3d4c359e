#!/usr/bin/env bash
# A static share, as the headless commands show it: the estimate's line and "staticShare", the
# report's page 1 with the same line, and a damaged value that reads as none with the reader's
# message. (The figures themselves are checked against the reference by estimate.sh.)
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"

run() {  # name command...
  local name=$1
  shift
  local store=$XDG_CONFIG_HOME/cli-static-share/$name
  rm -rf "$store" && mkdir -p "$store"
  XDG_CONFIG_HOME=$store timeout 60 "$program" "$@" </dev/null >"$work/$name.out" 2>"$work/$name.err"
}

# The readable table ends with the line when there is a share, and has none without one.
while read -r project line; do
  run "$project" --estimate "$data/$project.BFV" || fail "$project: exit status $?"
  if [ "$line" = "-" ]; then
    grep -q "VFD figures include" "$work/$project.out" && fail "$project: a static share line without a share"
  else
    # The line follows the CO2 line; warnings on the drive's figures may follow it.
    [ "$(grep -A1 "^Carbon Dioxide" "$work/$project.out" | tail -n 1)" = "$line" ] ||
      { fail "$project: no \"$line\""; cat "$work/$project.out" >&2; }
  fi
done <<'CASES'
estimate_pump_static_90 VFD figures include a static head of 90 %
estimate_fan_static_50 VFD figures include a static pressure of 50 %
estimate_worked_example -
CASES

# A value beyond 90 in the file: the reader's message, the estimate of no static share, and the
# status of a run whose reader replaced a value (5).
run damaged --estimate --json "$data/estimate_pump_static_damaged.BFV"
status=$?
[ "$status" = 5 ] || fail "damaged: exit status $status, expected 5"
grep -qF "Parameter A1-79 out of range !" "$work/damaged.err" || fail "damaged: no message"
grep -q '"staticShare": 0,$' "$work/damaged.out" || fail "damaged: the share is not 0"

# Page 1 of the report carries the line, under the duty cycle.
run report --export pdf --output "$work/report.pdf" "$data/estimate_pump_static_90.BFV" || fail "report: exit status $?"
page1=$(pdftotext -f 1 -l 1 -raw "$work/report.pdf" - 2>/dev/null)
grep -qF "VFD figures include a static head of 90 %" <<<"$page1" || fail "report: page 1 lacks the line"
run plain --export pdf --output "$work/plain.pdf" "$data/estimate_worked_example.BFV" || fail "plain report: exit status $?"
pdftotext -raw "$work/plain.pdf" - 2>/dev/null | grep -q "VFD figures include" && fail "plain report: a static share line"

exit $((failures > 0))
