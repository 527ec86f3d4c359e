#!/usr/bin/env bash
# Two runs at once never mix customers' reports: 48 `--export pdf` runs of a fan project in dollars
# and a pump project in pounds, twelve at a time, by one user. Every report's second page is read
# back and must show its own project's graphs; not one foreign report is allowed. Bounded: each
# run has 60 s, the whole load 240 s.
set -euo pipefail
STOP_AT_FIRST_FAILURE=1
source "$(dirname "$0")/lib/harness.sh"
command -v pdftotext >/dev/null || fail "pdftotext (poppler-utils) is missing"

# The runs share one store and one runtime folder, as one user's runs do; other tests keep out.
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -m 0700 "$XDG_RUNTIME_DIR"
fan="$data/estimate_worked_example.BFV"
pump="$data/estimate_pump_hp_pound_yearly.BFV"
for n in $(seq -w 1 24); do echo "fan $n"; echo "pump $n"; done >"$work/runs"

export program fan pump work
run_one() {  # kind number
  local project=$fan
  [ "$1" = pump ] && project=$pump
  timeout 60 "$program" --export pdf --output "$work/$1-$2.pdf" "$project" </dev/null 2>"$work/$1-$2.err" \
    || echo "$1-$2: exit status $?" >>"$work/failed"
}
export -f run_one
timeout 240 xargs -P 12 -L 1 bash -c 'run_one "$@"' _ <"$work/runs" || fail "the load did not finish in time"
[ ! -s "$work/failed" ] || fail "runs failed: $(cat "$work/failed")"

foreign=0
for report in "$work"/*.pdf; do
  page2=$(pdftotext -f 2 -l 2 "$report" -)
  case $(basename "$report") in
    fan-*) own="Annual Operating Cost / Fan Application|Operating cost \$|Graph for Fans"; other="Pump" ;;
    pump-*) own="Annual Operating Cost / Pumping Application|Operating cost £|Graph for Pumps"; other="Fan" ;;
  esac
  IFS='|' read -ra needed <<<"$own"
  for text in "${needed[@]}"; do
    grep -qF -- "$text" <<<"$page2" || { echo "$(basename "$report"): no \"$text\" on page 2" >&2; foreign=$((foreign + 1)); }
  done
  ! grep -qF -- "$other" <<<"$page2" || { echo "$(basename "$report"): a $other graph on page 2" >&2; foreign=$((foreign + 1)); }
done
[ "$(find "$work" -maxdepth 1 -name '*.pdf' | wc -l)" = 48 ] || fail "not every report was written"
[ "$foreign" = 0 ] || fail "$foreign foreign graphs in the reports"
leftovers=$(find "$XDG_RUNTIME_DIR/ferravix" -mindepth 1 -maxdepth 1 -name 'run-*' | wc -l)
[ "$leftovers" = 0 ] || fail "$leftovers run folders left behind"
echo "parallel exports: 48 reports, 0 foreign"
