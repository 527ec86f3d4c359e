#!/usr/bin/env bash
# The README's picture can be made again: the helper writes a PNG of the wizard window.
set -euo pipefail
helper=$1
project=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
timeout 60 "$helper" "$project" "$work/estimation.png" || { echo "FAIL: helper exited $?" >&2; exit 1; }
[ "$(head -c 8 "$work/estimation.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  { echo "FAIL: not a PNG" >&2; exit 1; }
