#!/usr/bin/env bash
# --estimate and --export open their project alike: a path given in unquoted pieces is one path
# joined by blanks, a file that does not open and a project that is no fan or pump end with
# status 2 and say so, each command in its own words, and nothing is written.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
export XDG_CONFIG_HOME=$work/config
mkdir -p "$work/My Projects" "$XDG_CONFIG_HOME"
cp "$data/estimate_worked_example.BFV" "$work/My Projects/worked example.BFV"
cp "$data/estimate_cooling_tower.BFV" "$work/My Projects/tower.BFV"

run() {  # name command-options... -- path-pieces...
  local name=$1 status=0
  shift
  timeout 60 "$program" "$@" </dev/null >"$work/$name.out" 2>"$work/$name.err" || status=$?
  echo "$status" >"$work/$name.status"
}
expect() {  # name status message
  [ "$(cat "$work/$1.status")" = "$2" ] || fail "$1: exit status $(cat "$work/$1.status"), expected $2"
  [ -z "$3" ] || grep -qF -- "$3" "$work/$1.err" || fail "$1: no \"$3\" in: $(cat "$work/$1.err")"
}

run estimate_pieces --estimate --json "$work/My" "Projects/worked" "example.BFV"
expect estimate_pieces 0 ""
grep -q '"value": "\$ 22,736"' "$work/estimate_pieces.out" || fail "estimate_pieces: not the worked example"
run export_pieces --export pdf --output "$work/pieces.pdf" "$work/My" "Projects/worked" "example.BFV"
expect export_pieces 0 ""
[ -s "$work/pieces.pdf" ] || fail "export_pieces: no report written"

for command in estimate export; do
  options=(--estimate)
  [ $command = export ] && options=(--export pdf --output "$work/$command.pdf")
  run ${command}_missing "${options[@]}" "$work/My" "Projects/none.BFV"
  expect ${command}_missing 2 "Error: the project $work/My Projects/none.BFV was not opened."
  run ${command}_tower "${options[@]}" "$work/My" "Projects/tower.BFV"
  [ $command = estimate ] && why="there is nothing to estimate" || why="there is no report to write"
  expect ${command}_tower 2 "Error: $work/My Projects/tower.BFV is not a fan or pump project; $why."
done
[ ! -e "$work/export.pdf" ] || fail "a report was written for a project that cannot have one"
exit $((failures > 0))
