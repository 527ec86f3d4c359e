#!/usr/bin/env bash
# Projects without a static share estimate exactly as they did before the system curve came in:
# `ferravix --estimate --json` of every test project is compared byte for byte with the output
# kept in estimate_golden/, after only the keys added since ("staticShare", "messages") are
# taken out of today's output ("status" too). A missing key that the golden output holds fails too.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"

# The top-level members of the program's JSON (one blank of indent) without the added keys;
# every other byte is kept as printed.
without_added_keys() {  # file
  python3 - "$1" <<'PY'
import re, sys
ADDED = {"staticShare", "messages", "status"}
text = open(sys.argv[1], encoding="utf-8").read()
lines = text.split("\n")
assert lines[0] == "{" and lines[-2] == "}" and lines[-1] == "", "not one JSON object a line per member"
members, current = [], None
for line in lines[1:-2]:
    key = re.match(r' "([^"]+)": ', line)
    if key:
        current = [key.group(1), [line]]
        members.append(current)
    else:
        current[1].append(line)
kept = ["\n".join(body).removesuffix(",") for name, body in members if name not in ADDED]
sys.stdout.write("{\n" + ",\n".join(kept) + "\n}\n")
PY
}

count=0
for golden in "$data"/estimate_golden/*.json; do
  name=$(basename "$golden" .json)
  project=$data/$name.BFV
  [ -f "$project" ] || { fail "$name: no project for the golden output"; continue; }
  store=$XDG_CONFIG_HOME/cli-estimate-unchanged/$name
  rm -rf "$store" && mkdir -p "$store/Brennivaldatronics"
  [ -f "$data/$name.conf" ] && cp "$data/$name.conf" "$store/Brennivaldatronics/FVX.conf"
  XDG_CONFIG_HOME=$store timeout 60 "$program" --estimate --json "$project" </dev/null >"$work/$name.json" 2>"$work/$name.err"
  without_added_keys "$work/$name.json" >"$work/$name.kept" || { fail "$name: output not read"; continue; }
  grep -q '"staticShare": 0,\?$' "$work/$name.json" || fail "$name: no \"staticShare\": 0"
  cmp -s "$golden" "$work/$name.kept" || { fail "$name: output changed"; diff "$golden" "$work/$name.kept" | head -20 >&2; }
  count=$((count + 1))
done
[ "$count" -ge 5 ] || fail "only $count golden outputs found"
exit $((failures > 0))
