#!/usr/bin/env bash
# Whole-process runs of the report export, side by side in one run:
#   ferravix --export pdf            against ReportBarePdf (a bare Qt program writing two Letter
#                                    pages of text with QPdfWriter): at most 1.3x its time;
#   ferravix --export pdf            against LibreOffice converting our own RTF export to PDF:
#                                    at least 20x faster, under half its peak memory;
#   and, when a third argument names another build's program, that program's export beside ours.
# Usage: bench/ReportWholeProcess.sh BUILD_DIR PROJECT.BFV [OTHER_FERRAVIX]   (LibreOffice is optional)
set -euo pipefail
build=${1:-build}
project=${2:-tests/data/report_tricky_customer.BFV}
other=${3:-}
source "$(dirname "$0")/WholeProcessSandbox.sh"
bare="$build/bench/ReportBarePdf"
"$ferravix" --export rtf --output "$work/report.rtf" "$project"

commands=("$ferravix --export pdf --output $work/ferravix.pdf '$project'" "$bare $work/bare.pdf")
[ -z "$other" ] || commands+=("$other --export pdf --output $work/other.pdf '$project'")
if command -v soffice >/dev/null; then
  commands+=("soffice --headless -env:UserInstallation=file://$work/lo --convert-to pdf --outdir $work/lo-out $work/report.rtf")
  soffice --headless -env:UserInstallation="file://$work/lo" --convert-to pdf --outdir "$work/lo-out" "$work/report.rtf" >/dev/null 2>&1
fi
hyperfine --warmup 5 --min-runs 50 --export-markdown "$work/times.md" "${commands[@]}" >/dev/null
cat "$work/times.md"

echo
echo "| command | peak memory (KiB) |"
echo "|:---|---:|"
for command in "${commands[@]}"; do
  /usr/bin/time -v -o "$work/time.txt" bash -c "$command" >/dev/null 2>&1
  echo "| \`${command%% *}\` | $(peak_of "$work/time.txt") |"
done
