#!/usr/bin/env bash
# The report opened where customers open it: the PDF in a PDF reader (poppler), the HTML printed
# to PDF by a browser (headless Chromium), the RTF converted to PDF by a word processor
# (LibreOffice). Every text of the report must stand on the same page within 2 mm of its place
# in the program's own PDF (the word processor's within 2 mm vertically, each line in its order),
# and the browser's frames and lines too; the browser's PDF is titled as the program's.
# A reader that is not installed is skipped with a message (scripts/install-deps installs both).
set -euo pipefail
source "$(dirname "$0")/lib/harness.sh"
compare=$(dirname "$0")/same_places.py

# The program and the readers keep their settings, profiles, caches and sockets in this run's work
# folder.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/run
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
skipped=()

print_html() {
  local html=$1 pdf=$2 log=$3 sandbox=()
  # Chromium will not start its sandbox as root (CI runs as root).
  [ "$(id -u)" -ne 0 ] || sandbox=(--no-sandbox)
  timeout -k 10 120 chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
    --disable-component-update --disable-sync "${sandbox[@]}" --user-data-dir="$(mktemp -d "$work/chromium.XXXXXX")" \
    --print-to-pdf="$pdf" "file://$html" >"$log" 2>&1
}

convert_rtf() {
  local rtf=$1 outdir=$2 log=$3 profile
  profile=$(python3 -c 'import pathlib, sys; print(pathlib.Path(sys.argv[1]).as_uri())' "$(mktemp -d "$work/lo.XXXXXX")")
  timeout -k 10 180 libreoffice -env:UserInstallation="$profile" --headless --convert-to pdf --outdir "$outdir" "$rtf" \
    >"$log" 2>&1
}

title() { pdfinfo -enc UTF-8 "$1" | sed -n 's/^Title: *//p'; }

check_project() {
  local project=$1 name out readers=()
  name=$(basename "$project" .BFV)
  out=$work/$name
  mkdir "$out"
  for format in pdf html rtf; do
    "$program" --export "$format" --output "$out/report.$format" "$project" || fail "$name: $format export exited $?"
  done
  if ! command -v chromium >/dev/null; then :
  elif print_html "$out/report.html" "$out/browser.pdf" "$out/browser.log"; then
    readers+=("browser=$out/browser.pdf")
    [ "$(title "$out/browser.pdf")" = "$(title "$out/report.pdf")" ] ||
      fail "$name: the browser titles the report \"$(title "$out/browser.pdf")\", the PDF \"$(title "$out/report.pdf")\""
  else
    fail "$name: chromium could not print the HTML: $(tail -5 "$out/browser.log")"
  fi
  mkdir "$out/writer"
  if ! command -v libreoffice >/dev/null; then :
  elif convert_rtf "$out/report.rtf" "$out/writer" "$out/writer.log" && [ -s "$out/writer/report.pdf" ]; then
    readers+=("word processor:rows=$out/writer/report.pdf")
  else
    fail "$name: libreoffice could not convert the RTF: $(tail -5 "$out/writer.log")"
  fi
  python3 -B "$compare" "$out/report.html" "$out/report.pdf" "${readers[@]}" | sed "s/^/$name: /" ||
    fail "$name: a reader shows the report otherwise than its PDF"
}

command -v chromium >/dev/null || skipped+=("the HTML in a browser (chromium is not installed)")
command -v libreoffice >/dev/null || skipped+=("the RTF in a word processor (libreoffice is not installed)")
for project in "$data/report_tricky_customer.BFV" "$data/estimate_pump_kw_custom_currency.BFV"; do
  check_project "$project"
done

[ "$failures" = 0 ] || exit 1
if [ "${#skipped[@]}" -gt 0 ]; then
  printf 'export readers: skipped %s\n' "${skipped[@]}"
  exit 77
fi
echo "export readers: ok"
