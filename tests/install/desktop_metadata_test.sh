#!/usr/bin/env bash
# Installs into a temporary folder and checks what desktops and software
# centres read there: the desktop entry, the AppStream metainfo and the
# icons, each with the validator of its own ecosystem.
#   desktop_metadata_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
share=$dest/usr/share
id=io.github.hueloom.Hueloom
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Both validators print warnings and hints but exit 0 for them: any output
# is a failure.
out=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" 2>&1) || fail "appstreamcli validate failed"
if grep -E '^ *[EWI]:' <<<"$out"; then fail "appstreamcli validate found the issues above"; fi
out=$(appstreamcli validate-tree --no-net "$dest/usr" 2>&1) || fail "appstreamcli validate-tree failed"
if grep -E '^ *[EWI]:' <<<"$out"; then fail "appstreamcli validate-tree found the issues above"; fi

grep -qx "Exec=/usr/bin/hueloom %f" "$share/applications/$id.desktop" || fail "desktop entry does not start /usr/bin/hueloom with the file"
newest=$(grep -m1 -o '<release version="[^"]*"' "$share/metainfo/$id.metainfo.xml" | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release in the metainfo is $newest, the project is $version"

# Each rendered icon has the size of its folder.
[ -s "$share/icons/hicolor/scalable/apps/hueloom.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256; do
  png=$share/icons/hicolor/${size}x${size}/apps/hueloom.png
  file -b "$png" | grep -q "PNG image data, $size x $size," || fail "$png: $(file -b "$png" 2>&1)"
done

exit "$failed"
