#!/usr/bin/env bash
# scripts/install-deps against a stand-in apt: quiet when nothing is missing, installs what is,
# and stops with a message naming the cause when apt cannot reach its lists, has no such package
# or cannot install. Like the real apt, the stand-in's update only fails on unreachable lists
# when asked to with --error-on=any.
set -euo pipefail
script=$1/scripts/install-deps
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$work/bin"
stub() { printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/bin/$1"; chmod +x "$work/bin/$1"; }
stub sudo 'exec "$@"'
stub locale 'printf "C\nde_DE.utf8\nen_US.utf8\n"'
stub dpkg-query 'for p in $FAKE_MISSING; do [ "${!#}" = "$p" ] && exit 1; done; printf "install ok installed"'
stub apt-cache 'for p in $FAKE_UNKNOWN; do [ "$2" = "$p" ] && exit 0; done; printf "%s:\n  Candidate: 1.0\n" "$2"'
stub apt-get 'echo "apt-get $*" >>"$FAKE_LOG"
case " $* " in
  *" update "*) [ -n "$FAKE_UNREACHABLE" ] && { echo "W: Failed to fetch lists" >&2; [[ " $* " == *" --error-on=any "* ]] && exit 100; }; exit 0 ;;
  *" install "*) [ -z "$FAKE_INSTALL_FAILS" ] || exit 100 ;;
esac'

# what | missing | unreachable | unknown | install fails | exit status | message on stderr | installs
cases=(
  "nothing missing|||||0||"
  "installs the missing|debootstrap fonts-urw-base35||||0||install -y -qq --no-install-recommends fonts-urw-base35 debootstrap"
  "lists unreachable|debootstrap|yes|||1|apt cannot reach its package lists|"
  "unknown package named|debootstrap libexpat1-dev||libexpat1-dev||1|apt has no package named: libexpat1-dev;|"
  "install fails|debootstrap|||yes|1|apt-get could not install: debootstrap|install -y -qq --no-install-recommends debootstrap"
)
for row in "${cases[@]}"; do
  IFS='|' read -r what missing unreachable unknown install_fails status message installs <<<"$row"
  : >"$work/log"
  actual=0
  PATH=$work/bin:$PATH FAKE_LOG=$work/log FAKE_MISSING=$missing FAKE_UNREACHABLE=$unreachable FAKE_UNKNOWN=$unknown \
    FAKE_INSTALL_FAILS=$install_fails bash "$script" >"$work/out" 2>"$work/err" || actual=$?
  [ "$actual" = "$status" ] || fail "$what: exit status $actual, expected $status: $(cat "$work/err")"
  if [ -n "$message" ]; then grep -qF -- "$message" "$work/err" || fail "$what: stderr lacks '$message': $(cat "$work/err")"; fi
  if [ -n "$installs" ]; then
    grep -qF -- "$installs" "$work/log" || fail "$what: did not run apt-get $installs: $(cat "$work/log")"
  elif grep -q ' install ' "$work/log"; then
    fail "$what: installed although it should not: $(cat "$work/log")"
  fi
  [ -n "$missing" ] || [ ! -s "$work/log" ] || fail "$what: ran apt-get with nothing missing"
  [ -n "$missing" ] || [ ! -s "$work/out" ] || fail "$what: not quiet with nothing missing: $(cat "$work/out")"
done
