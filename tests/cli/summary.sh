#!/usr/bin/env bash
# `ferravix --summary`: every estimate_*.BFV project's estimate is exactly what `--estimate --json`
# prints for that file alone, and what reference_estimate.py computes; the totals are the
# reference's figures summed; the CSV and JSON read back with Python's csv and json; bad input
# gets its row or a message and the rest goes on; the settings store is never written.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
here=$(cd "$(dirname "$0")" && pwd)
check="python3 $here/summary_check.py"

# Every run gets a store of its own, with stdin closed and a time limit, so a hang fails.
fresh_store() {  # name [settings file]
  local store=$work/store-$1
  rm -rf "$store" && mkdir -p "$store/Brennivaldatronics"
  [ -n "${2:-}" ] && cp "$2" "$store/Brennivaldatronics/FVX.conf"
  echo "$store"
}

summarize() {  # name store options-and-paths...
  local name=$1 store=$2
  shift 2
  XDG_CONFIG_HOME=$store timeout 120 "$program" --summary "$@" </dev/null >"$work/$name.out" 2>"$work/$name.err"
}

# Each project alone, from its own settings: the summary's estimate is --estimate --json's.
for project in "$data"/estimate_*.BFV; do
  name=$(basename "$project" .BFV)
  settings=""
  [ -f "${project%.BFV}.conf" ] && settings=${project%.BFV}.conf
  store=$(fresh_store "$name" "$settings")
  XDG_CONFIG_HOME=$store timeout 60 "$program" --estimate --json "$project" </dev/null >"$work/$name.estimate" 2>/dev/null
  estimated=$?
  store=$(fresh_store "$name" "$settings")
  summarize "$name" "$store" --json "$project"
  if [ -s "$work/$name.estimate" ]; then
    $check same "$work/$name.out" "$work/$name.estimate" || fail "$name: summary and --estimate --json differ"
  else
    python3 -c 'import json,sys; p=json.load(open(sys.argv[1]))["projects"][0]; sys.exit("estimate" in p)' \
      "$work/$name.out" || fail "$name: an estimate where --estimate printed none (status $estimated)"
  fi
done

# The whole folder over the first-run settings: against the reference, summed by currency.
cp "$data"/estimate_*.BFV "$data"/project_*.BFV "$work/"
mkdir -p "$work/plant/hall 2" "$work/plant/hall 3"
cp "$data/estimate_worked_example.BFV" "$work/plant/hall 2/fan.bfv"
cp "$data/estimate_pump_kw_custom_currency.BFV" "$work/plant/hall 3/PUMP.Bfv"
cp "$data/estimate_fan_kw_euro_custom.BFV" "$work/plant/hall 3/euro fan.BFV"
mkdir "$work/plant/every" && cp "$data"/estimate_*.BFV "$work/plant/every/"
mapfile -t projects < <(find "$work/plant" -iname '*.bfv' | sort)
store=$(fresh_store plant)
summarize plant-json "$store" --json "$work/plant"
[ $? = 3 ] || fail "plant: exit status, expected 3 (some test projects are not estimated)"
$check json "$work/plant-json.out" "${projects[@]}" || fail "plant: figures or totals differ from the reference"
$check sites "$work/plant-json.out" "$work/plant" || fail "plant: the sites' subtotals"
# The halls hold only copies of projects in every/, which count there alone.
python3 -c 'import json,sys; sys.exit([s["site"] for s in json.load(open(sys.argv[1]))["sites"]] != ["every"])' \
  "$work/plant-json.out" || fail "plant: a site other than every/ has a subtotal"
summarize plant-csv "$store" --csv "$work/plant"
$check csv "$work/plant-csv.out" "$work/plant-json.out" || fail "plant: the CSV differs from the JSON"
python3 - "$work/plant-json.out" "$work" <<'PY' || fail "plant: rows not in path order"
import json, sys
paths = [p["path"] for p in json.load(open(sys.argv[1]))["projects"]]
assert paths == sorted(paths) and len(paths) > 20, paths
PY

