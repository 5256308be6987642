#!/usr/bin/env bash
# hueloom-cli set on a generated 100 MB game settings file (2.45 million
# CR LF lines), against the floor of what a save must do, copying the bytes
# and syncing them (cp --reflink=never + sync), and against sed -i doing the
# same edit, in alternating runs, with the name line near the end and near
# the start. Run as root, it also makes ext4, xfs and btrfs file systems in
# loop devices and runs there; otherwise it runs in TMPDIR's file system.
# Then set's peak memory for 100 MB and 1 GB files of CR LF, bare LF and bare
# CR lines, and for a hard-linked file (written in place). With a baseline
# build, set of both builds runs in turn on a file of its own and a
# hard-linked one, compared in time and memory.
#   bench/settings_file_bench.sh [BUILD_DIR] [RUNS] [BASELINE_BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
runs="${2:-5}"
baseline="${3:+$(cd "$3" && pwd)}"
cli="$build/cli/hueloom-cli"

work="$(mktemp -d "${TMPDIR:-/tmp}/hueloom-bench.XXXXXX")"
mounts=()
loops=()
cleanup() {
  for mount in ${mounts[@]+"${mounts[@]}"}; do umount "$mount" || true; done
  for loop in ${loops[@]+"${loops[@]}"}; do losetup -d "$loop" || true; done
  rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s%N; }
. "$root/bench/median.sh"
ratio() { awk "BEGIN { printf \"%.2f\", $1 / ($2 > 0 ? $2 : 1) }"; }

# 2.45 million lines of 40.8 bytes on average; the name line 1000 lines from
# the end, or 1000 from the start.
make_file() {  # OUT NAME_LINE_AT
  awk -v at="$2" 'BEGIN {
    for (i = 0; i < 2450000; i++) {
      if (i == at) printf "name=OldName\r\n"
      printf "seta cl_s%07d \"v %s\"\r\n", i, substr("abcdefghijklmnopqrstuvwxyz0123456789", 1, 10 + i % 17)
    }
  }' >"$1"
}
make_file "$work/end.cfg" 2449000
make_file "$work/start.cfg" 1000
size=$(stat -c %s "$work/end.cfg")

