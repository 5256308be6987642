#!/usr/bin/env bash
# hueloom-cli show on a small game settings file against cat of the same
# file, as whole processes started in turn (show, cat, show, cat, ...), so a
# machine that slows down slows both. Prints the median wall times and the
# median of the ratios pair by pair. Start-up is most of what show does on a
# small file: this is what a script that calls it in a loop pays.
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
