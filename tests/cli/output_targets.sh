#!/usr/bin/env bash
# Every file `--export` writes is the one the user meant: a folder, a pipe, a device or a socket
# at the output is refused and left as it is, so is the project being read (by any name), and a
# link that another user planted in a shared sticky folder is not followed; elsewhere a link is
# written through, a relative one from its own folder whatever the working folder.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
project="$data/estimate_worked_example.BFV"

refused() {  # description output [format [the path named]]
  local status=0
  timeout 60 "$program" --export "${3:-pdf}" --output "$2" "$work/P.BFV" </dev/null >/dev/null 2>"$work/err" || status=$?
  [ "$status" = 4 ] || fail "$1: exit status $status, expected 4 ($(cat "$work/err"))"
  grep -qF "Error: the report was not written to ${4:-$2}: " "$work/err" || fail "$1: no message naming it: $(cat "$work/err")"
  cmp -s "$project" "$work/P.BFV" || fail "$1: the project was changed"
}
cp "$project" "$work/P.BFV"

mkdir "$work/folder"
refused "a folder" "$work/folder"
[ -d "$work/folder" ] && [ -z "$(ls -A "$work/folder")" ] || fail "the folder was changed"
mkfifo "$work/fifo"
refused "a pipe" "$work/fifo"
[ -p "$work/fifo" ] || fail "the pipe was replaced"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/socket"
refused "a socket" "$work/socket"
[ -S "$work/socket" ] || fail "the socket was replaced"
if mknod "$work/null" c 1 3 2>/dev/null; then
  refused "a device" "$work/null"
  [ -c "$work/null" ] || fail "the device was replaced"
else
  echo "skipped: making a device node needs the tests to run as root"
fi
refused "the project itself" "$work/P.BFV"
ln -s P.BFV "$work/project-link.pdf"
refused "a link to the project" "$work/project-link.pdf"
ln "$work/P.BFV" "$work/hard-link.pdf"
refused "a second name of the project" "$work/hard-link.pdf"
ln -s P.BFV "$work/pages_2.gif"
refused "the project as the second page" "$work/pages.gif" gif "$work/pages_2.gif"
[ ! -e "$work/pages.gif" ] || fail "the first page was written though the second may not be"

written_through() {  # description output target
  local status=0
  (cd "$work/elsewhere" && timeout 60 "$program" --export pdf --output "$2" "$work/P.BFV" </dev/null 2>"$work/err") \
    || status=$?
  [ "$status" = 0 ] || fail "$1: exit status $status ($(cat "$work/err"))"
  [ -L "$2" ] || fail "$1: the link was replaced by a file"
  head -c 5 "$3" | grep -q '%PDF' || fail "$1: the link's target was not written"
  [ -z "$(ls -A "$work/elsewhere")" ] || fail "$1: a stray file in the working folder: $(ls -A "$work/elsewhere")"
}
mkdir "$work/elsewhere" "$work/links" "$work/reports"
echo old >"$work/reports/linked.pdf"
ln -s ../reports/linked.pdf "$work/links/relative.pdf"
written_through "a relative link" "$work/links/relative.pdf" "$work/reports/linked.pdf"
ln -s ../reports/new.pdf "$work/links/dangling.pdf"
written_through "a link to a file still to be made" "$work/links/dangling.pdf" "$work/reports/new.pdf"

if [ "$(id -u)" = 0 ]; then
  # /tmp's rule: in a folder that is sticky and writable by all, a link of another user is not
  # followed, but one of the user's own is, and so is another user's link in their own folder.
  mkdir -m 1777 "$work/shared"
  chmod 1777 "$work/shared"
  echo "victim's report" >"$work/victim.pdf"
  ln -s "$work/victim.pdf" "$work/shared/planted.pdf"
  chown -h 65534:65534 "$work/shared/planted.pdf"
  refused "another user's link in a shared folder" "$work/shared/planted.pdf"
  [ "$(cat "$work/victim.pdf")" = "victim's report" ] || fail "the planted link was followed"
  [ -L "$work/shared/planted.pdf" ] || fail "the planted link was replaced"
  ln -s "$work/shared/planted.pdf" "$work/links/to-planted.pdf"
  refused "a link of the user's own to a planted link" "$work/links/to-planted.pdf"
  ln -s "$work/reports/own.pdf" "$work/shared/own.pdf"
  written_through "the user's own link in a shared folder" "$work/shared/own.pdf" "$work/reports/own.pdf"
  mkdir "$work/theirs" && chown 65534:65534 "$work/theirs"
  ln -s "$work/reports/theirs.pdf" "$work/theirs/link.pdf" && chown -h 65534:65534 "$work/theirs/link.pdf"
  written_through "another user's link in their own folder" "$work/theirs/link.pdf" "$work/reports/theirs.pdf"
else
  echo "skipped: links of another user need the tests to run as root"
fi

[ "$failures" -eq 0 ] && echo "output targets: all passed"
exit $((failures > 0))
