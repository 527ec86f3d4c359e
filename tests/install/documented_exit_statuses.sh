#!/usr/bin/env bash
# The README and the manual page list exactly the exit statuses the command line uses: every
# `static constexpr int Name = N;` of the start-up and headless commands, 0 and the usage error 1.
set -euo pipefail
source=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

used=$( { printf '0\n1\n'; grep -hoE 'static constexpr int [A-Za-z0-9_]+ = [0-9]+;' "$source"/src/app/*.h |
          grep -oE '[0-9]+;$' | tr -d ';'; } | sort -un | tr '\n' ' ')
# The manual lists them as ".B N" paragraphs under EXIT STATUS; the README as "| N |" table rows.
manual=$(awk '/^\.SH /{inside = ($0 == ".SH EXIT STATUS")} inside && /^\.B [0-9]+$/{print $2}' \
           "$source/resources/linux/ferravix.1" | sort -un | tr '\n' ' ')
readme=$( { grep -oE '^\| *[0-9]+ *\|' "$source/README.md" || true; } | tr -dc '0-9\n' | sort -un | tr '\n' ' ')
[ "$manual" = "$used" ] || fail "ferravix.1 lists exit statuses '$manual', the program uses '$used'"
[ "$readme" = "$used" ] || fail "README.md lists exit statuses '$readme', the program uses '$used'"
