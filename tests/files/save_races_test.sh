#!/usr/bin/env bash
# hueloom-cli against other programs and other users at the worst moments,
# each moment fixed by an strace delay rather than left to chance:
#   - a rewrite of the replaced version during the rename is saved over again;
#   - lines appended during a write in place are never lost or called kept;
#   - a reader's lock stalls neither a load nor a save;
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

# 1. Rename path: another program opens the file just before the rename, then
# truncates it and writes a version of its own into it.
file="$work/game.cfg"
printf 'name=Old\r\nvolume=5\r\n' > "$file"
strace -f -qq -o /dev/null -e trace=renameat -e inject=renameat:delay_enter=3000000 \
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

# 2. In place (a hard-linked file): a line appended every 20 ms while it is
# saved again and again. Every appended line ends in the file, whole; a
# save that an append met says so and exits 1.
file="$work/linked.cfg"
python3 -c "
import sys
with open(sys.argv[1], 'wb') as f:
    f.write(b'name=Old\r\n')
    for i in range(30000): f.write(b'line%05d=%s\r\n' % (i, b'x' * 50))
" "$file"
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
python3 -c "
import sys
with open(sys.argv[1], 'wb') as f:
    f.write(b'name=Old\r\n')
    for i in range(30000): f.write(b'line%05d=%s\r\n' % (i, b'x' * 60))
" "$work/a/game.cfg"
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

# 3. A reader's lock: another user who may only read the file holds a shared
# lock on it for as long as it likes.
id hueloom-reader > /dev/null 2>&1 || useradd --no-create-home hueloom-reader
file="$work/locked.cfg"
printf 'name=Old\r\n' > "$file"
chmod 644 "$file"
# A session of its own, so that all of it goes at the end (and no process
# of it keeps the test's output open).
setsid runuser -u hueloom-reader -- flock -s "$file" sleep 60 > /dev/null 2>&1 &
reader=$!
sleep 0.5
start=$(date +%s)
timeout 20 "$cli" show "$file" > /dev/null 2> "$work/err" || fail "a reader's lock: show failed: $(cat "$work/err")"
timeout 20 "$cli" set "$file" Bob > /dev/null 2> "$work/err" || fail "a reader's lock: set failed: $(cat "$work/err")"
[ $(( $(date +%s) - start )) -lt 10 ] || fail "a reader's lock stalled show and set"
[ "$(cat "$file")" = "$(printf 'name=Bob\r\n')" ] || fail "a reader's lock: set did not save"
kill -- -"$reader" 2> /dev/null || true
# One who may write the file is waited for: a save must not tear a load.
setsid flock -s "$file" sleep 60 > /dev/null 2>&1 &
writer=$!
sleep 0.5
code=0
timeout 3 "$cli" set "$file" Carol > /dev/null 2>&1 || code=$?
[ "$code" -eq 124 ] || fail "a lock of one who may write the file was not waited for (exit $code)"
kill -- -"$writer" 2> /dev/null || true
[ "$(cat "$file")" = "$(printf 'name=Bob\r\n')" ] || fail "a save went on under a lock of one who may write"

# 4. Another user plants a cut save's copies beside a file in a shared
# folder, under the file's own prefix: they are never applied.
id hueloom-planter > /dev/null 2>&1 || useradd --no-create-home hueloom-planter
shared="$work/shared"
mkdir -m 1777 "$shared"
printf 'name=Alice\r\nsecret=1\r\n' > "$shared/game.cfg"
chmod 600 "$shared/game.cfg"
prefix=$(python3 -c "
h=2166136261
for c in b'game.cfg': h=((h^c)*16777619)&0xffffffff
print('.~hueloom-%08x-' % h)")
runuser -u hueloom-planter -- sh -c "cd '$shared'; umask 022; printf 'name=\001Mallory\r\nevil=1\r\n' > '${prefix}deadbeef.new'; : > '${prefix}deadbeef.old'"
code=0
"$cli" show "$shared/game.cfg" > "$work/out" 2> "$work/err" || code=$?
[ "$code" -eq 0 ] || fail "planted copies: show exit $code: $(cat "$work/err")"
[ "$(cat "$shared/game.cfg")" = "$(printf 'name=Alice\r\nsecret=1\r\n')" ] || fail "planted copies were applied"
grep -q 'left alone' "$work/err" || fail "planted copies: not named: $(cat "$work/err")"
[ -e "$shared/${prefix}deadbeef.new" ] || fail "planted copies: removed"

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