# Sorted by payback: by the number of years against each project's best saving, "Immediately"
# first, "Never" and the projects without a figure last; the CSV in the same order as the JSON.
summarize plant-sorted-json "$store" --json --sort payback "$work/plant"
summarize plant-sorted-csv "$store" --csv --sort payback "$work/plant"
$check csv "$work/plant-sorted-csv.out" "$work/plant-sorted-json.out" || fail "sorted: the CSV differs from the JSON"
python3 - "$work/plant-sorted-json.out" "$work/plant-json.out" <<'PY' || fail "sorted: not in payback order"
import json, sys
projects = json.load(open(sys.argv[1]))["projects"]
unsorted = json.load(open(sys.argv[2]))["projects"]
assert sorted(p["path"] for p in projects) == sorted(p["path"] for p in unsorted), "not the same projects"
def key(project):
    page = project.get("estimate")
    if not page or not page["rows"] or page["rows"][0]["savingValue"] is None:
        return (3, 0)
    best = max(range(len(page["rows"])), key=lambda r: (page["rows"][r]["savingValue"], -r))
    payback = project["paybacks"][best]
    return {"immediately": (0, 0), "years": (1, payback["years"]), "never": (2, 0), "none": (3, 0)}[payback["kind"]]
keys = [key(p) for p in projects]
assert keys == sorted(keys), keys
assert len({k[1] for k in keys if k[0] == 1}) > 5, keys
PY
timeout 20 "$program" --summary --sort cost "$work/plant" </dev/null >/dev/null 2>"$work/usage.err"
[ $? = 1 ] && grep -q -- "--sort takes one of path, project, company" "$work/usage.err" ||
  fail "--sort with an unknown key"

# Ranked by motor power, largest first: in kW whatever unit a project rates it in (HP converted),
# the projects without a figure last.
summarize plant-power-csv "$store" --csv --sort power --descending "$work/plant"
python3 - "$work/plant-power-csv.out" <<'PY' || fail "--sort power --descending: not by kW, largest first"
import csv, sys
rows = [r for r in csv.DictReader(open(sys.argv[1], encoding="utf-8", newline="")) if r["Path"] != "Total"]
kw = [float(r["Motor power"]) * (0.7457 if r["Power unit"] == "HP" else 1) if r["Motor power"] else None for r in rows]
figures = [k for k in kw if k is not None]
assert figures == sorted(figures, reverse=True), kw
assert kw[:len(figures)] == figures, kw
assert {r["Power unit"] for r in rows if r["Motor power"]} == {"HP", "kW"}, "the plant should mix units"
PY

# Only the projects paying back within two years against their best saving, in the rows and
# the totals.
summarize plant-quick-json "$store" --json --max-payback 2 "$work/plant"
summarize plant-quick-csv "$store" --csv --max-payback 2 "$work/plant"
$check csv "$work/plant-quick-csv.out" "$work/plant-quick-json.out" || fail "--max-payback: the CSV differs from the JSON"
python3 - "$work/plant-quick-json.out" "$work/plant-json.out" <<'PY' || fail "--max-payback: not the projects within it"
import json, sys
def quick(project):
    page = project.get("estimate")
    if not page or not page["rows"] or page["rows"][0]["savingValue"] is None:
        return False
    best = max(range(len(page["rows"])), key=lambda r: (page["rows"][r]["savingValue"], -r))
    payback = project["paybacks"][best]
    return payback["kind"] == "immediately" or payback["kind"] == "years" and payback["years"] <= 2
quick_summary, full = json.load(open(sys.argv[1])), json.load(open(sys.argv[2]))
expected = [p["path"] for p in full["projects"] if quick(p)]
assert [p["path"] for p in quick_summary["projects"]] == expected, "rows"
assert 0 < len(expected) < len(full["projects"]), len(expected)
assert sum(t["projects"] for t in quick_summary["totals"]) == len(expected), "totals"
PY
for bad in "--max-payback soon" "--max-payback -1" "--descending"; do
  # shellcheck disable=SC2086
  timeout 20 "$program" --summary $bad "$work/plant" </dev/null >/dev/null 2>"$work/usage.err"
  [ $? = 1 ] && grep -q -- "--max-payback takes a number\|--descending goes with --sort" "$work/usage.err" ||
    fail "--summary $bad: no usage error"
done

