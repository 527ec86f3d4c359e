#!/usr/bin/env bash
# Whole-process runs of the plant summary, side by side in one run:
#   ferravix --summary --json on 1,000 projects against 1,000 runs of ferravix --estimate --json
#   (one per project), and the wall time and peak memory of --summary --csv on 10,000 and on
#   MANY projects, with the memory each further project adds: the rows only, at most 100 MB for
#   100,000. With BASELINE=OTHER_BUILD_DIR the memory runs are made with both programs in turn.
# Usage: [BASELINE=OLD_BUILD_DIR] bench/PlantSummaryWholeProcess.sh BUILD_DIR [MANY]   (MANY: 100000)
set -euo pipefail
build=${1:-build}
many=${2:-100000}
data=$(cd "$(dirname "$0")/../tests/data" && pwd)
source "$(dirname "$0")/WholeProcessSandbox.sh"
projects=(estimate_worked_example estimate_fan_kw_euro_custom estimate_pump_hp_pound_yearly
          estimate_pump_kw_custom_currency estimate_tie_rounding)

make_projects() {  # folder count: sub-folders of 1,000, as a share drive holds them
  mkdir -p "$1/hall0"
  for ((i = 0; i < 1000 && i < $2; i++)); do
    cp "$data/${projects[i % ${#projects[@]}]}.BFV" "$1/hall0/project$i.BFV"
  done
  # Copies, not links: a hard-linked project is one project to the summary.
  for ((h = 1; h < $2 / 1000; h++)); do cp -r "$1/hall0" "$1/hall$h"; done
}

make_projects "$work/thousand" 1000
hyperfine --warmup 1 --runs 3 --export-markdown "$work/times.md" \
  "$ferravix --summary --json $work/thousand" \
  "for f in $work/thousand/*/*.BFV; do $ferravix --estimate --json \"\$f\"; done" >/dev/null
cat "$work/times.md"

make_projects "$work/ten" 10000
make_projects "$work/many" "$many"
echo
echo "| program | projects | wall (s) | peak memory (KiB) | KiB per 1,000 projects beyond 10,000 |"
echo "|---|---:|---:|---:|---:|"
for program in ${BASELINE:+"$BASELINE/src/app/ferravix"} "$ferravix"; do
  first=
  for folder in ten many; do
    /usr/bin/time -v -o "$work/time.txt" "$program" --summary --csv "$work/$folder" >/dev/null 2>&1 || true
    count=$(find "$work/$folder" -name '*.BFV' | wc -l)
    wall=$(wall_of "$work/time.txt")
    peak=$(peak_of "$work/time.txt")
    growth=${first:+$(((peak - first) * 1000 / (count - 10000)))}
    first=${first:-$peak}
    echo "| $program | $count | $wall | $peak | ${growth:--} |"
  done
done
