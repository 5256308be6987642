# Sourced by the end-to-end tests: a real X server with a window manager, as
# on a desktop, and what a user does there, through xdotool. The test sets
# `out` (the folder for screenshots) and `name` (their prefix) first, and
# `app_pid` when it starts the program. Exit 77 (skipped) only when no X
# server can start.

for tool in Xvfb openbox xprop xdotool import; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done

work="$(mktemp -d)"
xvfb_pid=""
wm_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
if [ ! -s "$work/display" ]; then
  echo "SKIPPED: no X server could start:"; cat "$work/xvfb.log"; exit 77
fi
export DISPLAY=":$(cat "$work/display")"
# The window manager gives the focus back when a dialog closes.
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.05; done
# It announces itself before it is done starting; a window mapped meanwhile is lost.
sleep 1

fail() {
  echo "FAIL: $*"
  import -window root "$out/$name-failure.png" 2>/dev/null && echo "screen: $out/$name-failure.png"
  [ -f "$work/app.log" ] && cat "$work/app.log"
  exit 1
}

# Runs a command until it prints a window id, for 30 s at most; prints the
# first one.
wait_for_window() {
  local id
  for _ in $(seq 600); do
    id="$("$@" 2>/dev/null | head -n 1)" || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# Waits for a visible window whose whole title matches; prints its id.
window_named() {
  wait_for_window xdotool search --onlyvisible --name "$1"
}

title_becomes() {
  for _ in $(seq 200); do
    [ "$(xdotool getwindowname "$1")" = "$2" ] && return 0
    sleep 0.05
  done
  return 1
}

# Brings the main window back to the front; its focus is in the entry box,
# the first control in the tab order, as when it first showed.
back_to() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  sleep 0.3
}

# Picks a File menu item by its access keys, as a keyboard user would.
# The File menu's keys are the English ones unless the test names others.
file_menu() {
  xdotool key "alt+${key_file:-f}"
  sleep 0.5
  xdotool key "$1"
  sleep 0.5
}

exit_program() {
  file_menu "${key_exit:-x}"
  for _ in $(seq 300); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$app_pid" 2>/dev/null && fail "File > Exit did not end the program"
  local code=0
  wait "$app_pid" || code=$?
  app_pid=""
  [ "$code" -eq 0 ] || fail "the program ended with exit code $code"
}
