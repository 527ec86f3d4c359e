# The frame every whole-program test script shares, sourced right after its `set` line: the
# program and the test data folder it is given, a work folder of its own that is removed however
# the script ends, and `fail`, which reports and counts a failure (and ends the script at once
# when it set STOP_AT_FIRST_FAILURE=1, for checks that build on each other).
program=$1
data=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
  [ "${STOP_AT_FIRST_FAILURE:-0}" = 0 ] || exit 1
}
