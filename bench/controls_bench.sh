#!/usr/bin/env bash
# Start-up time and peak memory of text_window's label and box in a main
# window, alone and with each kind of the form's controls added
# (bench/controls_window.cpp), against text_window itself and the whole form
# (form_window), in alternating runs under Xvfb. Memory added: the main
# window and the form over text_window, each kind over the main window.
#   bench/controls_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-15}"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
export HOME="$home" XDG_RUNTIME_DIR="$home/runtime"

timer="$build/bench/first_window_timer"
kinds=(m l s e p b i f)
names=(menus list status_bar rich_boxes plain_box buttons line_box font)
. "$root/bench/median.sh"
for _ in $(seq "$runs"); do
  "$timer" "$build/bench/text_window" >>"$home/text.txt"
  "$timer" "$build/bench/controls_window" "" >>"$home/main.txt"
  for kind in "${kinds[@]}"; do
    "$timer" "$build/bench/controls_window" "$kind" >>"$home/$kind.txt"
  done
  "$timer" "$build/bench/form_window" >>"$home/form.txt"
done

column() { cut -d' ' -f"$1" "$home/$2.txt" | median; }
t_ms=$(column 1 text); t_kb=$(column 2 text)
printf 'runs each: %s (medians)\n' "$runs"
printf '%-12s %8s %10s %10s\n' window ms 'peak KiB' 'KiB added'
printf '%-12s %8s %10s %10s\n' text "$t_ms" "$t_kb" 0
m_ms=$(column 1 main); m_kb=$(column 2 main)
printf '%-12s %8s %10s %10s\n' main_window "$m_ms" "$m_kb" $((m_kb - t_kb))
for i in "${!kinds[@]}"; do
  ms=$(column 1 "${kinds[$i]}"); kb=$(column 2 "${kinds[$i]}")
  printf '%-12s %8s %10s %10s\n' "+${names[$i]}" "$ms" "$kb" $((kb - m_kb))
done
f_ms=$(column 1 form); f_kb=$(column 2 form)
printf '%-12s %8s %10s %10s\n' form "$f_ms" "$f_kb" $((f_kb - t_kb))
