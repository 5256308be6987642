#!/usr/bin/env bash
# hueloom-cli against other programs and other users at the worst moments,
# each moment fixed by an strace delay rather than left to chance:
#   - a rewrite of the replaced version during the rename is saved over again;
#   - lines appended during a write in place are never lost or called kept;
#   - a held lock, a reader's too, is waited for by a save to its deadline,
#     and read past by a load;
#   - copies another user planted beside the file are never applied.
# Needs root (it adds users); CI runs as root.
set -euo pipefail
cli="$(realpath "$1")"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work="$(mktemp -d)"
chmod 755 "$work"
trap 'jobs -p | xargs -r kill 2>/dev/null || true; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# A settings file of 30,000 lines of WIDTH bytes' value, the name line first.
big_settings() {
  python3 -c "
import sys
with open(sys.argv[1], 'wb') as f:
    f.write(b'name=Old\\r\\n')
    for i in range(30000): f.write(b'line%05d=%s\\r\\n' % (i, b'x' * int(sys.argv[2])))
" "$1" "$2"
}
# The prefix of a save's files beside NAME (FNV-1a of the name).
our_prefix() {
  python3 -c "
import sys
h = 2166136261
for c in sys.argv[1].encode(): h = ((h ^ c) * 16777619) & 0xffffffff
print('.~hueloom-%08x-' % h)" "$1"
}

# 1. Rename path: another program opens the file just before the rename, then
# truncates it and writes a version of its own into it.
file="$work/game.cfg"
printf 'name=Old\r\nvolume=5\r\n' > "$file"
strace -f -qq -o /dev/null -e trace=renameat2 -e inject=renameat2:delay_enter=3000000 \
  "$cli" set "$file" Newname > /dev/null 2> "$work/err" &
saving=$!
# Opened while the rename waits (the new version's name is there), written
# once it is done: into the version the save replaced.
python3 - "$file" <<'P'
import glob, os, sys, time
folder = os.path.dirname(sys.argv[1])
waiting = lambda: glob.glob(os.path.join(folder, '.~hueloom-*.tmp'))
while not waiting(): time.sleep(0.005)
with open(sys.argv[1], 'r+b') as f:
    while waiting(): time.sleep(0.005)
    f.seek(0); f.truncate(); f.write(b'name=Old\r\nvolume=9\r\nmusic=off\r\n')
P
code=0; wait "$saving" || code=$?
expected=$(printf 'name=Newname\r\nvolume=9\r\nmusic=off\r\n')
if [ "$code" -eq 0 ]; then
  [ "$(cat "$file")" = "$expected" ] || fail "rewrite during the rename: exit 0 but the file is $(od -c "$file" | head -3)"
  grep -q 'those changes were kept' "$work/err" || fail "rewrite during the rename: kept without saying so"
else
  grep -q 'volume=9' "$file" || fail "rewrite during the rename: exit $code and the other program's version is gone"
fi

# 1b. Two saves of one hard-linked file at once, through its two names, one
# of them in a PID namespace of its own, where /proc tells nothing of the
# other: the second waits for the first's lock, and no line is lost.
mkdir "$work/p" "$work/q"
printf 'a=1\r\nname=OldOldOldOld\r\nb=2\r\nc=3\r\n' > "$work/p/g.cfg"
ln "$work/p/g.cfg" "$work/q/l.cfg"
strace -f -qq -o /dev/null -e inject=ftruncate:delay_exit=3000000:when=1 \
  "$cli" set "$work/p/g.cfg" X > /dev/null 2> "$work/err1" &
first=$!
sleep 1
code2=0
unshare -fp --mount-proc strace -f -qq -o /dev/null -e inject=ftruncate:delay_enter=4000000:when=1 \
  "$cli" set "$work/q/l.cfg" Y > /dev/null 2> "$work/err2" || code2=$?
code1=0; wait "$first" || code1=$?
[ "$code1" -eq 0 ] && [ "$code2" -eq 0 ] || fail "two saves at once: exit $code1 and $code2: $(cat "$work/err1" "$work/err2")"
[ "$(cat "$work/p/g.cfg")" = "$(printf 'a=1\r\nname=Y\r\nb=2\r\nc=3\r\n')" ] ||
  fail "two saves at once: the file is $(od -c "$work/p/g.cfg" | head -3)"

