#!/usr/bin/env bash
# The windows are a module beside the program: the headless commands load no widget library (nor
# the libraries only a summary's copies, a PDF's author or a metafile logo need), the
# desktop program finds its module from the program's own file (also through a link to it), and
# a program without its module says so and ends with 1, never taking a module of the same name
# from the working folder.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"

widgets=$(ldd "$program" | grep -oE 'libQt6(Widgets|PrintSupport|SvgWidgets)[^ ]*' | tr '\n' ' ')
[ -z "$widgets" ] || fail "the program loads widget libraries at start: $widgets"
# Libraries only some runs need are opened then, not at every start.
atStart=$(ldd "$program" | grep -oE 'lib(crypto|qpdf|wmf|emf2svg)[^ ]*' | tr '\n' ' ')
[ -z "$atStart" ] || fail "the program loads at every start what only some runs need: $atStart"

relative=$(strings -a "$program" | grep -E '^[^ ]*/desktop\.so$' | head -n 1)
module=$(dirname "$program")/$relative
[ -f "$module" ] || fail "no desktop module at $module (the program's place for it: $relative)"

# program | working folder | what the run must do
mkdir -p "$work/copy/bin" "$work/link/bin" "$work/planted/bin" "$work/lonely/bin" "$(dirname "$work/copy/bin/$relative")"
cp "$program" "$work/copy/bin/ferravix"
cp "$module" "$work/copy/bin/$relative"
ln -s "$work/copy/bin/ferravix" "$work/link/bin/ferravix"
mkdir -p "$(dirname "$work/planted/bin/$relative")"
cp "$module" "$work/planted/bin/$relative"
cp "$program" "$work/lonely/bin/ferravix"
cases=(
  "$work/copy/bin/ferravix|$work|starts"
  "$work/link/bin/ferravix|$work|starts"
  "$work/lonely/bin/ferravix|$work/planted/bin|refuses"
)
for row in "${cases[@]}"; do
  IFS='|' read -r run folder expected <<<"$row"
  (cd "$folder" && timeout 60 "$run" --quit-after-show </dev/null >/dev/null 2>"$work/start.err")
  status=$?
  case $expected in
    starts) [ "$status" -eq 0 ] || fail "$run did not start its window (status $status): $(cat "$work/start.err")" ;;
    refuses)
      [ "$status" -eq 1 ] || fail "$run without its module ended with $status, not 1"
      grep -q "^Error: the program's window was not started: .*desktop\.so" "$work/start.err" ||
        fail "$run without its module did not say which module it missed: $(cat "$work/start.err")"
      ;;
  esac
done
# The headless commands need no module.
"$work/lonely/bin/ferravix" --version </dev/null >/dev/null || fail "--version needs the desktop module"

[ "$failures" -eq 0 ] && echo "desktop module: all passed"
exit "$failures"
