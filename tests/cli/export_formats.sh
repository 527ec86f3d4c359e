#!/usr/bin/env bash
# `ferravix --export` writes every format from a project whose customer texts hold characters
# each format must escape; the PDF is read back with poppler, the other files by their contents.
set -euo pipefail
STOP_AT_FIRST_FAILURE=1
source "$(dirname "$0")/lib/harness.sh"
project="$data/report_tricky_customer.BFV"

for format in pdf rtf html gif bmp jpeg tiff; do
  "$program" --export "$format" --output "$work/report.$format" "$project" || fail "$format export exited $?"
  [ -s "$work/report.$format" ] || fail "$format: no file"
done

info=$(pdfinfo "$work/report.pdf")
grep -Eq '^Pages: +2$' <<<"$info" || fail "pdf: not two pages: $info"
grep -q '612 x 792 pts (letter)' <<<"$info" || fail "pdf: not Letter: $info"
text=$(pdftotext -raw "$work/report.pdf" -)
for expected in 'Acme <Drives> & {Sons} C:\Temp' "Dr. Jürgen \"Jo\" O'Brien" 'Ölmühle Straße 5' 'Tel: +41 44 555' \
                'Q-17 <North> & "South"' 'Fan Application' 'Brennivaldatronics Ferravix' '2/2'; do
  grep -qF -- "$expected" <<<"$text" || fail "pdf text lacks: $expected"
done
grep -qF 'jo@example.org' <<<"$text" && fail "pdf prints the e-mail address"
# 24 x 7 x 52 is costed as a year of 8,760 hours; the customer's page says the same.
for expected in '8,760 Hours' '87.6 Hrs' '2,102.4 Hrs'; do
  grep -qF -- "$expected" <<<"$text" || fail "pdf hours lack: $expected"
done

grep -qF 'Acme &lt;Drives&gt; &amp; {Sons} C:\Temp' "$work/report.html" || fail "html escaping"
grep -qF 'Q-17 &lt;North&gt; &amp; &quot;South&quot;' "$work/report.html" || fail "html project name"
[ "$(grep -c 'class="page"' "$work/report.html")" = 2 ] || fail "html: not two pages"
grep -qF 'Acme <Drives> & \{Sons\} C:\\Temp' "$work/report.rtf" || fail "rtf escaping"
grep -qF 'Z\u252?rich' "$work/report.rtf" || fail "rtf: Zürich not written as a Unicode escape"
[ "$(grep -oF '{\shp{' "$work/report.rtf" | wc -l)" = 2 ] || fail "rtf: not the two silver boxes alone"

magic() { head -c "$2" "$1" | od -An -tx1 | tr -d ' \n'; }
check_pages() {
  local first=$1 second=$2 signature=$3 length=$4
  [ "$(magic "$first" "$length")" = "$signature" ] || fail "$first: not the expected format"
  [ "$(magic "$second" "$length")" = "$signature" ] || fail "$second: second page missing or wrong"
}
check_pages "$work/report.gif" "$work/report_2.gif" 474946 3
check_pages "$work/report.bmp" "$work/report_2.bmp" 424d 2
check_pages "$work/report.jpeg" "$work/report_2.jpeg" ffd8ff 3
check_pages "$work/report.tiff" "$work/report_2.tiff" 49492a00 4
echo "export formats: ok"
