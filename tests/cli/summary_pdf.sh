#!/usr/bin/env bash
# `ferravix --summary --pdf FILE [--all-rows]`: the totals first, then a section per site with its
# projects and subtotal, the projects of no site, every project in one list only with --all-rows,
# and the portfolio of each currency last; refused over a project being summarized, which stays as
# it was; the options' mistakes.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
command -v pdftotext >/dev/null || fail "pdftotext (poppler-utils) is missing"
export XDG_CONFIG_HOME=$work/store
mkdir -p "$work/plant/north/hall" "$work/plant/south"
cp "$data/estimate_worked_example.BFV" "$work/plant/north/hall/fan.BFV"
cp "$data/life_fan_incentive_above_cost.BFV" "$work/plant/north/free.BFV"
cp "$data/estimate_pump_hp_pound_yearly.BFV" "$work/plant/south/pump.BFV"
cp "$data/estimate_fan_static_20.BFV" "$work/plant/top.BFV"

# The heading of each page under the title, one a line.
headings() {  # pdf
  local pages
  pages=$(pdfinfo "$1" | awk '/^Pages:/ {print $2}')
  for ((p = 1; p <= pages; p++)); do
    pdftotext -layout -f $p -l $p "$1" - | grep -m1 -E '^(Totals|Site: |Projects|All projects|Portfolio)' | sed 's/ *$//'
  done
}

for all in "" --all-rows; do
  pdf="$work/plant$all.pdf"
  timeout 120 "$program" --summary "$work/plant" --pdf "$pdf" $all </dev/null >"$work/out" 2>"$work/err"
  status=$?
  [ $status = 0 ] || fail "--pdf $all: exit status $status ($(cat "$work/err"))"
  [ -s "$work/out" ] && fail "--pdf $all: printed the summary as well"
  expected="Totals
Site: north
Site: south
Projects of no site"
  [ -n "$all" ] && expected+=$'\nAll projects'
  expected+=$'\nPortfolio\nPortfolio'  # dollars and pounds
  [ "$(headings "$pdf")" = "$expected" ] || fail "--pdf $all: the pages are $(headings "$pdf" | tr '\n' '|')"
  text=$(pdftotext -layout "$pdf" -)
  grep -q "Site total: north (2 projects)" <<<"$text" || fail "--pdf $all: no subtotal of north"
  grep -q "Total (4 projects)" <<<"$text" || fail "--pdf $all: no motor power total of the four projects"
  grep -q "Yearly saving bought by the net investment (\\$)" <<<"$text" || fail "--pdf $all: no portfolio in dollars"
  [ "$(grep -c "Borehole pump" <<<"$text")" = "$([ -n "$all" ] && echo 2 || echo 1)" ] ||
    fail "--pdf $all: the pump is not listed once per list"
done

# Over a project being summarized: refused before anything is written.
cp "$work/plant/top.BFV" "$work/top.before"
timeout 120 "$program" --summary "$work/plant" --pdf "$work/plant/top.BFV" </dev/null >/dev/null 2>"$work/err"
[ $? = 6 ] || fail "--pdf over a project: exit status, expected 6"
grep -q "it is a project being summarized" "$work/err" || fail "--pdf over a project: no message"
cmp -s "$work/top.before" "$work/plant/top.BFV" || fail "--pdf over a project: the project was changed"
# Into a folder that is not there: no file, and the message names it.
timeout 120 "$program" --summary "$work/plant" --pdf "$work/nowhere/s.pdf" </dev/null >/dev/null 2>"$work/err"
[ $? = 6 ] && grep -q "$work/nowhere/s.pdf" "$work/err" || fail "--pdf into a missing folder"

# Mistakes of the options.
for bad in "--all-rows" "--pdf $work/x.pdf --csv" "--pdf $work/x.pdf --json"; do
  timeout 20 "$program" --summary $bad "$work/plant" </dev/null >/dev/null 2>"$work/err"
  [ $? = 1 ] || fail "--summary $bad: no usage error"
done
grep -q -- "--pdf excludes --csv and --json" "$work/err" || fail "--pdf with --json: the message"
timeout 20 "$program" --pdf "$work/x.pdf" "$work/plant" </dev/null >/dev/null 2>"$work/err"
[ $? = 1 ] && grep -q -- "--pdf goes with --summary" "$work/err" || fail "--pdf alone"
[ -e "$work/x.pdf" ] && fail "a mistaken command line wrote its PDF"
# Read whole first: grep -q leaving early would end the program with a broken pipe.
"$program" --help >"$work/help"
grep -q -- "--all-rows" "$work/help" || fail "--help does not name --all-rows"

exit $((failures > 0))
