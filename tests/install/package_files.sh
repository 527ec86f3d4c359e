#!/usr/bin/env bash
# The Debian package of `make deb` holds exactly the tree the install rules make under /usr, file
# for file (the program and its window module stripped), is named and versioned as the built program reports itself,
# for this machine's architecture, and depends on the package of every library the program
# names, those it opens at run time included.
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack"; }
version=$("$build/src/app/ferravix" --version | sed -n 's/^ferravix //p')
arch=$(dpkg --print-architecture)
deb=$work/package/ferravix_${version}_${arch}.deb
[ -f "$deb" ] || fail "no package named $(basename "$deb"): $(ls "$work/package")"

# field | expected
fields=("Package|ferravix" "Version|$version" "Architecture|$arch")
for row in "${fields[@]}"; do
  IFS='|' read -r field expected <<<"$row"
  actual=$(dpkg-deb --field "$deb" "$field")
  [ "$actual" = "$expected" ] || fail "$field is '$actual', expected '$expected'"
done

DESTDIR=$work/tree cmake --install "$build" --prefix /usr --component Unspecified >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "install"; }
dpkg-deb --extract "$deb" "$work/unpacked"
listing() { (cd "$1" && find . -mindepth 1 -printf '%y %m %p\n' | sort); }
diff <(listing "$work/tree") <(listing "$work/unpacked") >"$work/diff" ||
  fail "the package's files differ from the install tree's (< tree, > package): $(cat "$work/diff")"
while IFS= read -r -d '' file; do
  [[ $file == ./usr/bin/ferravix || $file == */ferravix/modules/desktop.so ]] || cmp -s "$work/tree/$file" "$work/unpacked/$file" || fail "$file differs from the installed one"
done < <(cd "$work/tree" && find . -type f -print0)
[ "$("$work/unpacked/usr/bin/ferravix" --version)" = "ferravix $version" ] || fail "the packaged program does not run"

# Every library the program and its module name, linked or opened at run time, comes with a package it depends on.
depends=" $(dpkg-deb --field "$deb" Depends | sed -E 's/ \([^)]*\)//g; s/,/ /g') "
multiarch=$(dpkg-architecture --query DEB_HOST_MULTIARCH)
program=$build/src/app/ferravix
module=$(dirname "$program")/$(strings -a "$program" | grep -E '^[^ ]*/desktop\.so$' | head -n 1)
libraries=$(strings -a "$program" "$module" | grep -oE '(lib|ld-)[A-Za-z0-9_+.-]*\.so(\.[0-9]+)+$' | sort -u)
[ -n "$libraries" ] || fail "no library names found in the program"
for library in $libraries; do
  # dpkg-query fails for the one of the two folders that lacks the library.
  owner=$(dpkg-query --search "/lib/$multiarch/$library" "/usr/lib/$multiarch/$library" 2>/dev/null | sed -E 's/[:,].*//') ||
    [ -n "$owner" ] || fail "no installed package holds $library"
  [[ $depends == *" $owner "* ]] || fail "$library is in $owner, which the package does not depend on: $depends"
done