# 1c. A save of a hard-linked file killed in its write in place, then its
# folder renamed: the file stays loadable, its copies found where they went.
mkdir "$work/D1"
big_settings "$work/D1/g.cfg" 60
ln "$work/D1/g.cfg" "$work/D1-other.cfg"
strace -f -qq -o /dev/null -e trace=ftruncate -e inject=ftruncate:signal=SIGKILL:when=1 \
  "$cli" set "$work/D1/g.cfg" Newname > /dev/null 2>&1 || true
mv "$work/D1" "$work/D2"
code=0
"$cli" show "$work/D2/g.cfg" > "$work/out" 2> "$work/err" || code=$?
[ "$code" -eq 0 ] || fail "a renamed folder: show exit $code: $(cat "$work/err")"
"$cli" set "$work/D2/g.cfg" Bob > /dev/null 2> "$work/err" || fail "a renamed folder: set failed: $(cat "$work/err")"
[ "$(grep -c '^line' "$work/D2/g.cfg")" -eq 30000 ] || fail "a renamed folder: a line is torn"
[ -z "$(ls -A "$work/D2" | grep '^\.~hueloom-' || true)" ] || fail "a renamed folder: copies left: $(ls -A "$work/D2")"
rm -rf "$work/D2" "$work/D1-other.cfg"

# 2. In place (a hard-linked file): a line appended every 20 ms while it is
# saved again and again. Every appended line ends in the file, whole; a
# save that an append met says so and exits 1.
file="$work/linked.cfg"
big_settings "$file" 50
ln "$file" "$work/other-name.cfg"
(for i in $(seq 1 150); do printf 'appended%03d=1\r\n' "$i" >> "$file"; sleep 0.02; done) &
appender=$!
for i in $(seq 1 15); do
  code=0
  "$cli" set "$file" "Name$i" > /dev/null 2> "$work/err" || code=$?
  if [ "$code" -eq 1 ]; then
    grep -q 'while it was saved' "$work/err" || fail "in place: exit 1 with $(cat "$work/err")"
  elif [ "$code" -ne 0 ]; then
    fail "in place: exit $code: $(cat "$work/err")"
  fi
done
wait "$appender"
for i in $(seq 1 150); do
  grep -q "^appended$(printf %03d "$i")=1"$'\r'"$" "$file" || fail "in place: appended line $i is lost"
done
[ "$(grep -c '^line' "$file")" -eq 30000 ] || fail "in place: a line of the file itself is lost or torn"
rm -f "$work"/.~hueloom-*.kept

# 2b. A hard-linked file whose save is killed in the middle of its write in
# place, read through its other name, in another folder: the load finishes
# the save, and a later save through that name is not undone. The 7th
# pwrite is the second block written into the file itself, after its copies
# (new copy's trailer, three blocks and a trailer of the old one) and its
# first block.
mkdir "$work/a" "$work/b"
big_settings "$work/a/game.cfg" 60
ln "$work/a/game.cfg" "$work/b/other.cfg"
strace -f -qq -o /dev/null -e trace=pwrite64 -e inject=pwrite64:signal=SIGKILL:when=7 \
  "$cli" set "$work/a/game.cfg" Newname > /dev/null 2>&1 || true
code=0
"$cli" show "$work/b/other.cfg" > "$work/out" 2> "$work/err" || code=$?
[ "$code" -eq 0 ] || fail "cut through another name: show exit $code: $(cat "$work/err")"
grep -q 'it has been finished' "$work/err" || fail "cut through another name: not finished: $(cat "$work/err")"
[ "$(cat "$work/out")" = "{yellow}Newname" ] || fail "cut through another name: shows $(cat "$work/out")"
[ "$(grep -c '^line' "$work/b/other.cfg")" -eq 30000 ] || fail "cut through another name: a line is torn"
"$cli" set "$work/b/other.cfg" Bob > /dev/null 2> "$work/err" || fail "cut through another name: set failed"
[ "$("$cli" show "$work/a/game.cfg" 2>&1)" = "{yellow}Bob" ] || fail "cut through another name: a later save was undone"

