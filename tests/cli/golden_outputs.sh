#!/usr/bin/env bash
# What the program prints and writes for every test project and the example stays as it was:
# `--estimate --json`, the `--estimate` table and the page texts of `--export pdf` (pdftotext)
# are compared byte for byte with the outputs kept in estimate_golden/json, text and pdf, and
# every exit status with estimate_golden/status.txt. Each project runs over its own settings
# store: a fresh one, or the settings file beside it.
#
# After a change that corrects a figure, FERRAVIX_WRITE_GOLDEN=1 writes the outputs instead of
# comparing them; the new outputs then go in a commit of their own that names the fault.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
golden=$data/estimate_golden
write=${FERRAVIX_WRITE_GOLDEN:-0}

run_in_store() {  # name project [arguments...]: runs the program over the project's own store
  local name=$1 project=$2
  shift 2
  local store=$XDG_CONFIG_HOME/cli-golden/$name
  rm -rf "$store" && mkdir -p "$store/Brennivaldatronics"
  [ -f "${project%.*}.conf" ] && cp "${project%.*}.conf" "$store/Brennivaldatronics/FVX.conf"
  XDG_CONFIG_HOME=$store timeout 60 "$program" "$@" "$project" </dev/null 2>"$work/$name.err"
}

compare() {  # kept produced what
  if [ "$write" = 1 ]; then
    mkdir -p "$(dirname "$1")" && cp "$2" "$1"
  elif [ ! -f "$1" ]; then
    fail "$3: no kept output ${1#"$data"/}"
  elif ! cmp -s "$1" "$2"; then
    fail "$3: output changed"
    diff "$1" "$2" | head -20 >&2
  fi
}

statuses=$work/status.txt
: >"$statuses"
count=0
for project in "$data"/*.BFV "$data"/../../examples/*.BFV; do
  name=$(basename "$project" .BFV)
  # A message may name the project's path, which is where this checkout is: kept as DATA/.
  run_in_store "$name" "$project" --estimate --json | sed "s|$data/|DATA/|g" >"$work/$name.json"
  json=${PIPESTATUS[0]}
  run_in_store "$name" "$project" --estimate >"$work/$name.txt"
  text=$?
  rm -f "$work/$name.pdf"
  run_in_store "$name" "$project" --export pdf --output "$work/$name.pdf" >/dev/null
  pdf=$?
  echo "$name $json $text $pdf" >>"$statuses"
  compare "$golden/json/$name.json" "$work/$name.json" "$name --estimate --json"
  compare "$golden/text/$name.txt" "$work/$name.txt" "$name --estimate"
  if [ -f "$work/$name.pdf" ]; then
    pdftotext -layout "$work/$name.pdf" "$work/$name.pdf.txt" || fail "$name: the PDF is not readable"
    compare "$golden/pdf/$name.txt" "$work/$name.pdf.txt" "$name --export pdf"
  elif [ -f "$golden/pdf/$name.txt" ]; then
    fail "$name: no PDF written"
  fi
  count=$((count + 1))
done
compare "$golden/status.txt" "$statuses" "exit statuses"
[ "$count" -ge 25 ] || fail "only $count projects found"
exit $((failures > 0))