# In FOLDER, for each name line place: set, cp + sync and sed -i in turn.
speed() {  # FOLDER LABEL
  local folder=$1 label=$2 place who t0 t1
  for place in end start; do
    cp "$work/$place.cfg" "$folder/pristine.cfg"
    for who in set cp sed; do : >"$work/$who.ms"; done
    for _ in $(seq "$runs"); do
      cp "$folder/pristine.cfg" "$folder/set.cfg"
      cp "$folder/pristine.cfg" "$folder/sed.cfg"
      rm -f "$folder/copy.cfg"
      sync
      t0=$(now); "$cli" set "$folder/set.cfg" Bob >/dev/null; t1=$(now)
      echo $(((t1 - t0) / 1000000)) >>"$work/set.ms"
      sync
      t0=$(now); cp --reflink=never "$folder/pristine.cfg" "$folder/copy.cfg" && sync "$folder/copy.cfg"; t1=$(now)
      echo $(((t1 - t0) / 1000000)) >>"$work/cp.ms"
      sync
      t0=$(now); LC_ALL=C sed -i 's/^name=[^\r]*/name=Bob/' "$folder/sed.cfg"; t1=$(now)
      echo $(((t1 - t0) / 1000000)) >>"$work/sed.ms"
    done
    cmp -s "$folder/set.cfg" "$folder/sed.cfg" || { echo "set and sed wrote different files" >&2; exit 1; }
    local set_ms cp_ms sed_ms
    set_ms=$(median <"$work/set.ms"); cp_ms=$(median <"$work/cp.ms"); sed_ms=$(median <"$work/sed.ms")
    printf '%-6s name line near the %-5s  set %5s ms  cp + sync %5s ms  sed -i %5s ms   set/(cp + sync) %s (target <= 1.1)  set/sed -i %s (target < 0.5)\n' \
      "$label" "$place" "$set_ms" "$cp_ms" "$sed_ms" "$(ratio "$set_ms" "$cp_ms")" "$(ratio "$set_ms" "$sed_ms")"
    rm -f "$folder"/*.cfg
  done
}

# A file system of KIND in a loop device, mounted at $work/KIND.
mount_loop() {  # KIND
  local image="$work/$1.img" mount="$work/$1" loop
  truncate -s 2G "$image"
  loop=$(losetup --find --show "$image")
  loops+=("$loop")
  case $1 in
    ext4) mkfs.ext4 -q "$loop" ;;
    xfs) mkfs.xfs -q -f "$loop" ;;
    btrfs) mkfs.btrfs -q -f "$loop" ;;
  esac >/dev/null
  mkdir -p "$mount"
  mount "$loop" "$mount"
  mounts+=("$mount")
}

printf 'file: %d bytes, %d lines; median of %s runs each\n' "$size" "$(wc -l <"$work/end.cfg")" "$runs"
if [ "$(id -u)" = 0 ] && command -v losetup >/dev/null; then
  for kind in ext4 xfs btrfs; do
    if command -v "mkfs.$kind" >/dev/null; then
      mount_loop "$kind"
      speed "$work/$kind" "$kind"
    else
      echo "$kind: skipped, no mkfs.$kind"
    fi
  done
else
  speed "$work" "$(stat -f -c %T "$work")"
fi

# Peak memory, in KiB, of set on FILE.
peak() { /usr/bin/time -f %M "$cli" set "$1" Bob 2>&1 >/dev/null | tail -n 1; }
memory() {  # LABEL FILE
  printf 'peak memory of set, %-32s %8d KiB   (target <= 32768)\n' "$1:" "$(peak "$2")"
}
for scale in 1 10; do
  mb=$((scale * 100))
  rm -f "$work/big.cfg"
  for _ in $(seq "$scale"); do cat "$work/end.cfg" >>"$work/big.cfg"; done
  memory "$mb MB, CR LF" "$work/big.cfg"
  ln "$work/big.cfg" "$work/big-other-name.cfg"
  memory "$mb MB, CR LF, hard-linked" "$work/big.cfg"
  rm -f "$work/big.cfg" "$work/big-other-name.cfg"
  # The line shapes that cost most per byte: nothing but breaks.
  for shape in lf cr; do
    if [ "$shape" = lf ]; then to='\n'; else to='\r'; fi
    head -c "$((scale * 100000000))" /dev/zero | tr '\0' "$to" >"$work/$shape.cfg"
    printf 'name=Old\r\n' >>"$work/$shape.cfg"
    memory "$mb MB, bare $shape" "$work/$shape.cfg"
    rm -f "$work/$shape.cfg"
  done
done

[ -n "$baseline" ] || exit 0
# This build against the baseline, in turn, on both paths.
base_cli="$baseline/cli/hueloom-cli"
for path in own linked; do
  for who in this base; do : >"$work/$who.$path.ms"; done
  for _ in $(seq "$runs"); do
    for who in this base; do
      if [ "$who" = this ]; then program="$cli"; else program="$base_cli"; fi
      rm -f "$work/set.cfg" "$work/other-name.cfg"
      cp "$work/end.cfg" "$work/set.cfg"
      [ "$path" = own ] || ln "$work/set.cfg" "$work/other-name.cfg"
      sync
      t0=$(now); "$program" set "$work/set.cfg" Bob >/dev/null; t1=$(now)
      echo $(((t1 - t0) / 1000000)) >>"$work/$who.$path.ms"
    done
  done
  for who in this base; do
    if [ "$who" = this ]; then program="$cli"; else program="$base_cli"; fi
    rm -f "$work/set.cfg" "$work/other-name.cfg"
    cp "$work/end.cfg" "$work/set.cfg"
    [ "$path" = own ] || ln "$work/set.cfg" "$work/other-name.cfg"
    printf -v "${who}_kb" '%s' "$(/usr/bin/time -f %M "$program" set "$work/set.cfg" Bob 2>&1 >/dev/null | tail -n 1)"
  done
  this_ms=$(median <"$work/this.$path.ms"); base_ms=$(median <"$work/base.$path.ms")
  printf '%-7s file: set %s ms, baseline %s ms = %s   peak %d KiB, baseline %d KiB = %s\n' "$path" \
    "$this_ms" "$base_ms" "$(ratio "$this_ms" "$base_ms")" "$this_kb" "$base_kb" "$(ratio "$this_kb" "$base_kb")"
done
