#!/usr/bin/env bash
# Every project in examples/ is one a new user can open: it loads and its estimate completes.
set -euo pipefail
program=$1
examples=$2/examples
fail() { echo "FAIL: $*" >&2; exit 1; }
shopt -s nullglob
projects=("$examples"/*.BFV)
[ "${#projects[@]}" -gt 0 ] || fail "no project in $examples"
for project in "${projects[@]}"; do
  json=$(timeout 60 "$program" --estimate --json "$project" 2>&1) || fail "$project: --estimate exited $?: $json"
  grep -q '"rows": \[$' <<<"$json" || fail "$project: no result rows: $json"
  grep -q '"saving": "-"' <<<"$json" && fail "$project: the estimate did not complete: $json"
done
exit 0
