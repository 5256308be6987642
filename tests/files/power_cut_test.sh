#!/usr/bin/env bash
# Power cuts during a save, on real ext4, xfs and btrfs file systems in loop
# devices. A kill only tests what a process leaves in memory, which the
# system then writes out; a power cut keeps only what the save forced to the
# disk, so this is the test of the order of its syncs.
#
# A save is traced once to number the calls by which it changes a disk
# (hold_at_call: writes, syncs, renames, links, removals, truncations,
# creations, attribute, mode and owner changes), its exit counted last. Then,
# for each number, on a fresh file system from a template image, the save is
# stopped on entering that call, the disk image is copied at that instant
# (the cut), the save killed, the original unmounted and the copy mounted in
# its place, so that the journal replays. Through every name, the file must
# then load as the old or the new version, whole and byte for byte, the new
# one if the save had already exited 0, and a later save must work and leave
# no file of ours.
#
# Covered, on each file system:
#   own       a file of its own, replaced by a rename
#   linked    a hard-linked file, its second name in another folder, written
#             in place with copies beside it; the first load after the cut
#             goes through either name in turn
#   names     `names add`: the private names file under XDG_CONFIG_HOME
#   recovery  the load that finishes a cut write in place (from the disk of
#             the first linked cut before the file itself is written), itself
#             cut at each of its calls
# and a negative control on each file system: the cut after the last call of
# each path, with the save's syncs of files, and then of folders, made no-ops
# by a preloaded shim (skip_syncs), must lose or tear the new version on at
# least one path each time.
#
# Nothing but the save may write: periodic write-back is held off
# (vm.dirty_writeback_centisecs=0, a long vm.dirty_expire_centisecs), ext4 is
# mounted with a long commit= and noauto_da_alloc, btrfs with a long commit=,
# and xfs's log worker (fs.xfs.xfssyncd_centisecs) is slowed; the old values
# are put back at the end. What reached the loop device counts as on the
# disk: a drive's volatile cache, which only a flush empties, is not modelled.
#
# Needs root and loop devices. Without root it skips (exit 77), saying why;
# as root (so in CI) a missing loop device, tool or setting is a failure.
# POWER_CUT_FS
# picks some of the file systems ("xfs btrfs").
#   power_cut_test.sh HUELOOM_CLI HOLD_AT_CALL SKIP_SYNCS_SO
set -euo pipefail
cli="$(realpath "$1")"
hold="$(realpath "$2")"
skip_syncs="$(realpath "$3")"

must() {
  echo "FAIL: $* (as root this test must run)"
  exit 1
}
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: needs root, for loop devices and mounts"
  exit 77
fi
for tool in losetup mkfs.ext4 mkfs.xfs mkfs.btrfs; do
  command -v "$tool" > /dev/null || must "$tool is missing (scripts/setup.sh installs it)"
done
for fs in ext4 xfs btrfs; do
  grep -qw "$fs" /proc/filesystems || modprobe "$fs" 2> /dev/null || must "the kernel has no $fs"
done
losetup -f > /dev/null 2>&1 || must "no free loop device ($(losetup -f 2>&1 || true))"

