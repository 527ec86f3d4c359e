#!/usr/bin/env bash
# Every C++ source is laid out as .clang-format says, so a change's layout is never argued about
# in review and `git clang-format` on a touched line moves nothing else.
set -euo pipefail
cd "$1"
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (scripts/install-deps installs it); nothing was checked" >&2
  exit 1
fi
count=$(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) | wc -l)
unformatted=$(find src tests bench fuzz -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -r -n 8 -P "$(nproc)" sh -c 'for f; do clang-format --dry-run --Werror "$f" 2>/dev/null || echo "  $f"; done' sh |
  sort)
if [ -n "$unformatted" ]; then
  echo "$(echo "$unformatted" | wc -l) of $count sources are not laid out as .clang-format says; run clang-format -i on:" >&2
  echo "$unformatted" >&2
  exit 1
fi
echo "all $count sources formatted"
