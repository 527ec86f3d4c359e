#!/usr/bin/env bash
# `ferravix --export` fails loudly: a non-zero status and the message on standard error, and
# nothing written under the requested name; an older file there stays whole.
set -euo pipefail
STOP_AT_FIRST_FAILURE=1
source "$(dirname "$0")/lib/harness.sh"
project="$data/report_tricky_customer.BFV"

expect_failure() {  # expected-status description command...
  local expected=$1 what=$2
  shift 2
  local status=0
  "$@" 2>"$work/stderr" || status=$?
  [ "$status" = "$expected" ] || fail "$what: exit status $status, expected $expected ($(cat "$work/stderr"))"
}

expect_failure 4 "missing folder" "$program" --export pdf --output "$work/no/such/folder/r.pdf" "$project"
grep -qF 'An error occurred during export of the report !' "$work/stderr" || fail "no export message"
[ ! -e "$work/no/such/folder/r.pdf" ] || fail "file written"

# A name so long that no temporary file fits beside it: the write fails even for root.
old="$work/$(printf 'r%.0s' $(seq 246)).pdf"
echo "old report" >"$old"
expect_failure 4 "unwritable name" "$program" --export pdf --output "$old" "$project"
[ "$(cat "$old")" = "old report" ] || fail "the older file was damaged"
[ "$(ls "$work" | wc -l)" = 2 ] || fail "left-overs: $(ls "$work")"

expect_failure 1 "unknown format" "$program" --export docx --output "$work/r.docx" "$project"
expect_failure 1 "no output" "$program" --export pdf "$project"
expect_failure 2 "unloadable project" "$program" --export pdf --output "$work/d.pdf" "$data/estimate_missing_application.BFV"
grep -qF 'Application Information is Missing! Unable to load this file.' "$work/stderr" || fail "no load message"
[ ! -e "$work/d.pdf" ] || fail "a report of a project that did not load"
expect_failure 3 "duty cycle not 100" "$program" --export pdf --output "$work/d.pdf" "$data/estimate_duty_99.BFV"
[ ! -e "$work/d.pdf" ] || fail "a report of a duty cycle that does not total 100"
echo "export failures: ok"