work="$(mktemp -d)"
mnt="$work/mnt"
mkdir "$mnt"
holder=""
saved_sysctls=()
cleanup() {
  [ -z "$holder" ] || { kill -TERM "$holder" 2> /dev/null || true; wait "$holder" 2> /dev/null || true; }
  if mountpoint -q "$mnt"; then umount "$mnt" || umount -l "$mnt" || true; fi
  losetup -l -n -O NAME,BACK-FILE | awk -v images="$work/" 'index($2, images) == 1 { print $1 }' |
    xargs -r -n1 losetup -d 2> /dev/null || true
  for setting in "${saved_sysctls[@]}"; do sysctl -q -w "$setting" > /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

hold_off() {
  local key="$1" value="$2"
  saved_sysctls+=("$key=$(sysctl -n "$key")") || must "cannot read $key"
  sysctl -q -w "$key=$value" > /dev/null 2>&1 || must "cannot set $key here"
}
hold_off vm.dirty_writeback_centisecs 0
hold_off vm.dirty_expire_centisecs 360000

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# In the negative control a loss is what is looked for: counted, not failed.
control=0
control_losses=0
lost() {
  if [ "$control" -eq 1 ]; then
    control_losses=$((control_losses + 1))
    echo "  without syncs: $*"
  else
    fail "$@"
  fi
}

# The versions, made outside the loop devices. The name line comes first and
# changes length, so that a file torn between versions differs from both.
ref="$work/ref"
mkdir -p "$ref/config"
{
  printf 'name=Ann\r\n'
  for i in $(seq 600); do printf 'setting_%03d=a value of the game\r\n' "$i"; done
} > "$ref/game.old"
cp "$ref/game.old" "$ref/game.new"
"$cli" set "$ref/game.new" Bobbybobby > /dev/null
cp "$ref/game.old" "$ref/game.later"
"$cli" set "$ref/game.later" Cy > /dev/null
XDG_CONFIG_HOME="$ref/config" "$cli" names add '{red}Ann' > /dev/null
XDG_CONFIG_HOME="$ref/config" "$cli" names add '{white}Dee' > /dev/null
cp "$ref/config/Hueloom Names.txt" "$ref/names.old"
XDG_CONFIG_HOME="$ref/config" "$cli" names add '{gray}Bob' > /dev/null
cp "$ref/config/Hueloom Names.txt" "$ref/names.new"
for version in old new; do
  cp "$ref/game.$version" "$ref/show.cfg"
  "$cli" show --color=never "$ref/show.cfg" > "$ref/show.$version"
  rm -f "$ref"/.~hueloom-*
done
cmp -s "$ref/game.old" "$ref/game.new" && { echo "FAIL: the new version is the old one"; exit 1; }

# Per file system: its mkfs, its image size (Debian 12's mkfs.xfs needs
# 300 MB), its mount options and those of a copy mounted after a cut.
mkfs_of() {
  case "$1" in
    ext4) mkfs.ext4 -q -F "$2" ;;
    xfs) mkfs.xfs -q -f "$2" ;;
    btrfs) mkfs.btrfs -q -f "$2" > /dev/null ;;
  esac
}
size_of() { case "$1" in ext4) echo 64M ;; xfs) echo 320M ;; btrfs) echo 160M ;; esac; }
options_of() {
  case "$1" in
    ext4) echo commit=600,noauto_da_alloc ;;
    xfs) echo defaults ;;
    btrfs) echo commit=300 ;;
  esac
}
copy_options_of() { case "$1" in xfs) echo nouuid ;; *) options_of "$1" ;; esac; }

dev=""
attach_and_mount() {
  local image="$1" options="$2"
  dev="$(losetup -f --show "$image")"
  mount -o "$options" "$dev" "$mnt"
}
unmount_and_detach() {
  umount "$mnt"
  losetup -d "$dev"
  dev=""
}

# The template: the files as they are before the save, on disk.
make_template() {
  local fs="$1" template="$2"
  rm -f "$template"
  truncate -s "$(size_of "$fs")" "$template"
  mkfs_of "$fs" "$template"
  attach_and_mount "$template" "$(options_of "$fs")"
  mkdir "$mnt/own" "$mnt/linked" "$mnt/other" "$mnt/config"
  cp "$ref/game.old" "$mnt/own/g.cfg"
  cp "$ref/game.old" "$mnt/linked/g.cfg"
  ln "$mnt/linked/g.cfg" "$mnt/other/g-link.cfg"
  install -m 600 "$ref/names.old" "$mnt/config/Hueloom Names.txt"
  unmount_and_detach
}

# What each kind of save runs, and the names its file has.
command_of() {
  case "$1" in
    own) echo "set $mnt/own/g.cfg Bobbybobby" ;;
    linked) echo "set $mnt/linked/g.cfg Bobbybobby" ;;
    names) echo "names add {gray}Bob" ;;
    recovery) echo "show $mnt/other/g-link.cfg" ;;
  esac
}
names_of() {
  case "$1" in
    own) echo "$mnt/own/g.cfg" ;;
    linked | recovery) echo "$mnt/linked/g.cfg $mnt/other/g-link.cfg" ;;
  esac
}

