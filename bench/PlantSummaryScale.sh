#!/usr/bin/env bash
# The plant summary at scale, side by side in one run: --summary --csv and --summary --json on
# MANY projects, each a file of its own (the test projects with a date that differs, so none is a
# copy of another), in halls of 1,000, with the wall time and the cores kept busy (user and system
# time over wall time). With BASELINE=OTHER_PROGRAM the same runs are made with it in turn.
# Usage: [BASELINE=OLD_PROGRAM] bench/PlantSummaryScale.sh BUILD_DIR [MANY]   (MANY: 100000)
set -euo pipefail
build=${1:-build}
many=${2:-100000}
data=$(cd "$(dirname "$0")/../tests/data" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

python3 - "$data" "$work/plant" "$many" <<'PY'
import os, sys
data, plant, many = sys.argv[1], sys.argv[2], int(sys.argv[3])
names = ["estimate_worked_example", "estimate_fan_kw_euro_custom", "estimate_pump_hp_pound_yearly",
         "estimate_pump_kw_custom_currency", "estimate_tie_rounding"]
projects = [open(os.path.join(data, n + ".BFV"), "rb").read() for n in names]
for i in range(many):
    hall = os.path.join(plant, "hall%d" % (i // 1000))
    if i % 1000 == 0:
        os.makedirs(hall)
    text = projects[i % len(projects)].replace(b"DATE       : 12/30/2026", b"DATE       : 12/30/2026 %d" % i, 1)
    open(os.path.join(hall, "project%d.BFV" % i), "wb").write(text)
PY

echo "| program | output | projects | wall (s) | cores busy | peak memory (KiB) |"
echo "|---|---|---:|---:|---:|---:|"
for program in ${BASELINE:+"$BASELINE"} "$build/src/app/ferravix"; do
  for format in csv json; do
    "$program" --summary "--$format" "$work/plant" >/dev/null 2>&1 || true  # the files in the page cache
    /usr/bin/time -v -o "$work/time.txt" "$program" --summary "--$format" "$work/plant" >"$work/out" 2>/dev/null || true
    wall=$(awk -F': ' '/Elapsed/ {n = split($2, t, ":"); print t[n] + (n > 1 ? 60 * t[n - 1] : 0)}' "$work/time.txt")
    cpu=$(awk -F': ' '/User time/ {u = $2} /System time/ {s = $2} END {print u + s}' "$work/time.txt")
    peak=$(awk -F': ' '/Maximum resident/ {print $2}' "$work/time.txt")
    busy=$(awk -v c="$cpu" -v w="$wall" 'BEGIN {printf "%.1f", (w > 0 ? c / w : 0)}')
    echo "| $program | $format | $many | $wall | $busy | $peak |"
  done
done
