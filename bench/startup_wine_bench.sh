#!/usr/bin/env bash
# Start-up time to the first shown window of hueloom.exe under wine, against
# a minimal Qt Widgets program built the same way (minimal_window.exe), in
# one run under Xvfb. Figures from wine, not from Windows. The program starts
# as on a next run: its settings file is remembered, so no dialog opens.
#   bench/startup_wine_bench.sh [LINUX_BUILD_DIR] [WINDOWS_BUILD_DIR] [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
linux="$(cd "${1:-$root/build}" && pwd)"
windows="$(cd "${2:-$root/build-windows}" && pwd)"
runs="${3:-15}"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$linux" "$windows" "$runs"
fi

run="$windows/wine-run.sh"
prefix="$("$run" --prefix)"
"$run" --start
trap '"$run" --stop; rm -rf "$home"' EXIT
home="$(mktemp -d)"
printf 'name=Bob\r\n' >"$home/settings.cfg"
appdata="$(find "$prefix/drive_c/users" -mindepth 3 -maxdepth 3 -path '*/AppData/Roaming' | grep -v /Public/ | head -n 1)"
mkdir -p "$appdata/Hueloom"
printf '[File]\r\nFilename=Z:%s\r\n' "$home/settings.cfg" >"$appdata/Hueloom/Hueloom.INI"

timer="$linux/bench/first_window_timer"
. "$root/bench/median.sh"

: >"$home/hueloom.txt"
: >"$home/minimal.txt"
for _ in $(seq "$runs"); do
  "$timer" "$run" "$windows/hueloom.exe" >>"$home/hueloom.txt"
  "$timer" "$run" "$windows/minimal_window.exe" >>"$home/minimal.txt"
done
h_ms=$(cut -d' ' -f1 "$home/hueloom.txt" | median)
m_ms=$(cut -d' ' -f1 "$home/minimal.txt" | median)
printf 'runs each: %s (medians, under wine)\n' "$runs"
printf 'first window (ms):  hueloom.exe %s  minimal_window.exe %s  hueloom/minimal %s\n' \
  "$h_ms" "$m_ms" "$(awk "BEGIN { printf \"%.2f\", $h_ms / $m_ms }")"
