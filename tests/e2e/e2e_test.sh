#!/usr/bin/env bash
# Drives the real program in a real X server, as a user would: first run
# without Hueloom.INI, a next run that colours and saves a name, a save that
# fails, a name taken from the file, recoloured and saved again, and a file
# named on the command line, saved with Ctrl+S, a name kept and recalled
# from the Names menu, and a Save As that asks before it replaces another
# file.
# Exit 77 (skipped) only when no X server can start. With LANGUAGE (de) the
# window runs in that language, as the system's, and the test looks for its
# captions and presses its keys.
#   e2e_test.sh PROGRAM OUTPUT_DIR [LANGUAGE]
set -euo pipefail
program="$(realpath "$1")"
out="$(realpath "$2")"
language="${3:-en}"

case "$language" in
  en)
    program_lang=C.UTF-8
    choose_caption="Choose the game's settings file" editor_caption="Hueloom Name Editor - "
    editor_name="$editor_caption"
    open_caption="Open" save_as_caption="Save As"
    key_file=f key_open=o key_save=s key_save_as=a key_exit=x key_no=n key_yes=y key_names=n ;;
  de)
    program_lang=de_DE.UTF-8
    # xdotool matches the names as X encodes them, an umlaut or a dash in
    # several bytes; the caption read back is the window's own.
    choose_caption="Die Einstellungsdatei des Spiels w[^ ]*hlen" editor_caption="Hueloom-Namenseditor – "
    editor_name="Hueloom-Namenseditor [^ ]* "
    open_caption="[^ ]*ffnen" save_as_caption="Speichern unter"
    key_file=d key_open=f key_save=s key_save_as=u key_exit=b key_no=n key_yes=j key_names=n ;;
  *) echo "no captions for $language"; exit 1 ;;
esac
unset LC_ALL LC_MESSAGES LANGUAGE

name=e2e
[ "$language" = en ] || name="e2e-$language"
source "$(dirname "$0")/../x_desktop.sh"

export HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$work/game"
chmod 700 "$XDG_RUNTIME_DIR"
settings="$work/game/settings.cfg"
ini="$XDG_CONFIG_HOME/Hueloom.INI"

start_program() {
  # The start-up folder is where Help Contents looks for the guide.
  (cd "$(dirname "$program")" && LANG="$program_lang" exec "$program" "$@") >"$work/app.log" 2>&1 &
  app_pid=$!
}

# Visible windows with the title, but for one.
visible_besides() {
  xdotool search --onlyvisible --name "$1" | grep -vx "$2"
}

printf 'seta r_mode "4"\r\nname=Old\r\nseta fov "90"\r\n' >"$settings"

echo "== first run: no Hueloom.INI, the open dialog asks for the settings file"
start_program
main="$(window_named '^Hueloom  ')" || fail "no main window"
window_named "^$choose_caption\$" >/dev/null || fail "no open dialog at the first run"
xdotool type --delay 10 "$settings"
xdotool key Return
sleep 0.5
title_becomes "$main" "${editor_caption}settings.cfg" || fail "caption is '$(xdotool getwindowname "$main")'"
grep -qxF "Filename=$settings" "$ini" || fail "Hueloom.INI does not name the file: $(cat "$ini")"
back_to "$main"
exit_program

echo "== next run: the remembered file loads; a coloured name is saved"
start_program
main="$(window_named '^Hueloom  ')" || fail "no main window"
sleep 0.5
xdotool search --onlyvisible --name "^$open_caption\$" >/dev/null 2>&1 && fail "the open dialog came although a file is remembered"
# The window carries the icons rendered from the scalable one (Qt hands X
# those up to 128 pixels), not the form's 32-pixel picture alone.
icons="$(xprop -id "$main" _NET_WM_ICON)"
grep -q 'Icon (128 x 128)' <<<"$icons" || fail "the window has no 128-pixel icon"
back_to "$main"
xdotool type --delay 20 "Bob"
xdotool key Home shift+Right
xdotool key ctrl+3                 # Red, by the shortcut its hint names
import -window root "$out/$name-window.png"
file_menu "$key_save"
expected="$work/expected.cfg"
printf 'seta r_mode "4"\r\nname=\003B\001ob\r\nseta fov "90"\r\n' >"$expected"
cmp "$settings" "$expected" || fail "saved bytes: $(od -c "$settings")"

