#!/usr/bin/env bash
# Whole-process runs of `ferravix --duty`: a year of one-minute readings (525,600 lines) and
# MANY lines (10,000,000 by default) of the same log, the wall time and peak memory of each. The
# log is read as a stream, so the peak memory must not grow with its length.
# Usage: bench/DutyLogWholeProcess.sh BUILD_DIR [MANY]
set -euo pipefail
build=${1:-build}
many=${2:-10000000}
source "$(dirname "$0")/WholeProcessSandbox.sh"

make_log() {  # file lines: one-minute readings from 2023-01-01, the flow wandering over the range
  awk -v n="$2" 'BEGIN { print "time,flow"; t = 1672531200
    for (i = 0; i < n; i++) printf "%s,%.1f\n", strftime("%Y-%m-%dT%H:%M:%S", t + 60 * i, 1), 20 + (i * 37) % 800 / 10 }' >"$1"
}

make_log "$work/year.csv" 525600
make_log "$work/many.csv" "$many"
echo "| log | lines | wall (s) | peak memory (KiB) |"
echo "|---|---:|---:|---:|"
for log in year many; do
  /usr/bin/time -v "$ferravix" --duty "$work/$log.csv" >/dev/null 2>"$work/$log.time"
  echo "| $log | $(($(wc -l <"$work/$log.csv") - 1)) | $(wall_of "$work/$log.time") | $(peak_of "$work/$log.time") |"
done
