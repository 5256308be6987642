#!/usr/bin/env bash
# hueloom-cli set on a generated ~100 MB game settings file (~1.5 million
# CR LF lines, the name line near the end), against sed -i doing the same
# replacement and cp of the same file, interleaved in one run. Prints the
# median times, their ratios and the peak memory of set. set flushes the new
# file to disk before it replaces the old one; "cp + sync" shows what that
# flush costs a plain copy. Then the peak memory of set for files of bare
# line feeds and of bare carriage returns. With a baseline build, set of both
# builds runs in turn on both paths, a file of its own and a hard-linked
# one (written in place), and the two are compared in time and memory.
#   bench/settings_file_bench.sh [BUILD_DIR] [RUNS] [BASELINE_BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-5}"
baseline="${3:+$(cd "$3" && pwd)}"
cli="$build/cli/hueloom-cli"

work="$(mktemp -d "${TMPDIR:-/tmp}/hueloom-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# 1.5 million lines of 68 bytes on average; the name line 1000 lines from the end.
awk 'BEGIN {
  for (i = 0; i < 1500000; i++) {
    if (i == 1499000) printf "name=OldName\r\n"
    printf "seta cl_setting_%07d \"value %s\"\r\n", i, substr("abcdefghijklmnopqrstuvwxyz0123456789", 1, 20 + i % 17)
  }
}' >"$work/pristine.cfg"
size=$(stat -c %s "$work/pristine.cfg")
lines=$(wc -l <"$work/pristine.cfg")

now() { date +%s%N; }
. "$root/bench/median.sh"

: >"$work/set.ms"; : >"$work/sed.ms"; : >"$work/cp.ms"; : >"$work/cpsync.ms"
for _ in $(seq "$runs"); do
  cp "$work/pristine.cfg" "$work/set.cfg"
  cp "$work/pristine.cfg" "$work/sed.cfg"
  rm -f "$work/copy.cfg"
  sync
  t0=$(now); "$cli" set "$work/set.cfg" Bob >/dev/null; t1=$(now)
  echo $(((t1 - t0) / 1000000)) >>"$work/set.ms"
  t0=$(now); LC_ALL=C sed -i 's/^name=[^\r]*/name=Bob/' "$work/sed.cfg"; t1=$(now)
  echo $(((t1 - t0) / 1000000)) >>"$work/sed.ms"
  t0=$(now); cp "$work/pristine.cfg" "$work/copy.cfg"; t1=$(now)
  echo $(((t1 - t0) / 1000000)) >>"$work/cp.ms"
  rm -f "$work/copy.cfg"
  t0=$(now); cp "$work/pristine.cfg" "$work/copy.cfg" && sync "$work/copy.cfg"; t1=$(now)
  echo $(((t1 - t0) / 1000000)) >>"$work/cpsync.ms"
done
cmp -s "$work/set.cfg" "$work/sed.cfg" || { echo "set and sed wrote different files" >&2; exit 1; }

cp "$work/pristine.cfg" "$work/set.cfg"
peak_kb=$(/usr/bin/time -f %M "$cli" set "$work/set.cfg" Bob 2>&1 >/dev/null | tail -n 1)

set_ms=$(median <"$work/set.ms"); sed_ms=$(median <"$work/sed.ms"); cp_ms=$(median <"$work/cp.ms")
cpsync_ms=$(median <"$work/cpsync.ms")
ratio() { awk "BEGIN { printf \"%.2f\", $1 / ($2 > 0 ? $2 : 1) }"; }
printf 'file:               %d bytes, %d lines, name line near the end\n' "$size" "$lines"
printf 'median of %s runs:   set %s ms   sed -i %s ms   cp %s ms   cp + sync %s ms\n' \
  "$runs" "$set_ms" "$sed_ms" "$cp_ms" "$cpsync_ms"
printf 'set / sed -i:       %s   (target below 1)\n' "$(ratio "$set_ms" "$sed_ms")"
printf 'set / cp:           %s   (target at most 2)\n' "$(ratio "$set_ms" "$cp_ms")"
printf 'set / (cp + sync):  %s\n' "$(ratio "$set_ms" "$cpsync_ms")"
printf 'peak memory of set: %d KiB = %s x the file   (target at most 1.5)\n' "$peak_kb" "$(ratio "$((peak_kb * 1024))" "$size")"

# Peak memory for the line shapes that cost most per byte: 100 MB of bare
# line feeds and of bare carriage returns, each line an empty one.
for shape in lf cr; do
  if [ "$shape" = lf ]; then to='\n'; else to='\r'; fi
  head -c 100000000 /dev/zero | tr '\0' "$to" >"$work/$shape.cfg"
  printf 'name=Old\r\n' >>"$work/$shape.cfg"
  shape_size=$(stat -c %s "$work/$shape.cfg")
  t0=$(now)
  shape_kb=$(/usr/bin/time -f %M "$cli" set "$work/$shape.cfg" Bob 2>&1 >/dev/null | tail -n 1)
  t1=$(now)
  printf 'bare %s x 100 M:     %d ms, peak %d KiB = %s x the file\n' "$shape" "$(((t1 - t0) / 1000000))" \
    "$shape_kb" "$(ratio "$((shape_kb * 1024))" "$shape_size")"
  rm -f "$work/$shape.cfg"
done

[ -n "$baseline" ] || exit 0
# This build against the baseline, in turn, on both paths.
base_cli="$baseline/cli/hueloom-cli"
rm -f "$work/copy.cfg" "$work/sed.cfg"
for path in own linked; do
  for who in this base; do : >"$work/$who.$path.ms"; done
  for _ in $(seq "$runs"); do
    for who in this base; do
      if [ "$who" = this ]; then program="$cli"; else program="$base_cli"; fi
      rm -f "$work/set.cfg" "$work/other-name.cfg"
      cp "$work/pristine.cfg" "$work/set.cfg"
      [ "$path" = own ] || ln "$work/set.cfg" "$work/other-name.cfg"
      sync
      t0=$(now); "$program" set "$work/set.cfg" Bob >/dev/null; t1=$(now)
      echo $(((t1 - t0) / 1000000)) >>"$work/$who.$path.ms"
    done
  done
  for who in this base; do
    if [ "$who" = this ]; then program="$cli"; else program="$base_cli"; fi
    rm -f "$work/set.cfg" "$work/other-name.cfg"
    cp "$work/pristine.cfg" "$work/set.cfg"
    [ "$path" = own ] || ln "$work/set.cfg" "$work/other-name.cfg"
    printf -v "${who}_kb" '%s' "$(/usr/bin/time -f %M "$program" set "$work/set.cfg" Bob 2>&1 >/dev/null | tail -n 1)"
  done
  this_ms=$(median <"$work/this.$path.ms"); base_ms=$(median <"$work/base.$path.ms")
  printf '%-7s file: set %s ms, baseline %s ms = %s   peak %d KiB, baseline %d KiB = %s\n' "$path" \
    "$this_ms" "$base_ms" "$(ratio "$this_ms" "$base_ms")" "$this_kb" "$base_kb" "$(ratio "$this_kb" "$base_kb")"
done
