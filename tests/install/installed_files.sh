#!/usr/bin/env bash
# `cmake --install` into a staging folder under a prefix that is not on PATH: every desktop file
# lands where the desktop looks for it, passes its validator, and names what was installed (the
# menu entry the installed program, the file type and the menu entry icons that exist).
set -euo pipefail
build=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
prefix=/opt/ferravix-check
# By its component, so that the build's install_manifest.txt (the list README's uninstall reads)
# keeps naming the user's own install.
DESTDIR=$stage cmake --install "$build" --prefix "$prefix" --component Unspecified >"$stage.log" 2>&1 || { cat "$stage.log" >&2; rm -f "$stage.log"; fail "install"; }
rm -f "$stage.log"
root=$stage$prefix
id=org.brennivaldatronics.Ferravix

module=$(strings -a "$build/src/app/ferravix" | grep -E '^[^ ]*/desktop\.so$' | head -n 1)
[ -n "$module" ] || fail "the program names no desktop module"
for file in bin/ferravix "bin/$module" share/applications/$id.desktop share/mime/packages/$id.xml share/metainfo/$id.metainfo.xml \
            share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/scalable/mimetypes/application-x-ferravix-project.svg \
            share/man/man1/ferravix.1.gz share/doc/ferravix/copyright share/doc/ferravix/changelog.gz; do
  [ -s "$root/$file" ] || fail "not installed: $file"
done
[ -x "$root/bin/ferravix" ] || fail "bin/ferravix is not executable"
# The program starts its window from the installed module, found from the program's own folder.
QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$stage/config XDG_RUNTIME_DIR=$stage timeout 60 "$root/bin/ferravix" --quit-after-show \
  </dev/null >/dev/null 2>"$stage/start.err" || fail "the installed program does not start its window: $(cat "$stage/start.err")"

desktop=$root/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate: $desktop"
grep -qx "Exec=$prefix/bin/ferravix %f" "$desktop" || fail "menu entry does not start the installed program: $(grep ^Exec= "$desktop")"
grep -qx "TryExec=$prefix/bin/ferravix" "$desktop" || fail "menu entry does not try the installed program"
grep -qx "Icon=$id" "$desktop" || fail "menu entry icon is not the installed one"

appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" >"$stage/appstream.out" 2>&1 ||
  { cat "$stage/appstream.out" >&2; fail "appstreamcli validate"; }

mime=$root/share/mime/packages/$id.xml
xmllint --noout "$mime" || fail "MIME type file is not well-formed XML"
icon=$(xmllint --xpath 'string(//*[local-name()="icon"]/@name)' "$mime")
[ -s "$root/share/icons/hicolor/scalable/mimetypes/$icon.svg" ] || fail "the file type's icon '$icon' is not installed"
grep -q "MimeType=$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$mime");" "$desktop" ||
  fail "the menu entry does not open the installed file type"

# The manual page renders without warnings.
warnings=$(gzip -dc "$root/share/man/man1/ferravix.1.gz" | LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "man page warnings: $warnings"