# 3. A lock is never passed, whoever holds it: a save waits for it to its
# deadline and fails, naming the holder, the file as it was. A load does not
# wait: it reads without the lock, and proves the read. The deadline is cut
# short for the test.
id hueloom-reader > /dev/null 2>&1 || useradd --no-create-home hueloom-reader
file="$work/locked.cfg"
printf 'name=Old\r\n' > "$file"
chmod 644 "$file"
touch -d '-1 min' "$file"
for holder in "runuser -u hueloom-reader -- flock -s" "flock -s" "flock -x"; do
  # A session of its own, so that all of it goes at the end (and no process
  # of it keeps the test's output open).
  setsid $holder "$file" sleep 60 > /dev/null 2>&1 &
  held=$!
  sleep 0.5
  start=$(date +%s%N)
  timeout 20 "$cli" show "$file" > "$work/out" 2> "$work/err" || fail "$holder: show failed: $(cat "$work/err")"
  [ "$(cat "$work/out")" = "{yellow}Old" ] || fail "$holder: show read $(cat "$work/out")"
  [ $(( ($(date +%s%N) - start) / 1000000 )) -lt 1000 ] || fail "$holder: show waited for the lock"
  code=0
  HUELOOM_TEST_LOCK_WAIT_MS=1500 timeout 20 "$cli" set "$file" Bob > /dev/null 2> "$work/err" || code=$?
  [ "$code" -eq 1 ] || fail "$holder: a held lock was passed (set exit $code)"
  grep -q '(flock) has held its lock' "$work/err" || fail "$holder: the holder is not named: $(cat "$work/err")"
  [ "$(cat "$file")" = "$(printf 'name=Old\r\n')" ] || fail "$holder: set wrote under a held lock"
  kill -- -"$held" 2> /dev/null || true
  wait "$held" 2> /dev/null || true
done

# 3b. A reader holding the lock whole never hangs a load: a copy kept for
# the player (".kept") beside the file sends no load through the recovery,
# and a leftover the recovery must see to makes the load wait for the lock,
# to its deadline.
cp "$file" "$work/beside.cfg"
touch -d '-1 min' "$work/beside.cfg"
prefix=$(our_prefix beside.cfg)
setsid runuser -u hueloom-reader -- flock -x "$work/beside.cfg" sleep 60 > /dev/null 2>&1 &
held=$!
sleep 0.5
printf 'old\r\n' > "$work/${prefix}12345678.kept"
code=0
timeout 10 "$cli" show "$work/beside.cfg" > /dev/null 2> "$work/err" || code=$?
[ "$code" -eq 0 ] || fail "a kept copy beside the file made show wait (exit $code): $(cat "$work/err")"
printf 'partial' > "$work/${prefix}12345678.tmp"
code=0
HUELOOM_TEST_LOCK_WAIT_MS=1500 timeout 10 "$cli" show "$work/beside.cfg" > /dev/null 2> "$work/err" || code=$?
[ "$code" -eq 1 ] || fail "a leftover beside a locked file: show exit $code, not a failure at the deadline"
kill -- -"$held" 2> /dev/null || true
wait "$held" 2> /dev/null || true
rm -f "$work"/.~hueloom-*

# 4. Another user plants a cut save's copies beside a file in a shared
# folder, under the file's own prefix: they are never applied.
id hueloom-planter > /dev/null 2>&1 || useradd --no-create-home hueloom-planter
shared="$work/shared"
mkdir -m 1777 "$shared"
printf 'name=Alice\r\nsecret=1\r\n' > "$shared/game.cfg"
chmod 600 "$shared/game.cfg"
prefix=$(our_prefix game.cfg)
runuser -u hueloom-planter -- sh -c "cd '$shared'; umask 022; printf 'name=\001Mallory\r\nevil=1\r\n' > '${prefix}deadbeef.new'; : > '${prefix}deadbeef.old'"
code=0
"$cli" show "$shared/game.cfg" > "$work/out" 2> "$work/err" || code=$?
[ "$code" -eq 0 ] || fail "planted copies: show exit $code: $(cat "$work/err")"
[ "$(cat "$shared/game.cfg")" = "$(printf 'name=Alice\r\nsecret=1\r\n')" ] || fail "planted copies were applied"
grep -q 'left alone' "$work/err" || fail "planted copies: not named: $(cat "$work/err")"
[ -e "$shared/${prefix}deadbeef.new" ] || fail "planted copies: removed"

