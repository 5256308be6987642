#!/usr/bin/env bash
# A lock is never passed, on every file system a player's settings may live
# on: ext4, xfs and a btrfs subvolume in loop devices, tmpfs and overlayfs.
# On each, as a second local user (the player) beside a third (who may only
# read the file):
#   - the reader's lock (shared, then whole) makes a save wait to its
#     deadline and fail, naming the holder, while a load reads past it;
#   - eight saves at once through two names of one hard-linked file each
#     wait their turn: every one exits 0 and no other line is lost;
#   - eight `names add` at once keep every name once.
# Needs root (loop devices, mounts, users); without root it skips, saying why.
#   lock_file_systems_test.sh HUELOOM_CLI
set -euo pipefail
cli="$(realpath "$1")"
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: needs root, for loop devices, mounts and other users"
  exit 77
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# The deadline, cut short: the holders keep their locks longer than this.
export HUELOOM_TEST_LOCK_WAIT_MS=1500
player=hueloom-player
reader=hueloom-reader
for user in "$player" "$reader"; do
  id "$user" > /dev/null 2>&1 || useradd --no-create-home "$user"
done

work="$(mktemp -d)"
chmod 755 "$work"
cleanup() {
  jobs -p | xargs -r kill 2> /dev/null || true
  for m in "$work"/*/mnt "$work"/overlay/merged; do
    if mountpoint -q "$m" 2> /dev/null; then umount "$m" || umount -l "$m" || true; fi
  done
  for m in "$work"/overlay/base; do
    if mountpoint -q "$m" 2> /dev/null; then umount "$m" || true; fi
  done
  losetup -l -n -O NAME,BACK-FILE | awk -v images="$work/" 'index($2, images) == 1 { print $1 }' |
    xargs -r -n1 losetup -d 2> /dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
as_player() { runuser -u "$player" -- env HUELOOM_TEST_LOCK_WAIT_MS="$HUELOOM_TEST_LOCK_WAIT_MS" \
  ASAN_OPTIONS="$ASAN_OPTIONS" "$@"; }

# Mounts one file system at $work/<name>/mnt and prints the folder to use.
mount_fs() {
  local name="$1" at="$work/$1"
  mkdir -p "$at/mnt"
  case "$name" in
    ext4 | xfs | btrfs)
      truncate -s 320M "$at/image"
      case "$name" in
        ext4) mkfs.ext4 -q -F "$at/image" ;;
        xfs) mkfs.xfs -q -f "$at/image" ;;
        btrfs) mkfs.btrfs -q -f "$at/image" > /dev/null ;;
      esac
      mount -o loop "$at/image" "$at/mnt"
      if [ "$name" = btrfs ]; then
        # A subvolume: stat names its own device, /proc/locks the file system's.
        btrfs -q subvolume create "$at/mnt/sub"
        echo "$at/mnt/sub"
        return
      fi
      ;;
    tmpfs) mount -t tmpfs tmpfs "$at/mnt" ;;
    overlay)
      mkdir -p "$at/lower" "$at/upper" "$at/work"
      mount -t overlay overlay -o "lowerdir=$at/lower,upperdir=$at/upper,workdir=$at/work" "$at/mnt"
      ;;
  esac
  echo "$at/mnt"
}

for name in ext4 xfs btrfs tmpfs overlay; do
  if ! dir="$(mount_fs "$name" 2> "$work/mount-err")"; then
    fail "$name: cannot be mounted here: $(cat "$work/mount-err")"
    continue
  fi
  chmod 755 "$dir"
  mkdir "$dir/a" "$dir/b" "$dir/config"
  chown "$player" "$dir/a" "$dir/b" "$dir/config"
  file="$dir/a/g.cfg"
  printf 'a=1\r\nname=Old\r\nb=2\r\nc=3\r\n' > "$file"
  chown "$player" "$file"
  chmod 644 "$file"
  touch -d '-1 min' "$file"

  # The reader's lock, shared and whole.
  for how in -s -x; do
    setsid runuser -u "$reader" -- flock "$how" "$file" sleep 30 > /dev/null 2>&1 &
    held=$!
    sleep 0.5
    as_player "$cli" show "$file" > "$work/out" 2> "$work/err" ||
      fail "$name, reader's flock $how: show failed: $(cat "$work/err")"
    code=0
    as_player "$cli" set "$file" Bob > /dev/null 2> "$work/err" || code=$?
    [ "$code" -eq 1 ] || fail "$name, reader's flock $how: the lock was passed (set exit $code)"
    grep -q 'has held its lock' "$work/err" || fail "$name, reader's flock $how: $(cat "$work/err")"
    [ "$(cat "$file")" = "$(printf 'a=1\r\nname=Old\r\nb=2\r\nc=3\r\n')" ] ||
      fail "$name, reader's flock $how: set wrote under the lock"
    kill -- -"$held" 2> /dev/null || true
    wait "$held" 2> /dev/null || true
  done

  # Eight saves at once through two names (hard links where the file system
  # has them), each waiting its turn.
  ln "$file" "$dir/b/l.cfg" 2> /dev/null || cp -p "$file" "$dir/b/l.cfg"
  pids=()
  for i in $(seq 8); do
    target="$file"; [ $((i % 2)) -eq 0 ] && target="$dir/b/l.cfg"
    HUELOOM_TEST_LOCK_WAIT_MS=30000 as_player "$cli" set "$target" "Name$i" > /dev/null 2> "$work/err$i" &
    pids+=($!)
  done
  for i in $(seq 8); do
    wait "${pids[$((i - 1))]}" || fail "$name: save $i of eight at once failed: $(cat "$work/err$i")"
  done
  for f in "$file" "$dir/b/l.cfg"; do
    grep -q '^a=1' "$f" && grep -q '^b=2' "$f" && grep -q '^c=3' "$f" ||
      fail "$name: eight saves at once lost a line of $f: $(od -c "$f" | head -3)"
  done

  # Eight copies keeping names at once.
  pids=()
  for i in $(seq 8); do
    XDG_CONFIG_HOME="$dir/config" HUELOOM_TEST_LOCK_WAIT_MS=30000 as_player "$cli" names add "{red}Kept$i" \
      > /dev/null 2> "$work/err$i" &
    pids+=($!)
  done
  for i in $(seq 8); do
    wait "${pids[$((i - 1))]}" || fail "$name: names add $i of eight failed: $(cat "$work/err$i")"
  done
  for i in $(seq 8); do
    [ "$(grep -c "Kept$i\$" "$dir/config/Hueloom Names.txt")" -eq 1 ] ||
      fail "$name: Kept$i is not kept once: $(cat "$dir/config/Hueloom Names.txt")"
  done
  echo "$name: held"
done

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "every lock held on every file system"