# After a cut, on the copy: one of the two versions, whole, through every
# name (the first load through the name the turn picks), the new one if the
# save had exited 0, and a later save that works.
check_game_file() {
  local what="$1" kind="$2" turn="$3" succeeded="$4" names first version="" name seen leftovers
  read -ra names <<< "$(names_of "$kind")"
  first="${names[$((turn % ${#names[@]}))]}"
  if ! "$cli" show --color=never "$first" > "$work/show" 2> "$work/show-err"; then
    lost "$what: the file does not load: $(cat "$work/show-err")"
    return
  fi
  for name in "${names[@]}"; do
    if cmp -s "$name" "$ref/game.old"; then seen=old
    elif cmp -s "$name" "$ref/game.new"; then seen=new
    else
      lost "$what: $name is neither version, torn ($(stat -c %s "$name") bytes: $(head -c 24 "$name" | od -An -c | tr -s ' '))"
      return
    fi
    [ -z "$version" ] || [ "$version" = "$seen" ] || { lost "$what: the names hold different versions"; return; }
    version="$seen"
    "$cli" show --color=never "$name" > "$work/show-name" 2> /dev/null || fail "$what: $name does not load"
    cmp -s "$work/show-name" "$ref/show.$version" || fail "$what: show through $name says $(cat "$work/show-name")"
  done
  [ "${#names[@]}" -eq 1 ] || [ "${names[0]}" -ef "${names[1]}" ] || fail "$what: the two names are two files now"
  # Once the save exited 0, what it wrote stays; a load, what it showed.
  local promised=new
  if [ "$kind" = recovery ] && cmp -s "$work/save-out" "$ref/show.old"; then promised=old; fi
  if [ "$succeeded" -eq 1 ] && [ "$version" != "$promised" ]; then
    lost "$what: the save had exited 0 with the $promised version, but the $version one came back"
    return
  fi
  echo "$version" >> "$work/versions"
  # A saver without its syncs shows nothing more by what follows.
  [ "$control" -eq 0 ] || return 0
  if ! "$cli" set "$first" Cy > /dev/null 2> "$work/later-err"; then
    fail "$what ($version), then a later save failed: $(cat "$work/later-err")"
    return
  fi
  for name in "${names[@]}"; do
    cmp -s "$name" "$ref/game.later" || fail "$what ($version), then a later save did not write $name whole"
    leftovers="$(find "$(dirname "$name")" -maxdepth 1 -name '.~hueloom-*' -printf '%f ')"
    [ -z "$leftovers" ] || fail "$what ($version), then a later save left $leftovers"
  done
}

check_names_file() {
  XDG_CONFIG_HOME="$mnt/config" check_names "$@"
}
check_names() {
  local what="$1" succeeded="$2" file="$mnt/config/Hueloom Names.txt" version leftovers
  if ! "$cli" names --color=never > "$work/names" 2> "$work/names-err"; then
    lost "$what: the names do not load: $(cat "$work/names-err")"
    return
  fi
  if cmp -s "$file" "$ref/names.old"; then version=old
  elif cmp -s "$file" "$ref/names.new"; then version=new
  else
    lost "$what: the names file is neither version, torn ($(stat -c %s "$file") bytes: $(head -c 24 "$file" | od -An -c | tr -s ' '))"
    return
  fi
  if [ "$succeeded" -eq 1 ] && [ "$version" != new ]; then
    lost "$what: names add had exited 0, but the old names came back"
    return
  fi
  echo "$version" >> "$work/versions"
  [ "$control" -eq 0 ] || return 0
  if ! "$cli" names add '{red}Cy' > /dev/null 2> "$work/later-err"; then
    fail "$what ($version), then a later names add failed: $(cat "$work/later-err")"
    return
  fi
  "$cli" names --color=never | grep -q 'Cy' || fail "$what ($version), then a later names add kept nothing"
  leftovers="$(find "$mnt/config" -maxdepth 1 -name '.~hueloom-*' -printf '%f ')"
  [ -z "$leftovers" ] || fail "$what ($version), then a later names add left $leftovers"
}

# Runs one kind of save, held at call N (0: not held), in the background;
# with PRELOAD, the syncs of $skipped_syncs skipped.
start_save() {
  local kind="$1" n="$2" preload="$3" args
  read -ra args <<< "$(command_of "$kind")"
  local environment=()
  [ "$kind" != names ] || environment+=("XDG_CONFIG_HOME=$mnt/config")
  [ -z "$preload" ] || environment+=("LD_PRELOAD=$preload" "SKIP_SYNCS_OF=$skipped_syncs")
  rm -f "$work/log"
  env "${environment[@]}" "$hold" "$work/log" "$n" "$cli" "${args[@]}" > "$work/save-out" 2> "$work/save-err" &
  holder=$!
}

