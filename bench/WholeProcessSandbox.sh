# Sourced by the whole-process benchmarks, with `build` set: a private work folder, removed on
# exit, in which the program runs offscreen with a settings store and runtime folder of its own;
# `ferravix` is the program of the build, and the measured figures are read from a report of
# `/usr/bin/time -v`.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
ferravix="$build/src/app/ferravix"

wall_of() { awk -F': ' '/Elapsed/ {print $2}' "$1"; }            # the wall time, h:mm:ss or m:ss
peak_of() { awk -F': ' '/Maximum resident/ {print $2}' "$1"; }   # the peak memory in KiB
