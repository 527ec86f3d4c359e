#!/usr/bin/env bash
# The architecture notes, CONTRIBUTING and the README name files and folders in backticks; each one
# must exist, so the notes cannot go on describing a file after it moved. A name counts as a path
# when its first folder is one of the tree's (`src/core/`, `shell/TForm1`, `core/shell/TForm1Test`),
# and it may leave out the folders the window map leaves out (src/, src/core/, src/desktop/,
# tests/, resources/) and its .h, .cpp or .sh.
set -euo pipefail
source=$1
cd "$source"
failures=0
bases=("" src/ src/core/ src/desktop/ tests/ resources/)

# Whether `name` (a path, maybe with a * pattern) exists below one of the bases, as it is or with
# one of the usual endings.
exists() {
  local base ending
  for base in "${bases[@]}"; do
    for ending in "" .h .cpp .sh; do
      compgen -G "$base$1$ending" >/dev/null && return 0
    done
  done
  return 1
}

# Whether the first folder of `name` is a folder of the tree at one of the bases.
names_a_folder() {
  local first=${1%%/*} base
  [ -n "$first" ] || return 1
  for base in "${bases[@]}"; do
    [ -d "$base$first" ] && return 0
  done
  return 1
}

for doc in docs/ARCHITECTURE.md CONTRIBUTING.md README.md; do
  [ -f "$doc" ] || { echo "FAIL: $doc is missing" >&2; exit 1; }
  while IFS= read -r name; do
    case "$name" in */*) ;; *) continue ;; esac
    names_a_folder "$name" || continue
    if ! exists "${name%/}"; then
      echo "FAIL: $doc names \`$name\`, which the tree does not have" >&2
      failures=$((failures + 1))
    fi
  done < <(grep -oE '`[A-Za-z0-9_.*/-]+`' "$doc" | tr -d '`' | sort -u)
done
exit $((failures > 0))
