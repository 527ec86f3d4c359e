#!/usr/bin/env bash
# What another local user could plant where the program keeps its temporary files: a link inside
# the per-user folder (left open earlier) is not followed, a link or a folder of someone else in
# the folder's place is refused with a message naming it, and nothing is ever written to /.
set -euo pipefail
STOP_AT_FIRST_FAILURE=1
source "$(dirname "$0")/lib/harness.sh"
project="$data/estimate_worked_example.BFV"
roots_before=$(ls / | grep -c FVX || true)

# The per-user folder was left open with links planted in it: they stay as they are, the folder is
# made private, the victim's files are untouched, and the run leaves no folder of its own behind.
mkdir -m 0777 "$work/rt" "$work/rt/ferravix" "$work/victim"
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

# No runtime folder: the folder in the system's temporary folder. A link or a folder of another
# user in its place is refused; the export fails with the reason and writes nothing anywhere.
uid=$(id -u)
refuse() {  # description reason
  local status=0
  env -u XDG_RUNTIME_DIR TMPDIR="$work/tmp" "$program" --export pdf --output "$work/refused.pdf" "$project" \
    2>"$work/err" || status=$?
  [ "$status" = 4 ] || fail "$1: exit status $status, expected 4"
  grep -qF "The private temporary folder $work/tmp/ferravix-$uid cannot be used: $2." "$work/err" \
    || fail "$1: no message naming the folder: $(cat "$work/err")"
  [ ! -e "$work/refused.pdf" ] || fail "$1: a report was written"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "$1: files appeared where the link points"
}
mkdir "$work/tmp" "$work/elsewhere"
ln -s "$work/elsewhere" "$work/tmp/ferravix-$uid"
refuse "a planted link" "it is a symbolic link"
if [ "$uid" = 0 ]; then
  rm "$work/tmp/ferravix-$uid"
  mkdir "$work/tmp/ferravix-$uid"
  chown 65534:65534 "$work/tmp/ferravix-$uid"
  refuse "a planted folder" "it belongs to another user"
fi
[ "$(ls / | grep -c FVX || true)" = "$roots_before" ] || fail "files appeared in /: $(ls / | grep FVX)"
echo "hostile temporary folders: ok"
