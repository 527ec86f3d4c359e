#!/usr/bin/env bash
# Nothing from a project file or a file name can steer the terminal: escape, bell, NUL and C1
# characters of customer texts and file names reach `--summary --csv` as U+FFFD, and a file name
# that `--estimate` or `--export` names on standard error has them written as \xHH.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"

hostile=$(printf 'plant\033]0;owned\007')
mkdir "$work/projects"
python3 - "$data/estimate_worked_example.BFV" "$work/projects/$hostile.BFV" <<'PY'
import sys
text = open(sys.argv[1], "rb").read()
text = text.replace(b"Acme Mills", b"Acme\x1b[2J\x07\xc2\x9bMills").replace(b"Boiler house fan", b"Boiler\x00\x1b[31mfan")
open(sys.argv[2], "wb").write(text)
PY

# Bytes a terminal acts on, other than the line ends: C0 but LF and CR, DEL, C1 in UTF-8.
controls() {  # file
  python3 - "$1" <<'PY'
import re, sys
data = open(sys.argv[1], "rb").read()
found = re.findall(rb"[\x00-\x09\x0b\x0c\x0e-\x1f\x7f]|\xc2[\x80-\x9f]", data)
print(len(found))
PY
}

XDG_CONFIG_HOME=$work/config timeout 60 "$program" --summary --csv "$work/projects" </dev/null >"$work/csv" 2>"$work/csv.err"
[ "$(controls "$work/csv")" = 0 ] || fail "--summary --csv wrote control characters: $(cat -v "$work/csv")"
grep -qF "Acme"$'\xEF\xBF\xBD' "$work/csv" || fail "the company's control characters are not shown as U+FFFD: $(cat -v "$work/csv")"
grep -qF "plant"$'\xEF\xBF\xBD' "$work/csv" || fail "the file name's control characters are not shown as U+FFFD"
[ "$(controls "$work/csv.err")" = 0 ] || fail "--summary wrote control characters on standard error"

for command in "--estimate" "--export pdf --output $work/r.pdf"; do
  # shellcheck disable=SC2086
  XDG_CONFIG_HOME=$work/config timeout 60 "$program" $command "$work/missing $hostile.BFV" </dev/null \
    >/dev/null 2>"$work/err"
  [ "$(controls "$work/err")" = 0 ] || fail "$command wrote control characters on standard error: $(cat -v "$work/err")"
  grep -qF 'missing plant\x1B]0;owned\x07.BFV' "$work/err" || fail "$command: the name is not shown escaped: $(cat -v "$work/err")"
done

[ "$failures" -eq 0 ] && echo "terminal text: all passed"
exit $((failures > 0))
