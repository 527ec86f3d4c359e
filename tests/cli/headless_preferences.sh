#!/usr/bin/env bash
# A headless run never writes the preferences: after every command, over a store of settings or
# none, the store is byte for byte what it was (no store stays no store), even when the project
# has another currency than the store. The desktop start still records what it did.
set -uo pipefail
source "$(dirname "$0")/lib/harness.sh"
euro="$data/estimate_fan_kw_euro_custom.BFV"
pound="$data/estimate_pump_hp_pound_yearly.BFV"

commands=(
  "--estimate $euro"
  "--estimate --json $pound"
  "--export pdf --output $work/r.pdf $euro"
  "--export gif --output $work/r.gif $pound"
  "--summary $euro $pound"
  "--summary --csv $data"
  "--estimate $data/estimate_missing_application.BFV"
  "--export pdf $euro"
)
for settings in "$data/estimate_fan_settings_curves.conf" ""; do
  for command in "${commands[@]}"; do
    store=$work/store
    rm -rf "$store" && mkdir -p "$store/Brennivaldatronics"
    [ -n "$settings" ] && cp "$settings" "$store/Brennivaldatronics/FVX.conf"
    before=$(cd "$store" && find . -type f -exec sha256sum {} + | sort)
    # shellcheck disable=SC2086
    XDG_CONFIG_HOME=$store timeout 60 "$program" $command </dev/null >/dev/null 2>"$work/err"
    after=$(cd "$store" && find . -type f -exec sha256sum {} + | sort)
    [ "$before" = "$after" ] || fail "ferravix $command (store: ${settings:-none}) changed the store"
  done
done

store=$work/desktop
mkdir -p "$store/Brennivaldatronics"
cp "$data/estimate_fan_settings_curves.conf" "$store/Brennivaldatronics/FVX.conf"
XDG_CONFIG_HOME=$store timeout 60 "$program" --quit-after-show "$euro" </dev/null >/dev/null 2>&1
cmp -s "$data/estimate_fan_settings_curves.conf" "$store/Brennivaldatronics/FVX.conf" &&
  fail "the desktop start no longer records what it did"

[ "$failures" -eq 0 ] && echo "headless preferences: all passed"
exit $((failures > 0))
