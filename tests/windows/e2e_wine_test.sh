#!/usr/bin/env bash
# Drives the real hueloom.exe under wine in a real X server, as a user would:
# a first run whose native open dialog asks for the settings file, then a
# run that colours a letter of a typed name and saves, and every byte of the
# file checked, then a file named on the command line, saved with Ctrl+S, a
# name kept and recalled from the Names menu, and a Save As onto another
# file that asks first. Leaves a screenshot as e2e-wine-window.png. Exit 77
# (skipped) only when no X server can start.
#   e2e_wine_test.sh WINE_RUN PROGRAM OUTPUT_DIR
set -euo pipefail
run="$1"
program="$(realpath "$2")"
out="$(realpath "$3")"

name=e2e-wine
source "$(dirname "$0")/../x_desktop.sh"

# wine's desktop process belongs to the X display it started on; one left
# from an earlier test's X server would take no new windows.
"$run" --stop
"$run" --start >/dev/null 2>&1

# Hueloom.INI lives in the wine prefix's %APPDATA%\Hueloom.
prefix="$("$run" --prefix)"
appdata="$(find "$prefix/drive_c/users" -mindepth 3 -maxdepth 3 -path '*/AppData/Roaming' | grep -v /Public/ | head -n 1)"
[ -n "$appdata" ] || { echo "FAIL: no AppData folder in $prefix"; exit 1; }
ini="$appdata/Hueloom/Hueloom.INI"
rm -f "$ini"
mkdir -p "$work/game"
settings="$work/game/settings.cfg"
# The settings file as Windows programs name it: on drive Z:, with backslashes.
settings_for_windows="Z:${settings//\//\\}"

start_program() {
  # The start-up folder is where Help Contents looks for the guide.
  (cd "$(dirname "$program")" && exec "$run" "$program" "$@") >"$work/app.log" 2>&1 &
  app_pid=$!
}

# The program's visible windows other than the ones given.
other_windows() {
  local shown="$(xdotool search --onlyvisible --classname 'hueloom.exe')" id
  for id in "$@"; do shown="$(grep -vx "$id" <<<"$shown" || true)"; done
  [ -n "$shown" ] && echo "$shown"
}

# Waits for another window of the program than `main` (wine's file dialog
# has no title); prints its id.
dialog_of() {
  wait_for_window other_windows "$1"
}

printf 'seta r_mode "4"\r\nname=Old\r\nseta fov "90"\r\n' >"$settings"

echo "== first run: no Hueloom.INI, the native open dialog asks for the settings file"
start_program
main="$(window_named '^Hueloom  ')" || fail "no main window"
dialog="$(dialog_of "$main")" || fail "no open dialog at the first run"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
sleep 1
xdotool type --delay 20 "$settings_for_windows"
xdotool key Return
title_becomes "$main" "Hueloom Name Editor - settings.cfg" || fail "caption is '$(xdotool getwindowname "$main")'"
grep -qixF "Filename=Z:$settings" <(tr -d '\r' <"$ini") || fail "Hueloom.INI does not name the file: $(cat "$ini")"
back_to "$main"
exit_program

echo "== next run: the remembered file loads; a coloured name is saved"
start_program
main="$(window_named '^Hueloom  ')" || fail "no main window"
sleep 1
[ -z "$(other_windows "$main" 2>/dev/null)" ] ||
  fail "a dialog came although a file is remembered"
back_to "$main"                    # the entry box has the focus
xdotool type --delay 30 "Bob"
xdotool key Home shift+Right
xdotool key ctrl+3                 # Red, by its shortcut
import -window root "$out/e2e-wine-window.png"
file_menu s
expected="$work/expected.cfg"
printf 'seta r_mode "4"\r\nname=\003B\001ob\r\nseta fov "90"\r\n' >"$expected"
cmp "$settings" "$expected" || fail "saved bytes: $(od -c "$settings")"
exit_program

echo "== hueloom.exe FILE: opened as Open opens it; Ctrl+S saves it"
named="$work/game/named.cfg"
printf 'a=1\r\nname=Old\r\n' >"$named"
start_program "Z:${named//\//\\}"
main="$(window_named '^Hueloom Name Editor - named.cfg$')" || fail "the file on the command line was not opened"
back_to "$main"
xdotool type --delay 30 "Al"
xdotool key ctrl+s
sleep 1
printf 'a=1\r\nname=Al\r\n' >"$expected"
cmp "$named" "$expected" || fail "Ctrl+S wrote: $(od -c "$named")"

echo "== a kept name: Ctrl+D keeps it, a new name, the Names menu recalls the first, Ctrl+S saves it"
xdotool key ctrl+n
xdotool type --delay 30 "Kit"
xdotool key Home shift+Right ctrl+3
sleep 1
xdotool key ctrl+d
sleep 1
grep -qxF "$(printf '1\t{red}K{yellow}it')" <(tr -d '\r' <"$appdata/Hueloom/Hueloom Names.txt") ||
  fail "Ctrl+D kept: $(cat "$appdata/Hueloom/Hueloom Names.txt" 2>&1)"
xdotool key ctrl+n
xdotool type --delay 30 "Zed"
xdotool key alt+n
sleep 1
xdotool key 1
sleep 1
xdotool key ctrl+s
sleep 1
printf 'a=1\r\nname=\003K\001it\r\n' >"$expected"
cmp "$named" "$expected" || fail "the recalled name saved as: $(od -c "$named")"

echo "== Save As onto another file asks first; Yes replaces it"
victim="$work/game/victim.cfg"
printf 'keep me\r\n' >"$victim"
xdotool key ctrl+shift+s
dialog="$(dialog_of "$main")" || fail "no save dialog"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
sleep 1
# The dialog proposes the opened file's name, with the caret before it.
xdotool key End shift+Home
xdotool type --delay 20 "Z:${victim//\//\\}"
xdotool key Return
question="$(wait_for_window other_windows "$main" "$dialog")" || fail "no question before replacing the file"
cmp -s "$victim" <(printf 'keep me\r\n') || fail "the file was replaced before the answer"
xdotool windowactivate --sync "$question" 2>/dev/null || true
xdotool key y
sleep 1
cmp "$victim" "$expected" || fail "Yes wrote: $(od -c "$victim")"
exit_program
echo "saved every byte right under wine"
