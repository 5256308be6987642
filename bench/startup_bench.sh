#!/usr/bin/env bash
# Start-up time to the first shown window and peak memory of hueloom, against
# a minimal Qt Widgets program that shows one empty window, in one run under
# Xvfb. A window that shows some text (text_window) is measured too: fonts
# are the larger part of what an empty window does not load. So is the main
# window's form alone (form_window): its controls without the program.
# The program starts as on a next run: its settings file is remembered, so
# no dialog opens. With a baseline build, that build's hueloom runs too, in
# turn with this one, and the two are compared.
#   bench/startup_bench.sh [BUILD_DIR] [RUNS] [BASELINE_BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-20}"
baseline="${3:+$(cd "$3" && pwd)}"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs" ${baseline:+"$baseline"}
fi

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/config" "$home/runtime"
chmod 700 "$home/runtime"
printf 'name=Bob\r\n' >"$home/settings.cfg"
printf '[File]\nFilename=%s\n' "$home/settings.cfg" >"$home/config/Hueloom.INI"
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime"

timer="$build/bench/first_window_timer"
. "$root/bench/median.sh"

: >"$home/hueloom.txt"
: >"$home/minimal.txt"
: >"$home/text.txt"
: >"$home/form.txt"
: >"$home/baseline.txt"
# One timed start in FOLDER, appended to OUTPUT. On a busy machine the
# timer's own connection to the X server is now and then refused: that start
# is made again, as it measured nothing.
timed() {
  local output="$1" folder="$2" tries
  shift 2
  for tries in 1 2 3; do
    (cd "$folder" && "$timer" "$@") >>"$output" && return
  done
  return 1
}

for _ in $(seq "$runs"); do
  timed "$home/hueloom.txt" "$build/app" ./hueloom
  [ -z "$baseline" ] || timed "$home/baseline.txt" "$baseline/app" ./hueloom
  timed "$home/minimal.txt" . "$build/bench/minimal_window"
  timed "$home/text.txt" . "$build/bench/text_window"
  timed "$home/form.txt" . "$build/bench/form_window"
done

column() { cut -d' ' -f"$1" "$home/$2.txt" | median; }
ratio() { awk "BEGIN { printf \"%.2f\", $1 / $2 }"; }
h_ms=$(column 1 hueloom); m_ms=$(column 1 minimal); t_ms=$(column 1 text); f_ms=$(column 1 form)
h_kb=$(column 2 hueloom); m_kb=$(column 2 minimal); t_kb=$(column 2 text); f_kb=$(column 2 form)
printf 'runs each: %s (medians)\n' "$runs"
printf 'first window (ms):  hueloom %s  minimal %s  text %s  form %s  hueloom/minimal %s  hueloom/text %s  form/text %s  hueloom/form %s\n' \
  "$h_ms" "$m_ms" "$t_ms" "$f_ms" "$(ratio "$h_ms" "$m_ms")" "$(ratio "$h_ms" "$t_ms")" "$(ratio "$f_ms" "$t_ms")" "$(ratio "$h_ms" "$f_ms")"
printf 'peak memory (KiB):  hueloom %s  minimal %s  text %s  form %s  hueloom/minimal %s  hueloom/text %s  form/text %s  hueloom/form %s\n' \
  "$h_kb" "$m_kb" "$t_kb" "$f_kb" "$(ratio "$h_kb" "$m_kb")" "$(ratio "$h_kb" "$t_kb")" "$(ratio "$f_kb" "$t_kb")" "$(ratio "$h_kb" "$f_kb")"
if [ -n "$baseline" ]; then
  b_ms=$(column 1 baseline); b_kb=$(column 2 baseline)
  printf 'against %s:  first window (ms) %s / %s = %s  peak memory (KiB) %s / %s = %s\n' \
    "$baseline" "$h_ms" "$b_ms" "$(ratio "$h_ms" "$b_ms")" "$h_kb" "$b_kb" "$(ratio "$h_kb" "$b_kb")"
fi
