#!/usr/bin/env bash
# What another local user could plant where the program keeps its temporary files: a link inside
# the per-user folder (left open earlier) is not followed, a runtime folder others may write to is
# not used, a link or a folder of someone else in the folder's place does not block the user, and
# nothing is ever written to /.
set -euo pipefail
STOP_AT_FIRST_FAILURE=1
source "$(dirname "$0")/lib/harness.sh"
project="$data/estimate_worked_example.BFV"
roots_before=$(ls / | grep -c FVX || true)

# The per-user folder was left open with links planted in it: they stay as they are, the folder is
# made private, the victim's files are untouched, and the run leaves no folder of its own behind.
mkdir -m 0700 "$work/rt"
mkdir -m 0777 "$work/rt/ferravix" "$work/victim"
chmod 0777 "$work/rt/ferravix"
echo "victim's own text" >"$work/victim/notes.txt"
for n in 1 2 3; do ln -s "$work/victim/notes.txt" "$work/rt/ferravix/FVXGRAPH$n.svg"; done
ln -s "$work/victim" "$work/rt/ferravix/run-planted"
XDG_RUNTIME_DIR=$work/rt "$program" --export pdf --output "$work/report.pdf" "$project" 2>"$work/err" \
  || fail "export with planted links: $(cat "$work/err")"
[ "$(cat "$work/victim/notes.txt")" = "victim's own text" ] || fail "a planted link was followed"
[ "$(stat -c %a "$work/rt/ferravix")" = 700 ] || fail "the open folder was not made private"
[ -L "$work/rt/ferravix/run-planted" ] && [ -f "$work/victim/notes.txt" ] || fail "the sweep followed a planted link"
[ -z "$(find "$work/rt/ferravix" -maxdepth 1 -type d -name 'run-*')" ] || fail "a run folder was left behind"
pdftotext -f 2 -l 2 "$work/report.pdf" - | grep -qF "Annual Operating Cost / Fan Application" || fail "no graphs"

# A runtime folder that others may write to is not used at all: what was planted there stays
# untouched, and the run works in the system's temporary folder instead.
mkdir -m 0777 "$work/open-rt" "$work/open-tmp" "$work/tmp" "$work/elsewhere"
chmod 0777 "$work/open-rt"
mkdir -m 0777 "$work/open-rt/ferravix"
ln -s "$work/victim" "$work/open-rt/ferravix/run-planted"
before=$(ls -la "$work/open-rt/ferravix" "$work/victim")
XDG_RUNTIME_DIR=$work/open-rt TMPDIR=$work/open-tmp "$program" --export pdf --output "$work/open.pdf" "$project" \
  2>"$work/err" || fail "export with an open runtime folder: $(cat "$work/err")"
[ "$(ls -la "$work/open-rt/ferravix" "$work/victim")" = "$before" ] || fail "the open runtime folder was used"
[ -s "$work/open.pdf" ] || fail "no report with an open runtime folder"

# Without a runtime folder, the folder in the system's temporary folder. A link, a file or a folder
# of another user in its place does not block the user: the run makes a fresh folder of its own
# beside it, removed at its end, and nothing appears where the link points.
uid=$(id -u)
gives_way() {  # description
  rm -f "$work/given-way.pdf"
  env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$program" --export pdf --output "$work/given-way.pdf" "$project" \
    2>"$work/err" || fail "$1: the export failed: $(cat "$work/err")"
  [ -s "$work/given-way.pdf" ] || fail "$1: no report"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "$1: files appeared where the link points"
  [ -z "$(find "$work/tmp" -maxdepth 1 -name "ferravix-$uid-*")" ] || fail "$1: the run's own folder was left"
}
ln -s "$work/elsewhere" "$work/tmp/ferravix-$uid"
gives_way "a planted link"
rm "$work/tmp/ferravix-$uid"
echo planted >"$work/tmp/ferravix-$uid"
gives_way "a planted file"
if [ "$uid" = 0 ]; then
  rm "$work/tmp/ferravix-$uid"
  mkdir "$work/tmp/ferravix-$uid"
  chown 65534:65534 "$work/tmp/ferravix-$uid"
  gives_way "a planted folder"
else
  echo "skipped: a folder of another user needs the tests to run as root"
fi
[ "$(ls / | grep -c FVX || true)" = "$roots_before" ] || fail "files appeared in /: $(ls / | grep FVX)"
echo "hostile temporary folders: ok"