# 4b. The same on a file system that keeps no marks (ramfs): another user's
# empty copies are no cut save, and never a reason to refuse the file.
mkdir "$work/ramfs"
if mount -t ramfs ramfs "$work/ramfs" 2> /dev/null; then
  chmod 1777 "$work/ramfs"
  printf 'name=Alice\r\n' > "$work/ramfs/game.cfg"
  runuser -u hueloom-planter -- sh -c "cd '$work/ramfs'; : > '${prefix}00000000.new'; : > '${prefix}00000000.old'"
  "$cli" show "$work/ramfs/game.cfg" > /dev/null 2> "$work/err" || fail "no marks, planted copies: show failed: $(cat "$work/err")"
  "$cli" set "$work/ramfs/game.cfg" Bob > /dev/null 2> "$work/err" || fail "no marks, planted copies: set failed: $(cat "$work/err")"
  [ "$(cat "$work/ramfs/game.cfg")" = "$(printf 'name=Bob\r\n')" ] || fail "no marks, planted copies: not saved"
  umount "$work/ramfs"
else
  fail "ramfs cannot be mounted here"
fi

# 4c. A save whose mark could not be removed says so, and a later load
# through another name leaves what the game wrote since.
mkdir "$work/m" "$work/n"
printf 'name=Old\r\nvolume=1\r\n' > "$work/m/g.cfg"
ln "$work/m/g.cfg" "$work/n/g.cfg"
code=0
strace -f -qq -o /dev/null -e trace=fremovexattr -e inject=fremovexattr:error=EIO:when=1 \
  "$cli" set "$work/m/g.cfg" '{red}Alice' > /dev/null 2> "$work/err" || code=$?
[ "$code" -eq 1 ] && grep -q 'harmless' "$work/err" || fail "a mark left: set exit $code: $(cat "$work/err")"
printf 'name=\003Alice\r\nvolume=5\r\n' > "$work/m/g.cfg"
"$cli" show "$work/n/g.cfg" > /dev/null 2> "$work/err" || fail "a mark left: show failed: $(cat "$work/err")"
[ "$(cat "$work/m/g.cfg")" = "$(printf 'name=\003Alice\r\nvolume=5\r\n')" ] ||
  fail "a mark left: the game's change is gone: $(od -c "$work/m/g.cfg" | head -3)"
grep -q 'left as it is' "$work/err" || fail "a mark left: the load did not say it left the file: $(cat "$work/err")"

# 4d. A version renamed over the file while the save's own rename waits is
# not replaced unseen: the save starts again from it.
file="$work/renamed.cfg"
printf 'name=Old\r\nvolume=1\r\n' > "$file"
code=0
strace -f -qq -o /dev/null -e trace=renameat2 -e inject=renameat2:delay_enter=2000000:when=1 \
  "$cli" set "$file" Newname > /dev/null 2> "$work/err" &
saving=$!
python3 - "$file" <<'P'
import glob, os, sys, time
folder = os.path.dirname(sys.argv[1])
while not glob.glob(os.path.join(folder, '.~hueloom-*.tmp')): time.sleep(0.005)
with open(sys.argv[1] + '.game', 'wb') as f: f.write(b'name=Old\r\nvolume=5\r\n')
os.rename(sys.argv[1] + '.game', sys.argv[1])
P
wait "$saving" || code=$?
if [ "$code" -eq 0 ]; then
  [ "$(cat "$file")" = "$(printf 'name=Newname\r\nvolume=5\r\n')" ] || fail "a rename over the file: exit 0, the file is $(od -c "$file" | head -3)"
else
  grep -q 'volume=5' "$file" || fail "a rename over the file: exit $code and the game's version is gone"
fi

# 5. A relative path that opens, though the folder's full path is longer
# than the system's limit for a path.
deep=$(printf 'd%.0s' $(seq 1 250))
(
  cd "$work"
  for i in $(seq 1 18); do mkdir "$deep"; cd "$deep"; done
  printf 'name=Old\r\n' > game.cfg
  "$cli" set game.cfg Bob > /dev/null 2> "$work/err" || fail "a long full path: set failed: $(cat "$work/err")"
  [ "$(cat game.cfg)" = "$(printf 'name=Bob\r\n')" ] || fail "a long full path: not saved"
  exit "$failures"
) || failures=$((failures + 1))

if [ "$failures" -ne 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all races held"