echo "== a file that cannot be written: error box, and the window goes on"
rm -rf "$work/game"
file_menu "$key_save"
box="$(window_named '^Hueloom$')" || fail "no error box"
xdotool key Return
sleep 0.5
xdotool search --onlyvisible --name '^Hueloom$' >/dev/null 2>&1 && fail "the error box stayed open"
[ -d "$work/game" ] && fail "the failed save made the missing folder"
other="$work/other.cfg"
file_menu "$key_save_as"
window_named "^$save_as_caption\$" >/dev/null || fail "no save dialog"
xdotool type --delay 10 "$other"
xdotool key Return
sleep 0.5
cmp "$other" "$expected" || fail "Save As after the failure wrote: $(od -c "$other" 2>&1)"

echo "== the file's own name: Edit Current Name, the last letter white, Save"
current="$work/current.cfg"
printf 'x=1\r\nname=\003Bo\001b\r\n' >"$current"
file_menu "$key_open"
window_named "^$open_caption\$" >/dev/null || fail "no open dialog"
xdotool type --delay 10 "$current"
xdotool key Return
title_becomes "$main" "${editor_caption}current.cfg" || fail "caption is '$(xdotool getwindowname "$main")'"
# The caption changes before the closing dialog has handed back the focus.
back_to "$main"
# Waits long enough for a loaded machine: keys sent before the name is in
# the box would colour another letter.
xdotool key ctrl+e
sleep 1
xdotool key End shift+Left ctrl+5
sleep 1
import -window root "$out/$name-current-name.png"
file_menu "$key_save"
printf 'x=1\r\nname=\003Bo\004b\r\n' >"$expected"
cmp "$current" "$expected" || fail "saved bytes: $(od -c "$current")"
exit_program

echo "== hueloom FILE: opened as Open opens it; Ctrl+S saves it"
named="$work/named.cfg"
printf 'a=1\r\nname=Old\r\n' >"$named"
start_program "$named"
main="$(window_named "^${editor_name}named.cfg\$")" || fail "the file on the command line was not opened"
grep -qxF "Filename=$named" "$ini" || fail "Hueloom.INI does not name the file: $(cat "$ini")"
back_to "$main"
xdotool type --delay 20 "Al"
xdotool key ctrl+s
sleep 0.5
printf 'a=1\r\nname=Al\r\n' >"$expected"
cmp "$named" "$expected" || fail "Ctrl+S wrote: $(od -c "$named")"

echo "== a kept name: Ctrl+D keeps it, a new name, the Names menu recalls the first, Ctrl+S saves it"
xdotool key ctrl+n
xdotool type --delay 20 "Kit"
xdotool key Home shift+Right ctrl+3
sleep 0.5
xdotool key ctrl+d
sleep 0.5
grep -qxF "$(printf '1\t{red}K{yellow}it')" "$XDG_CONFIG_HOME/Hueloom Names.txt" ||
  fail "Ctrl+D kept: $(cat "$XDG_CONFIG_HOME/Hueloom Names.txt" 2>&1)"
xdotool key ctrl+n
xdotool type --delay 20 "Zed"
xdotool key "alt+$key_names"
sleep 0.5
xdotool key 1
sleep 0.5
xdotool key ctrl+s
sleep 0.5
printf 'a=1\r\nname=\003K\001it\r\n' >"$expected"
cmp "$named" "$expected" || fail "the recalled name saved as: $(od -c "$named")"

echo "== Save As onto another file asks first: No keeps it, Yes replaces it"
victim="$work/victim.cfg"
printf 'keep me\r\n' >"$victim"
for answer in "$key_no" "$key_yes"; do
  xdotool key ctrl+shift+s
  dialog="$(window_named "^$save_as_caption\$")" || fail "no save dialog"
  xdotool type --delay 10 "$victim"
  xdotool key Return
  question="$(wait_for_window visible_besides "^$save_as_caption\$" "$dialog")" || fail "no question before replacing $victim"
  xdotool key --window "$question" "$answer"
  sleep 0.5
  if [ "$answer" = "$key_no" ]; then
    # No goes back to the dialog, which is then cancelled.
    window_named "^$save_as_caption\$" >/dev/null || fail "No did not go back to the save dialog"
    xdotool key Escape
    sleep 0.5
    cmp -s "$victim" <(printf 'keep me\r\n') || fail "No replaced the file: $(od -c "$victim")"
  fi
done
cmp "$victim" "$expected" || fail "Yes wrote: $(od -c "$victim")"
exit_program

echo "screens: $out/$name-window.png $out/$name-current-name.png"
echo "PASSED"