# The installed control and the money over the drive's life: each project's figures against the
# reference and its own lines, in the JSON and the CSV; the totals of those; and every column of
# them sorted either way, blanks last. A project that cannot be estimated gives the blanks.
mkdir "$work/life" && cp "$data"/life_*.BFV "$data/estimate_duty_99.BFV" "$data/estimate_worked_example.BFV" "$work/life/"
store=$(fresh_store life)
summarize life-json "$store" --json "$work/life"
summarize life-csv "$store" --csv "$work/life"
$check figures "$work/life-json.out" "$work/life"/*.BFV || fail "life: the row figures differ from the reference"
$check json "$work/life-json.out" "$work/life"/*.BFV || fail "life: figures or totals differ from the reference"
$check csv "$work/life-csv.out" "$work/life-json.out" || fail "life: the CSV differs from the JSON"
summarize life-text "$store" "$work/life"
grep -q "Saving basis.*Net present value.*Internal rate of return (%)" "$work/life-text.out" &&
  grep -q "life_fan_damper_installed.BFV .*against the installed control.*\$ 338,965 *435.9 " "$work/life-text.out" ||
  fail "life: the text shows no saving basis or money over the life: $(cat "$work/life-text.out")"
for key in investment npv irr discounted-payback installed installed-saving basis; do
  for direction in "" --descending; do
    # shellcheck disable=SC2086
    summarize life-sorted "$store" --json --sort "$key" $direction "$work/life"
    $check order "$work/life-sorted.out" "$key" ${direction:+descending} || fail "life: --sort $key $direction"
  done
done

# Ctrl-C stops a summary and keeps what it has: the JSON of the projects estimated before, ended
# and marked partial, status 5. The output is a pipe read only once the signal is sent, so the
# run cannot finish first; its first line shows that it has started.
mkdir "$work/many"
python3 - "$data/estimate_worked_example.BFV" "$work/many" <<'PY'
import sys
text = open(sys.argv[1], "rb").read()
for i in range(3000):  # each its own bytes, so none is a copy
    open("%s/p%04d.BFV" % (sys.argv[2], i), "wb").write(text.replace(b"Boiler house fan", b"Fan %04d" % i, 1))
PY
mkfifo "$work/many.pipe"
XDG_CONFIG_HOME=$(fresh_store many) timeout 120 "$program" --summary --json "$work/many" </dev/null \
  >"$work/many.pipe" 2>"$work/many.err" &
running=$!
exec 3<"$work/many.pipe"
IFS= read -r first <&3
kill -INT "$running"
{ printf '%s\n' "$first" && cat <&3; } >"$work/many.out"
exec 3<&-
wait "$running"
[ $? = 5 ] || fail "interrupted: exit status, expected 5"
python3 - "$work/many.out" <<'PY' || fail "interrupted: the JSON is not whole and marked partial"
import json, sys
summary = json.load(open(sys.argv[1]))
partial, done = summary["partial"], len(summary["projects"])
assert 0 < done < 3000 and partial["done"] == done and partial["of"] == 3000, (done, partial)
assert partial["note"] == ("Partial summary: the run was cancelled after {:,} of 3,000 projects; the totals are of "
                           "those alone.").format(done), partial
assert summary["totals"][0]["projects"] == done, summary["totals"]
PY
python3 -c 'import json,sys; sys.exit("partial" in json.load(open(sys.argv[1])))' "$work/life-json.out" ||
  fail "a whole summary's JSON says it is partial"

# Every test project at once: the statuses, and the exit status of a summary with rows that
# were not estimated.
store=$(fresh_store all)
for format in --json --csv ""; do
  # shellcheck disable=SC2086
  summarize "all$format" "$store" $format "$work"
  [ $? = 3 ] || fail "all $format: exit status, expected 3"
done
python3 - "$work/all--json.out" "$work" <<'PY' || fail "statuses"
import json, sys
status = {}
for p in json.load(open(sys.argv[1]))["projects"]:
    status.setdefault(p["path"].rsplit("/", 1)[1], p["status"])  # the first of each name
expected = {"estimate_worked_example.BFV": "ok", "estimate_fan_messy.BFV": "opened with corrections",
            "estimate_duty_99.BFV": "duty total not 100", "estimate_cooling_tower.BFV": "cooling tower",
            "estimate_missing_application.BFV": "not a project file",
            "estimate_fan_zero_curve.BFV": "figures could not be computed",
            "fan.bfv": "same as " + sys.argv[2] + "/estimate_worked_example.BFV"}
for name, text in expected.items():
    assert status.get(name) == text, (name, status.get(name))
PY
$check csv "$work/all--csv.out" "$work/all--json.out" || fail "all: the CSV differs from the JSON"

# Sites: each folder directly under a path given, at any depth below it; a project directly in
# the path given belongs to none. Their subtotals in the JSON, marked rows in the CSV.
mkdir -p "$work/sites/north" "$work/sites/south/boilers"
cp "$data/estimate_worked_example.BFV" "$data/estimate_pump_hp_pound_yearly.BFV" "$work/sites/north/"
cp "$data/estimate_fan_kw_euro_custom.BFV" "$data/estimate_pump_kw_custom_currency.BFV" "$work/sites/south/boilers/"
cp "$data/estimate_fan_static_20.BFV" "$work/sites/"
summarize sites-json "$(fresh_store sites)" --json "$work/sites"
summarize sites-csv "$(fresh_store sites)" --csv "$work/sites"
$check sites "$work/sites-json.out" "$work/sites" || fail "sites: the subtotals"
$check csv "$work/sites-csv.out" "$work/sites-json.out" || fail "sites: the CSV differs from the JSON"
python3 - "$work/sites-json.out" "$work/sites-csv.out" <<'PY' || fail "sites: not north and south, marked in the CSV"
import csv, json, sys
assert [s["site"] for s in json.load(open(sys.argv[1]))["sites"]] == ["north", "south"]
marked = [r[0] for r in csv.reader(open(sys.argv[2], encoding="utf-8", newline="")) if r[0].startswith("Site total")]
assert marked and set(marked) == {"Site total: north", "Site total: south"}, marked
PY
grep -q "estimate_fan_messy.BFV: Error: Parameter A1-01 out of range !" "$work/all--json.err" ||
  fail "a project's messages are not named by its path"

# Every project estimated cleanly: status 0.
summarize clean "$(fresh_store clean)" --csv "$work/plant/hall 2" "$work/plant/hall 3"
[ $? = 0 ] || fail "clean: exit status, expected 0"

# Corrections alone: every project estimated, some not cleanly.
mkdir "$work/corrected" && cp "$data/estimate_fan_messy.BFV" "$data/estimate_worked_example.BFV" "$work/corrected/"
summarize corrected "$(fresh_store corrected)" --json "$work/corrected"
[ $? = 4 ] || fail "corrections: exit status, expected 4"

# Bad input: a pipe named like a project, a file name with a newline and bytes that are not
# UTF-8, a link loop, a formula for a name, an empty folder, a missing path.
mkdir -p "$work/bad/loop" && mkfifo "$work/bad/pipe.BFV" && ln -s .. "$work/bad/loop/up"
odd=$(printf '%s/bad/line\nbreak \xff\xfe.BFV' "$work")
cp "$data/estimate_worked_example.BFV" "$odd"
sed 's/^Boiler house fan/=HYPERLINK("http:\/\/x","y")/' "$data/estimate_worked_example.BFV" >"$work/bad/formula.BFV"
summarize bad-json "$(fresh_store bad)" --json "$work/bad" "$work/nowhere"
[ $? = 2 ] || fail "bad input: exit status, expected 2"
grep -q "The path $work/nowhere does not exist" "$work/bad-json.err" || fail "no message for a missing path"
summarize bad-csv "$(fresh_store bad)" --csv "$work/bad"
python3 - "$work/bad-json.out" "$work/bad-csv.out" <<'PY' || fail "bad input rows"
import csv, json, sys
projects = json.load(open(sys.argv[1], encoding="utf-8"))["projects"]
status = {p["path"].rsplit("/", 1)[1]: p["status"] for p in projects}
assert status.get("pipe.BFV") == "unreadable", status
assert status.get("formula.BFV") == "ok", status
assert status.get("line\nbreak \ufffd\ufffd.BFV") == "ok", status
assert len(projects) == 3, status  # the loop adds nothing
rows = list(csv.reader(open(sys.argv[2], encoding="utf-8", newline="")))
names = [r[1] for r in rows]
assert "'=HYPERLINK(\"http://x\",\"y\")" in names, names
assert not any(cell[:1] in "=+-@\t\r" and cell for row in rows for cell in row if not cell[1:2].isdigit()), rows
PY
mkdir "$work/empty"
summarize empty "$(fresh_store empty)" --csv "$work/empty"
[ $? = 2 ] && grep -q "no project file was found" "$work/empty.err" || fail "an empty folder"

# The settings store is read and never written: not even the recent list or the start-up's values.
store=$(fresh_store readonly "$data/estimate_fan_settings_curves.conf")
before=$(cd "$store" && find . -type f -exec sha256sum {} + | sort)
summarize readonly "$store" --csv "$work/plant"
after=$(cd "$store" && find . -type f -exec sha256sum {} + | sort)
[ "$before" = "$after" ] || fail "the summary wrote the settings store"

# Usage errors.
timeout 20 "$program" --csv "$work/plant" </dev/null >/dev/null 2>"$work/usage.err"
[ $? = 1 ] && grep -q -- "--csv goes with --summary" "$work/usage.err" || fail "--csv alone"
timeout 20 "$program" --summary --csv --json "$work/plant" </dev/null >/dev/null 2>"$work/usage.err"
[ $? = 1 ] || fail "--csv with --json"
timeout 20 "$program" --summary </dev/null >/dev/null 2>"$work/usage.err"
[ $? = 1 ] || fail "--summary without a path"
# Read whole: grep -q leaving at the first match would end the program with a broken pipe.
help=$("$program" --help </dev/null)
grep -q -- "--summary" <<<"$help" || fail "--help does not name --summary"

exit $((failures > 0))
