#!/usr/bin/env bash
# hueloom-cli show on a small game settings file against cat of the same
# file, as whole processes started in turn (show, cat, show, cat, ...), so a
# machine that slows down slows both. Prints the median wall times and the
# median of the ratios pair by pair. Start-up is most of what show does on a
# small file: this is what a script that calls it in a loop pays.
# Then, on a ~100 MB file with the name line near its end, the bytes show
# reads (counted by strace: reads through a mapped file would escape the
# kernel's I/O counters) and its peak memory.
#   bench/show_bench.sh [BUILD_DIR] [RUNS]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-200}"
cli="$build/cli/hueloom-cli"

work="$(mktemp -d "${TMPDIR:-/tmp}/hueloom-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT
printf 'seta cl_fov "90"\r\nseta sensitivity "2.5"\r\nname=\003B\001ob\r\nseta volume "0.8"\r\n' >"$work/game.cfg"
[ "$("$cli" show --color never "$work/game.cfg")" = "{red}B{yellow}ob" ] || { echo "show printed another name" >&2; exit 1; }

# $EPOCHREALTIME is read without a process or subshell, so only the command
# is timed.
. "$root/bench/median.sh"

: >"$work/times"
for _ in $(seq 5); do "$cli" show "$work/game.cfg" >/dev/null; cat "$work/game.cfg" >/dev/null; done
for _ in $(seq "$runs"); do
  t0=${EPOCHREALTIME/[.,]/}; "$cli" show "$work/game.cfg" >/dev/null
  t1=${EPOCHREALTIME/[.,]/}; cat "$work/game.cfg" >/dev/null
  t2=${EPOCHREALTIME/[.,]/}
  echo $((t1 - t0)) $((t2 - t1)) >>"$work/times"
done

printf 'runs each: %s (medians)\n' "$runs"
printf 'show %s us  cat %s us  show/cat %.2f\n' "$(cut -d' ' -f1 "$work/times" | median)" \
  "$(cut -d' ' -f2 "$work/times" | median)" "$(awk '{ print $1 / $2 }' "$work/times" | median)"

# 1.5 million CR LF lines of 68 bytes on average; the name line 1000 lines
# from the end.
awk 'BEGIN {
  for (i = 0; i < 1500000; i++) {
    if (i == 1499000) printf "name=\003B\001ob\r\n"
    printf "seta cl_setting_%07d \"value %s\"\r\n", i, substr("abcdefghijklmnopqrstuvwxyz0123456789", 1, 20 + i % 17)
  }
}' >"$work/large.cfg"
[ "$("$cli" show --color never "$work/large.cfg")" = "{red}B{yellow}ob" ] || { echo "show printed another name" >&2; exit 1; }
size=$(stat -c %s "$work/large.cfg")
if command -v strace >/dev/null; then
  # Every read of the process, the program's own libraries included.
  strace -f -e trace=read,pread64 -e quiet=all -o "$work/trace" "$cli" show "$work/large.cfg" >/dev/null
  read_bytes=$(awk '{ if ($NF ~ /^[0-9]+$/) total += $NF } END { print total + 0 }' "$work/trace")
  printf 'show read %s bytes of a %s-byte file (strace: read, pread64; target under 1 MB)\n' "$read_bytes" "$size"
else
  echo "show's reads of a $size-byte file: not counted, strace is missing"
fi
peak_kb=$(/usr/bin/time -f %M "$cli" show "$work/large.cfg" 2>&1 >/dev/null | tail -n 1)
printf 'show peak memory on it: %s KB\n' "$peak_kb"
