#!/usr/bin/env bash
# Whole-process runs of the plant summary, side by side in one run:
#   ferravix --summary --json on 1,000 projects against 1,000 runs of ferravix --estimate --json
#   (one per project), and the wall time and peak memory of --summary --csv on 10,000 and on
#   MANY projects, with the memory each further project adds: the rows only, at most 100 MB for
#   100,000; then --summary --csv and --json on MANY projects, RUNS times each, with the wall time,
#   the cores they kept busy (user and system time over wall time) and the peak memory. With
#   BASELINE=OTHER_BUILD_DIR the memory and core runs are made with both programs in turn.
# Usage: [BASELINE=OLD_BUILD_DIR] [RUNS=3] bench/PlantSummaryWholeProcess.sh BUILD_DIR [MANY]   (MANY: 100000)
set -euo pipefail
build=${1:-build}
many=${2:-100000}
data=$(cd "$(dirname "$0")/../tests/data" && pwd)
source "$(dirname "$0")/WholeProcessSandbox.sh"
projects=(estimate_worked_example estimate_fan_kw_euro_custom estimate_pump_hp_pound_yearly
          estimate_pump_kw_custom_currency estimate_tie_rounding)

make_projects() {  # folder count: sub-folders of 1,000, as a share drive holds them
  # Each a file of its own (its date differs): a copy of a project is one project to the summary,
  # and so is a hard link.
  python3 - "$data" "$1" "$2" "${projects[@]}" <<'PY'
import os, sys
data, plant, count, names = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
texts = [open(os.path.join(data, n + ".BFV"), "rb").read() for n in names]
for i in range(count):
    hall = os.path.join(plant, "hall%d" % (i // 1000))
    os.makedirs(hall, exist_ok=True)
    text = texts[i % len(texts)].replace(b"DATE       : 12/30/2026", b"DATE       : 12/30/2026 %d" % i, 1)
    open(os.path.join(hall, "project%d.BFV" % i), "wb").write(text)
PY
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

echo
# Each output of each program in turn, RUNS times over, so that a machine that grows busier or
# quieter meanwhile weighs on both alike; the load average is the system's at each run's start.
echo "| run | program | output | projects | load | wall (s) | cores busy | peak memory (KiB) |"
echo "|---:|---|---|---:|---:|---:|---:|---:|"
for run in $(seq "${RUNS:-3}"); do
  for format in csv json; do
    for program in ${BASELINE:+"$BASELINE/src/app/ferravix"} "$ferravix"; do
      load=$(cut -d' ' -f1 /proc/loadavg)
      /usr/bin/time -v -o "$work/time.txt" "$program" --summary "--$format" "$work/many" >/dev/null 2>&1 || true
      wall=$(awk -F': ' '/Elapsed/ {n = split($2, t, ":"); print t[n] + (n > 1 ? 60 * t[n - 1] : 0)}' "$work/time.txt")
      cpu=$(awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} END {print u + s}' "$work/time.txt")
      busy=$(awk -v c="$cpu" -v w="$wall" 'BEGIN {printf "%.1f", (w > 0 ? c / w : 0)}')
      echo "| $run | $program | $format | $many | $load | $wall | $busy | $(peak_of "$work/time.txt") |"
    done
  done
done
