#!/usr/bin/env bash
# The desktop program's command line: --help and --version answer without a window, an unknown
# option is refused, and a start naming no existing file (even in several unquoted pieces) comes
# up without an error and ends cleanly.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"

version=$("$program" --version </dev/null) || fail "--version exits non-zero"
[ "$version" = "ferravix 1.03.00" ] || fail "--version printed '$version'"

help=$("$program" --help </dev/null) || fail "--help exits non-zero"
for word in "--version" "FILE.BFV" "Usage: ferravix"; do
  grep -qF -- "$word" <<<"$help" || fail "--help does not mention '$word'"
done
grep -q "quit-after-show" <<<"$help" && fail "--help shows the measuring option"

"$program" --no-such-option </dev/null >/dev/null 2>"$XDG_RUNTIME_DIR/cli-option.err"
[ $? -eq 1 ] || fail "an unknown option does not exit with 1"
grep -q "no-such-option" "$XDG_RUNTIME_DIR/cli-option.err" || fail "an unknown option is not named"

store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
XDG_CONFIG_HOME=$store timeout 60 "$program" --quit-after-show /nonexistent/My Projects/a.BFV </dev/null \
  >/dev/null 2>"$store/start.err"
[ $? -eq 0 ] || fail "a start naming a missing file does not end cleanly"
grep -q "PROGRAMVERSION=1.03.00" "$store/Brennivaldatronics/FVX.conf" ||
  fail "the start did not record its version in the store"

[ "$failures" -eq 0 ] && echo "command line: all passed"
exit "$failures"
