#!/usr/bin/env bash
# Builds the Debian package with CPack, checks its fields and contents and
# lintian's verdict, unpacks it (without installing it) and runs the unpacked
# hueloom-cli.
#   deb_package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$work/hueloom_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "FAIL: no $deb"; ls "$work"; exit 1; }

# dpkg-shlibdeps found the libraries both programs link.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | grep -qxF "$library" || fail "Depends lacks $library: $depends"
done

[ "$(dpkg-deb --field "$deb" Recommends)" = qt6-translations-l10n ] || fail "Recommends lacks Qt's translations"

# Exactly these files, all under /usr.
expected=$(cat <<'LIST'
./usr/bin/hueloom
./usr/bin/hueloom-cli
./usr/share/applications/io.github.hueloom.Hueloom.desktop
./usr/share/bash-completion/completions/hueloom-cli
./usr/share/doc/hueloom/changelog.gz
./usr/share/doc/hueloom/copyright
./usr/share/hueloom/help1.hlp
./usr/share/hueloom/help1_de.hlp
./usr/share/hueloom/help1_es.hlp
./usr/share/hueloom/help1_fr.hlp
./usr/share/hueloom/help1_pl.hlp
./usr/share/hueloom/help1_pt_BR.hlp
./usr/share/hueloom/help1_ru.hlp
./usr/share/icons/hicolor/128x128/apps/hueloom.png
./usr/share/icons/hicolor/16x16/apps/hueloom.png
./usr/share/icons/hicolor/24x24/apps/hueloom.png
./usr/share/icons/hicolor/256x256/apps/hueloom.png
./usr/share/icons/hicolor/32x32/apps/hueloom.png
./usr/share/icons/hicolor/48x48/apps/hueloom.png
./usr/share/icons/hicolor/64x64/apps/hueloom.png
./usr/share/icons/hicolor/scalable/apps/hueloom.svg
./usr/share/man/man1/hueloom-cli.1.gz
./usr/share/man/man1/hueloom.1.gz
./usr/share/metainfo/io.github.hueloom.Hueloom.metainfo.xml
LIST
)
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sort)
[ "$files" = "$expected" ] || { fail "package contents differ (< expected, > packed):"; diff <(echo "$expected") <(echo "$files") || true; }
if dpkg-deb -c "$deb" | awk '{ print $2 }' | grep -vx 'root/root'; then fail "files not owned by root"; fi

# lintian: no error, no warning. It warns when it runs as root, which CI
# does; that note is about lintian itself, not the package.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || fail "lintian:"
grep -v 'running with root privileges is not recommended' "$work/lintian.log" || true

# The unpacked programs answer, and the unpacked hueloom-cli writes a name
# line into a game settings file, every other byte kept.
root=$work/root
dpkg-deb -x "$deb" "$root"
grep -qx "Exec=/usr/bin/hueloom %f" "$root/usr/share/applications/io.github.hueloom.Hueloom.desktop" \
  || fail "the packed desktop entry does not start /usr/bin/hueloom with the file"
newest=$(gzip -dc "$root/usr/share/doc/hueloom/changelog.gz" | sed -n '1s/^hueloom (\([^)]*\)).*/\1/p')
[ "$newest" = "$version" ] || fail "newest changelog entry is '$newest', the project is $version"
got=$("$root/usr/bin/hueloom-cli" --version) || fail "hueloom-cli --version failed"
[ "$got" = "hueloom-cli $version" ] || fail "hueloom-cli --version printed '$got'"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/hueloom" --version) || fail "hueloom --version failed"
[ "$got" = "hueloom $version" ] || fail "hueloom --version printed '$got'"
printf 'volume=7\r\nname=Old\r\nlast=1' >"$work/game.cfg"
got=$("$root/usr/bin/hueloom-cli" set "$work/game.cfg" '{red}B{yellow}ob') || fail "hueloom-cli set failed"
[ "$got" = '{red}B{yellow}ob' ] || fail "hueloom-cli set printed '$got'"
printf 'volume=7\r\nname=\003B\001ob\r\nlast=1' | cmp - "$work/game.cfg" || fail "the written file differs"
exit "$failed"
