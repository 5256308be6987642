#!/usr/bin/env bash
# Builds the Qt that Hueloom for Windows links against, from Debian's own
# qt6-base source, cross-compiled with mingw-w64: shared Core, Gui, Widgets
# and Test with the windows and offscreen platform plugins, nothing else.
# Installs into ~/.cache/hueloom/qt-<version>-<hash of the options>/ (or under
# $HUELOOM_CACHE_DIR) and does nothing when that folder is already complete.
# Prints the install folder as its last line.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${HUELOOM_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/hueloom}"
toolchain="$root/cmake/mingw-w64-x86_64.cmake"

"$root/scripts/setup-windows.sh"

# The host tools (moc, rcc, uic) are Debian's and must be the same Qt version.
deb_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
qt_version="${deb_version%%+*}"

options=(
  -G Ninja
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF
  -DQT_BUILD_TESTS=OFF
  -DQT_BUILD_BENCHMARKS=OFF
  # Debian's repacked source has no wintab.h.
  -DFEATURE_tabletevent=OFF
  # Modules Hueloom never uses.
  -DFEATURE_network=OFF
  -DFEATURE_sql=OFF
  -DFEATURE_dbus=OFF
  -DFEATURE_opengl=OFF
  -DINPUT_opengl=no
  -DFEATURE_vulkan=OFF
  -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF
  # Plugins it never loads: image formats other than the built-in PNG, BMP
  # and XPM, and the Direct2D platform.
  -DFEATURE_imageformatplugin=OFF
  -DFEATURE_gif=OFF
  -DFEATURE_ico=OFF
  -DFEATURE_jpeg=OFF
  -DFEATURE_direct2d=OFF
  # Widgets, dialogs and classes the window does not have.
  -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF
  -DFEATURE_dial=OFF
  -DFEATURE_lcdnumber=OFF
  -DFEATURE_mdiarea=OFF
  -DFEATURE_splashscreen=OFF
  -DFEATURE_wizard=OFF
  -DFEATURE_commandlinkbutton=OFF
  -DFEATURE_keysequenceedit=OFF
  -DFEATURE_fontcombobox=OFF
  -DFEATURE_fontdialog=OFF
  -DFEATURE_colordialog=OFF
  -DFEATURE_undoview=OFF
  -DFEATURE_undogroup=OFF
  -DFEATURE_movie=OFF
  -DFEATURE_pdf=OFF
  -DFEATURE_textodfwriter=OFF
  -DFEATURE_sharedmemory=OFF
  -DFEATURE_islamiccivilcalendar=OFF
  -DFEATURE_jalalicalendar=OFF
  -DFEATURE_itemmodeltester=OFF
)

# Fixes to Debian's source that this configuration needs.
patches=("$root"/scripts/qt-windows-patches/*.patch)

# The build folder is keyed by what configures it, the installed Qt by that
# and the fixes too, so that a new fix rebuilds only what it touches.
key="$( (printf '%s\n' "$deb_version" "${options[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)"
installed_key="$( (echo "$key"; cat "${patches[@]}") | sha256sum | cut -c1-12)"
prefix="$cache/qt-$qt_version-$installed_key"
# The offscreen platform (the window tests) reads fonts from Qt's lib/fonts
# on Windows, and Qt ships none: it gets the Liberation fonts, the metric
# twins of the fonts the form names.
add_fonts() {
  mkdir -p "$prefix/lib/fonts"
  cp -u /usr/share/fonts/truetype/liberation/*.ttf "$prefix/lib/fonts/"
}
if [ -f "$prefix/.complete" ]; then
  add_fonts
  echo "$prefix"
  exit 0
fi

work="$cache/qt-build-$key"
mkdir -p "$work"

# apt gets a deb-src line through a sources folder of our own; the system's
# apt files stay as they are.
apt_dir="$cache/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial"
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb /deb-src /p' /etc/apt/sources.list >"$apt_dir/sources.list"
fi
apt_options=(
  -o Dir::Etc::sourcelist="$apt_dir/sources.list"
  -o Dir::Etc::sourceparts="$apt_dir/sources.list.d"
  -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::Cache::pkgcache=
  -o Dir::Cache::srcpkgcache=
)

src="$work/qt6-base-$qt_version"
if [ ! -f "$src/.unpacked" ]; then
  rm -rf "$src"
  apt-get "${apt_options[@]}" update -qq
  (cd "$work" && apt-get "${apt_options[@]}" source -qq --only-source "qt6-base=$deb_version")
  unpacked="$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' ! -path "$src" | head -n 1)"
  [ "$unpacked" = "$src" ] || mv "$unpacked" "$src"
  touch "$src/.unpacked"
fi
for patch in "${patches[@]}"; do
  applied="$src/.applied-$(basename "$patch")"
  if [ ! -f "$applied" ]; then
    patch -d "$src" -p1 --forward --quiet <"$patch"
    touch "$applied"
  fi
done

build="$work/build"
cmake -S "$src" -B "$build" "${options[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/configure.log"
cmake --build "$build"
cmake --install "$build" >"$work/install.log"
add_fonts
touch "$prefix/.complete"
echo "$prefix"
