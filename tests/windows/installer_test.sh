#!/usr/bin/env bash
# Installs Hueloom silently under wine, starts the installed programs (with
# only the DLLs and plugins the installer put there), uninstalls it, and
# checks that nothing of it is left: files, Start menu entry, registry key.
#   installer_test.sh WINE_RUN SETUP_EXE
set -euo pipefail
run="$1"
setup="$2"
export WINEPREFIX="$("$run" --prefix)"
export WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
# Nothing from the build: the installed folder must hold all it needs.
unset WINEPATH QT_PLUGIN_PATH
dir="$WINEPREFIX/drive_c/Program Files/Hueloom"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Hueloom"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hueloom'

fail() { echo "FAIL: $*"; exit 1; }


wait_for() {
  for _ in $(seq 600); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

wine "$setup" /S
for file in hueloom.exe hueloom-cli.exe help1.hlp README.txt Uninstall.exe Qt6Core.dll Qt6Gui.dll \
            Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll; do
  [ -f "$dir/$file" ] || fail "the installer left out $file"
done
# Each language's guide, and Qt's own translations for its dialogs.
for language in de es fr pl pt_BR ru; do
  for file in "help1_$language.hlp" "translations/qtbase_$language.qm"; do
    [ -f "$dir/$file" ] || fail "the installer left out $file"
  done
done
[ -f "$menu/Hueloom.lnk" ] || fail "no Start menu entry"
wine reg query "$key" /v UninstallString >/dev/null 2>&1 || fail "no uninstall entry in the registry"

echo "== the installed programs start"
encoded="$(wine "$dir/hueloom-cli.exe" encode '{red}B{yellow}ob' | tr -d '\r')"
[ "$encoded" = "03 42 01 6F 62" ] || fail "installed hueloom-cli.exe printed '$encoded'"
# The window in an X server of its own: at a first start (no Hueloom.INI)
# it shows itself and its open dialog.
find "$WINEPREFIX/drive_c/users" -path '*/AppData/Roaming/Hueloom/Hueloom.INI' -delete
# wine's desktop process belongs to the X display it started on, so wine
# starts anew on this one.
export dir run
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  "$run" --stop
  "$run" --start >/dev/null 2>&1
  wine "$dir/hueloom.exe" >/dev/null 2>&1 &
  app=$!
  shown=""
  for _ in $(seq 300); do
    shown="$(xdotool search --onlyvisible --name "^Hueloom  " 2>/dev/null | head -n 1)" || true
    [ -n "$shown" ] && break
    sleep 0.1
  done
  kill "$app" 2>/dev/null
  wait "$app" 2>/dev/null
  "$run" --stop
  [ -n "$shown" ]' || fail "the installed hueloom.exe showed no window"
"$run" --start >/dev/null 2>&1

echo "== uninstall"
# The uninstaller copies itself elsewhere and returns at once; wait for its work.
wine "$dir/Uninstall.exe" /S
wait_for '[ ! -e "$dir" ]' || fail "left behind: $(find "$dir" 2>/dev/null | head)"
[ ! -e "$menu" ] || fail "the Start menu entry is left"
if wine reg query "$key" >/dev/null 2>&1; then fail "the registry key is left"; fi
echo "installed, started and uninstalled without a trace"