# Every cut of one kind of save on one file system, from TEMPLATE; or, with
# ONLY=last, the cut after the last call alone. Prints the calls cut at.
cut_each_call() {
  local fs="$1" kind="$2" template="$3" preload="${4:-}" only="${5:-all}"
  local options copy_options calls n first
  options="$(options_of "$fs")"
  copy_options="$(copy_options_of "$fs")"
  cp --sparse=always "$template" "$work/run.img"
  attach_and_mount "$work/run.img" "$options"
  start_save "$kind" 0 "$preload"
  wait "$holder" || fail "$fs $kind: the save to be cut failed as it was: $(cat "$work/save-err")"
  holder=""
  unmount_and_detach
  cp "$work/log" "$work/calls"
  calls=$(wc -l < "$work/calls")
  first=1
  [ "$only" = all ] || first="$calls"
  : > "$work/versions"
  for ((n = first; n <= calls; n++)); do
    local call what succeeded=0
    call="$(sed -n "${n}p" "$work/calls" | cut -d' ' -f2-)"
    what="$fs $kind, cut before call $n of $calls ($call)"
    cp --sparse=always "$template" "$work/run.img"
    attach_and_mount "$work/run.img" "$options"
    start_save "$kind" "$n" "$preload"
    local waited=0
    until grep -q '^held ' "$work/log" 2> /dev/null || ! kill -0 "$holder" 2> /dev/null; do
      sleep 0.02
      waited=$((waited + 1))
      [ "$waited" -lt 1500 ] || break
    done
    if ! grep -q '^held ' "$work/log" 2> /dev/null; then
      fail "$what: the save never reached it ($(tail -1 "$work/log" 2> /dev/null)): $(cat "$work/save-err")"
      kill -TERM "$holder" 2> /dev/null || true
      wait "$holder" 2> /dev/null || true
      holder=""
      unmount_and_detach
      continue
    fi
    # Named by the call it was held at, should a save's calls vary.
    call="$(grep '^held ' "$work/log" | cut -d' ' -f3-)"
    what="$fs $kind, cut before call $n of $calls ($call)"
    case "$call" in
      "exit_group "*) what="$fs $kind, cut after the last call (exit ${call#exit_group })" ;;
    esac
    [ "$call" != "exit_group 0" ] || succeeded=1
    # The power cut: the disk as it is now.
    cp --sparse=always "$work/run.img" "$work/cut.img"
    kill -TERM "$holder"
    wait "$holder" 2> /dev/null || true
    holder=""
    unmount_and_detach
    [ "$kind:$preload" != linked: ] || keep_for_recovery "$call"
    if ! attach_and_mount "$work/cut.img" "$copy_options"; then
      fail "$what: the file system did not mount after the cut"
      [ -z "$dev" ] || losetup -d "$dev"
      dev=""
      continue
    fi
    case "$kind" in
      names) check_names_file "$what" "$succeeded" ;;
      *) check_game_file "$what" "$kind" "$n" "$succeeded" ;;
    esac
    unmount_and_detach
  done
  echo "$fs $kind: cut at $((calls - first + 1)) of $calls calls ($(cut -d' ' -f2 "$work/calls" | xargs)); whole versions after them: $(sort "$work/versions" | uniq -c | xargs)"
}

# The first cut before the file itself is changed in place leaves it marked
# with its copies beside it: that disk, before any load, is where the
# recovery starts.
keep_for_recovery() {
  local call="$1"
  [ ! -e "$work/recovery.img" ] || return 0
  case "$call" in
    write*/linked/g.cfg | pwrite*/linked/g.cfg | ftruncate*/linked/g.cfg | fallocate*/linked/g.cfg | \
      copy_file_range*/linked/g.cfg)
      cp --sparse=always "$work/cut.img" "$work/recovery.img" ;;
  esac
}

# The cut after the last call of a save whose syncs of files, or of
# folders, do nothing, which must lose the new version, or tear it, on some
# path.
skipped_syncs=""
negative_control() {
  local fs="$1" template="$2" kind
  skipped_syncs="$3"
  control=1
  control_losses=0
  for kind in own linked names; do
    cut_each_call "$fs" "$kind" "$template" "$skip_syncs" last
  done
  control=0
  if [ "$control_losses" -eq 0 ]; then
    fail "$fs: with no syncs of $skipped_syncs, the cuts lost nothing: this test would not notice them missing here"
  else
    echo "$fs negative control: with no syncs of $skipped_syncs, $control_losses of 3 paths lost or tore the new version"
  fi
}

for fs in ${POWER_CUT_FS:-ext4 xfs btrfs}; do
  template="$work/$fs.img"
  make_template "$fs" "$template"
  [ "$fs" != xfs ] || hold_off fs.xfs.xfssyncd_centisecs 720000
  control=0
  for kind in own linked names; do
    cut_each_call "$fs" "$kind" "$template"
  done
  if [ -e "$work/recovery.img" ]; then
    cut_each_call "$fs" recovery "$work/recovery.img"
    rm -f "$work/recovery.img"
  else
    fail "$fs linked: no cut left the file marked before its write in place, so the recovery was not cut"
  fi
  negative_control "$fs" "$template" files
  negative_control "$fs" "$template" folders
  control=0
  rm -f "$template"
done

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all power cuts left the old or the new version, whole"
