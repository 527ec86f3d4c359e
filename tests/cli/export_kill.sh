#!/usr/bin/env bash
# A two-page picture export killed at any moment never leaves the pages of two exports side by
# side: whenever the first page is there, the second beside it is of the same export, and no page
# is ever half-written. 320 exports, each alternating between two projects over the same name and
# killed (SIGKILL) after a random delay, in four lanes at once. Stopped by SIGTERM instead (80
# more), an export leaves both old pages or both new ones: the signal waits while they move.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
projects=("$data/estimate_worked_example.BFV" "$data/estimate_fan_kw_euro_custom.BFV")
lanes=4
runs_per_lane=80

mkdir "$work/reference"
for n in 0 1; do
  "$program" --export bmp --output "$work/reference/$n.bmp" "${projects[$n]}" 2>/dev/null ||
    { fail "reference export $n"; exit 1; }
done
cmp -s "$work/reference/0.bmp" "$work/reference/1.bmp" && { fail "the two projects' pages do not differ"; exit 1; }

# Which export a file is: "0" or "1" and its page, "-" when absent, "?" when it is neither.
page_of() {  # file page
  [ -e "$1" ] || { echo -; return; }
  local suffix=""
  [ "$2" = 2 ] && suffix=_2
  for n in 0 1; do
    cmp -s "$1" "$work/reference/$n$suffix.bmp" && { echo "$n"; return; }
  done
  echo "?"
}

lane() {  # number signal runs
  local folder=$work/lane$1 mixed=0
  mkdir "$folder"
  # Under TERM the first lane's export is there from the start, and stays whole.
  [ "$2" = TERM ] && cp "$work/reference/0.bmp" "$folder/out.bmp" && cp "$work/reference/0_2.bmp" "$folder/out_2.bmp"
  for ((run = 0; run < $3; ++run)); do
    "$program" --export bmp --output "$folder/out.bmp" "${projects[$((run % 2))]}" 2>/dev/null &
    sleep "0.$(printf '%03d' $((RANDOM % 150)))"
    kill "-$2" $! 2>/dev/null
    wait $! 2>/dev/null
    local first second
    first=$(page_of "$folder/out.bmp" 1)
    second=$(page_of "$folder/out_2.bmp" 2)
    if [ "$first" = "?" ] || [ "$second" = "?" ] || { [ "$first" != - ] && [ "$first" != "$second" ]; } ||
      { [ "$2" = TERM ] && [ "$first" = - ]; }; then
      echo "run $run of lane $1: page 1 '$first', page 2 '$second'"
      mixed=$((mixed + 1))
    fi
  done
  echo "$mixed" >"$folder/mixed"
}

for ((n = 0; n < lanes; ++n)); do lane "$n" KILL "$runs_per_lane" & done
lane term1 TERM 40 &
lane term2 TERM 40 &
wait
total=0
for ((n = 0; n < lanes; ++n)); do total=$((total + $(cat "$work/lane$n/mixed"))); done
[ "$total" = 0 ] || fail "$total of $((lanes * runs_per_lane)) killed exports left mixed or damaged pages"
terminated=$(($(cat "$work/laneterm1/mixed") + $(cat "$work/laneterm2/mixed")))
[ "$terminated" = 0 ] || fail "$terminated of 80 exports stopped by TERM left no whole pair of pages"
[ "$failures" -eq 0 ] && echo "killed picture exports: $((lanes * runs_per_lane)) runs killed, 80 stopped, none mixed"
exit $((failures > 0))
