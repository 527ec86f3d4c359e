#!/usr/bin/env bash
# A headless command line that asks for two things, or for what its command does not take, is
# refused before anything runs: exit 1, the mistake and the usage line, nothing written. And
# `--estimate --json` prints one JSON object with "status" and "messages" whatever its status.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
export XDG_CONFIG_HOME=$work/config
one="$data/estimate_worked_example.BFV"
two="$data/estimate_fan_kw_euro_custom.BFV"

refused() {  # mistake arguments...
  local mistake=$1 status=0
  shift
  timeout 60 "$program" "$@" </dev/null >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 1 ] || fail "ferravix $*: exit status $status, expected 1"
  grep -qF "ferravix: $mistake." "$work/err" || fail "ferravix $*: no \"$mistake\" in: $(cat "$work/err")"
  grep -q "^Usage: ferravix --estimate" "$work/err" || fail "ferravix $*: no usage line"
  [ -z "$(ls -A "$work/written")" ] || fail "ferravix $*: wrote $(ls -A "$work/written")"
}
mkdir "$work/written"
refused "--estimate and --export cannot be given together" --estimate --export pdf --output "$work/written/x.pdf" "$one"
refused "--export and --summary cannot be given together" --summary --export pdf --output "$work/written/x.pdf" "$one"
refused "--estimate and --summary cannot be given together" --estimate --summary "$one"
refused "--estimate does not take --output" --estimate --output "$work/written/x.pdf" "$one"
refused "--estimate does not take --csv" --estimate --csv "$one"
refused "--export does not take --json" --export pdf --json --output "$work/written/x.pdf" "$one"
refused "--summary does not take --output" --summary --output "$work/written/x.pdf" "$one"
refused "--output goes with --export" --output "$work/written/x.pdf" "$one"
refused "--estimate takes one project file" --estimate "$one" "$two"
refused "--export takes one project file" --export pdf --output "$work/written/x.pdf" "$one" "$two"
refused "--estimate takes one project file" --estimate "$one" "$work/another.BFV"
refused "--estimate and --duty cannot be given together" --estimate --duty "$work/log.csv" "$one"
refused "--estimate does not take --kind" --estimate --kind flow "$one"
refused "--summary does not take --column" --summary --column 2 "$one"
refused "--duty does not take --csv" --duty "$work/log.csv" --csv "$one"
refused "--duty takes one project file" --duty "$work/log.csv" "$one" "$two"
[ -s "$work/out" ] && fail "a refused command line printed on standard output: $(cat "$work/out")"

# The JSON of every exit status: the status as the exit, and the messages of the run.
json_status() {  # expected-status arguments...
  local expected=$1 status=0
  shift
  timeout 60 "$program" --estimate --json "$@" </dev/null >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = "$expected" ] || fail "--estimate --json $*: exit status $status, expected $expected"
  python3 - "$work/out" "$status" <<'PY' || fail "--estimate --json $*: no JSON with its status: $(cat "$work/out")"
import json, sys
printed = json.load(open(sys.argv[1]))
assert printed["status"] == int(sys.argv[2]), printed["status"]
assert isinstance(printed["messages"], list)
assert printed["status"] in (0, 5, 6) or printed["messages"], "no message says why"
PY
}
json_status 0 "$one"
json_status 1 "$one" "$two"
json_status 1 --output "$work/written/x.pdf" "$one"
json_status 2 "$work/missing.BFV"
json_status 2 "$data/estimate_missing_application.BFV"
json_status 3 "$data/estimate_duty_99.BFV"
json_status 5 "$data/estimate_fan_messy.BFV"
json_status 6 "$data/estimate_fan_zero_curve.BFV"

[ "$failures" -eq 0 ] && echo "command mistakes: all passed"
exit $((failures > 0))
