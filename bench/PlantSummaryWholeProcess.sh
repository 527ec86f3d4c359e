#!/usr/bin/env bash
# Whole-process runs of the plant summary, side by side in one run:
#   ferravix --summary --json on 1,000 projects against 1,000 runs of ferravix --estimate --json
#   (one per project), and the peak memory of --summary --csv on 1,000 and on 100,000 projects
#   (the rows only: at most 100 MB for 100,000).
# Usage: bench/PlantSummaryWholeProcess.sh BUILD_DIR [MANY]   (MANY defaults to 100000)
set -euo pipefail
build=${1:-build}
many=${2:-100000}
data=$(cd "$(dirname "$0")/../tests/data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
ferravix="$build/src/app/ferravix"
projects=(estimate_worked_example estimate_fan_kw_euro_custom estimate_pump_hp_pound_yearly
          estimate_pump_kw_custom_currency estimate_tie_rounding)

make_projects() {  # folder count
  mkdir -p "$1"
  for ((i = 0; i < $2; i++)); do
    # Sub-folders of 1,000, as a share drive holds them.
    [ $((i % 1000)) = 0 ] && mkdir -p "$1/hall$((i / 1000))"
    cp "$data/${projects[i % ${#projects[@]}]}.BFV" "$1/hall$((i / 1000))/project$i.BFV"
  done
}

make_projects "$work/thousand" 1000
hyperfine --warmup 1 --runs 3 --export-markdown "$work/times.md" \
  "$ferravix --summary --json $work/thousand" \
  "for f in $work/thousand/*/*.BFV; do $ferravix --estimate --json \"\$f\"; done" >/dev/null
cat "$work/times.md"

make_projects "$work/many" "$many"
echo
echo "| projects | wall (s) | peak memory (KiB) |"
echo "|---:|---:|---:|"
for folder in thousand many; do
  /usr/bin/time -v -o "$work/time.txt" "$ferravix" --summary --csv "$work/$folder" >/dev/null 2>&1 || true
  count=$(find "$work/$folder" -name '*.BFV' | wc -l)
  wall=$(awk -F': ' '/Elapsed/ {print $2}' "$work/time.txt")
  peak=$(awk -F': ' '/Maximum resident/ {print $2}' "$work/time.txt")
  echo "| $count | $wall | $peak |"
done
