#!/usr/bin/env bash
# hueloom-cli set against failing system calls, kills and a second writer.
# Every run ends with the old file byte for byte and a message, or with the
# new file whole; never a mix, never a file of ours left behind.
set -euo pipefail
cli="$1"
# In a sanitized build: LeakSanitizer cannot work under ptrace (strace).
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/game.cfg"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

old="$work/old"
new="$work/new"
printf 'a=1\r\nname=old\r\nb=2\r\n' > "$old"
printf 'a=1\r\nname=Bob\r\nb=2\r\n' > "$new"
# A new file each run: a mark that a run cut off left on the file leads to
# copies of ours, which are removed here too.
reset() { rm -f "$file" "$work"/.~hueloom-*; cp "$old" "$file"; }
leftovers() { find "$work" -maxdepth 1 -name '.~hueloom-*' | wc -l; }

# Which calls a save makes, and how many of each came before the save began
# (loading the program), from one traced run; then each of those calls
# failed in turn. `reset` prepares the file before every run.
inject_all() {
  local label="$1" trace="$work/trace" runs=0
  reset
  strace -f -qq -o "$trace" "$cli" set "$file" Bob > /dev/null
  local start calls
  start=$(grep -n "newfstatat(AT_FDCWD, \"$file\"" "$trace" | head -1 | cut -d: -f1)
  # Not ours: memory and signal set-up, and the pipe through which UBSan
  # probes memory in a sanitized build (we make no pipe).
  calls=$(sed -n "$start,\$p" "$trace" | sed -E 's/^[0-9]+ +//; s/\(.*//' | grep -E '^[a-z_0-9]+$' |
    grep -Ev '^(brk|mmap|munmap|mprotect|futex|exit_group|sysinfo|getrandom|rt_sig.*|madvise|pipe2)$' | sort -u)
  for call in $calls; do
    local before total n error code what
    before=$(head -n $((start - 1)) "$trace" | sed -E 's/^[0-9]+ +//' | grep -c "^$call(" || true)
    total=$(sed -E 's/^[0-9]+ +//' "$trace" | grep -c "^$call(" || true)
    for ((n = before + 1; n <= total; n++)); do
      for error in EIO ENOSPC EPERM EINTR; do
        reset
        code=0
        strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:error=$error:when=$n" \
          "$cli" set "$file" Bob > "$work/out" 2> "$work/err" || code=$?
        runs=$((runs + 1))
        # A sanitized build's runtime probes memory by writes to a pipe of its
        # own; a failure injected there stops the runtime, not the save.
        grep -q 'SanitizerTool: CHECK failed' "$work/err" && continue
        what="$label: $call #$n $error: exit $code"
        if [ "$code" -eq 0 ]; then
          cmp -s "$file" "$new" || fail "$what but the file is not the new one"
          # A sync that failed promises nothing: the save did not succeed. But
          # for the last one, of the cut mark's removal once the content is on
          # disk: the new copy then stays, for the next open to settle.
          [ "$call" != fsync ] && [ "$call" != fdatasync ] || [ "$(leftovers)" -ne 0 ] ||
            fail "$what: a failed sync reported as success"
        elif [ "$code" -eq 1 ]; then
          [ -s "$work/err" ] || fail "$what without a message"
          if ! cmp -s "$file" "$old"; then
            cmp -s "$file" "$new" && grep -q -e 'folder could not be synced' -e 'standard output' \
              -e 'the new version is in place, but what the save left beside it' "$work/err" ||
              fail "$what and the file is neither old nor new with a reason: $(cat "$work/err")"
          fi
        else
          fail "$what: $(cat "$work/err")"
        fi
        # Whatever failed, the file can still be loaded.
        "$cli" show "$file" > /dev/null 2> "$work/show-err" || fail "$what, then the file could not be loaded: $(cat "$work/show-err")"
        if [ "$(leftovers)" -ne 0 ] && ! grep -q 'is whole in' "$work/err"; then
          # Only a removal that failed after the save may leave one, for the next save.
          "$cli" set "$file" Bob > /dev/null 2> "$work/next-err" || fail "$what, then the next save failed: $(cat "$work/next-err")"
          { [ "$code" -eq 0 ] || grep -q -e 'folder could not be synced' -e 'left beside it' "$work/err"; } &&
            [ "$(leftovers)" -eq 0 ] ||
            fail "$what left a file of ours"
        fi
        check_extra "$what"
      done
    done
  done
  echo "fault injection, $label: $runs runs over: $(echo $calls)"
}

# A file of its own: a new version renamed over it.
check_extra() { :; }
inject_all "renamed"

# A file with a second name: written in place, both names stay one file.
reset() { rm -f "$file" "$work"/.~hueloom-* "$work/link.cfg"; cp "$old" "$file"; ln "$file" "$work/link.cfg"; }
check_extra() { [ "$file" -ef "$work/link.cfg" ] || fail "$1: the two names are two files now"; }
inject_all "in place"
reset() { rm -f "$file" "$work"/.~hueloom-* "$work/link.cfg"; cp "$old" "$file"; }

# Killed at random moments: wholly old or wholly new, at most one file of
# ours left, and the next save removes it.
big_old="$work/big.old"
for i in $(seq 200000); do printf 'setting_%d=some value of the game\n' "$i"; done > "$big_old"
printf 'name=old\n' >> "$big_old"
big_new="$work/big.new"
sed 's/$/\r/' "$big_old" | sed 's/^name=old\r$/name=Bob\r/' > "$big_new"
rm -f "$work/link.cfg"
for i in $(seq 30); do
  cp "$big_old" "$file"
  "$cli" set "$file" Bob > /dev/null 2>&1 &
  pid=$!
  sleep "0.0$((RANDOM % 90 + 10))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  cmp -s "$file" "$big_old" || cmp -s "$file" "$big_new" || fail "kill $i left a mixed file"
  [ "$(leftovers)" -le 1 ] || fail "kill $i left $(leftovers) files of ours"
done
"$cli" set "$file" Bob > /dev/null || fail "the save after the kills failed"
[ "$(leftovers)" -eq 0 ] || fail "the next save did not remove what a killed save left"

# Two writers at once: one of the two results, never a mix.
for i in $(seq 10); do
  cp "$big_old" "$file"
  "$cli" set "$file" Ann > /dev/null 2>&1 & a=$!
  "$cli" set "$file" Bob > /dev/null 2>&1 & b=$!
  wait "$a" || true
  wait "$b" || true
  name="$(grep -a '^name=' "$file" | tr -d '\r')"
  [ "$name" == "name=Ann" ] || [ "$name" == "name=Bob" ] || fail "two writers gave '$name'"
  [ "$(grep -c 'setting_' "$file")" -eq 200000 ] || fail "two writers lost lines"
done

# Killed at every write, truncation, sync, rename and removal of a save, by
# each signal that ends a program: the next save ends with every line whole,
# the new name in place and nothing of ours left. For a file of its own
# (renamed) and one with a second name (written in place, with copies).
mid_old="$work/mid.old"
head -c 3000000 "$big_old" | sed '$d' > "$mid_old"
printf 'name=old\n' >> "$mid_old"
mid_ann="$work/mid.ann"
sed 's/$/\r/' "$mid_old" | sed 's/^name=old\r$/name=Ann\r/' > "$mid_ann"
kill_every_step() {
  local label="$1" trace="$work/trace" calls="write,pwrite64,ftruncate,fsync,linkat,renameat,renameat2,rename,unlinkat"
  reset
  strace -f -qq -o "$trace" -e trace="$calls" "$cli" set "$file" Bob > /dev/null
  local call n total sig runs=0
  for call in ${calls//,/ }; do
    total=$(sed -E 's/^[0-9]+ +//' "$trace" | grep -c "^$call(" || true)
    for ((n = 1; n <= total; n++)); do
      for sig in KILL INT TERM PIPE; do
        reset
        # In a subshell, which keeps the shell's word on the killed job to itself.
        (strace -f -qq -o /dev/null -e trace="$call" -e inject="$call:signal=SIG$sig:when=$n" \
          "$cli" set "$file" Bob) > /dev/null 2>&1 || true
        runs=$((runs + 1))
        local what="$label: SIG$sig at $call #$n"
        "$cli" set "$file" Ann > /dev/null 2> "$work/err" || fail "$what, then the next save failed: $(cat "$work/err")"
        cmp -s "$file" "$mid_ann" || fail "$what, then the next save did not leave every line whole"
        [ "$(leftovers)" -eq 0 ] || fail "$what left $(leftovers) files of ours after the next save"
        check_extra "$what"
      done
    done
  done
  echo "kills, $label: $runs runs"
}
reset() { rm -f "$file" "$work"/.~hueloom-* "$work/link.cfg"; cp "$mid_old" "$file"; }
check_extra() { :; }
kill_every_step "renamed"
reset() { rm -f "$file" "$work"/.~hueloom-* "$work/link.cfg"; cp "$mid_old" "$file"; ln "$file" "$work/link.cfg"; }
check_extra() { [ "$file" -ef "$work/link.cfg" ] || fail "$1: the two names are two files now"; }
kill_every_step "in place"

# Two saves of a file with two names at once, the first slowed at every
# write so that the second comes while it writes into the file: under the
# file's lock they run one after the other, and the file ends as the second
# one's whole version. The name line comes first, so a mix shows.
first_old="$work/first.old"
{ printf 'name=old\n'; grep -v '^name=' "$big_old"; } > "$first_old"
first_bobby="$work/first.bobby"
sed 's/$/\r/' "$first_old" | sed '1s/.*/name=Bobby\r/' > "$first_bobby"
rm -f "$work/link.cfg"
cp "$first_old" "$file"
ln "$file" "$work/link.cfg"
strace -f -qq -o /dev/null -e trace=pwrite64 -e inject=pwrite64:delay_enter=300000 \
  "$cli" set "$file" Ann > /dev/null 2>&1 & a=$!
sleep 3
"$cli" set "$work/link.cfg" Bobby > /dev/null 2>&1 & b=$!
wait "$a" || fail "two in-place saves: the first failed"
wait "$b" || fail "two in-place saves: the second failed"
cmp -s "$file" "$first_bobby" || fail "two in-place saves at once did not end as the second one's whole version"
[ "$file" -ef "$work/link.cfg" ] || fail "two in-place saves split the names"
rm -f "$work/link.cfg"

# Another program appends while the save waits at a rename: over the file,
# where the line lands in the version being replaced and is read from it
# again; or, in place, of a copy before the file is written.
append_at_rename() {
  local label="$1"
  reset
  strace -f -qq -o /dev/null -e trace=renameat,renameat2,rename \
    -e inject=renameat,renameat2,rename:delay_enter=2000000 "$cli" set "$file" Bob > /dev/null 2> "$work/err" & s=$!
  sleep 1
  printf 'appended=1\n' >> "$file"
  wait "$s" || fail "$label: set with an append at its rename failed: $(cat "$work/err")"
  tr -d '\r' < "$file" | grep -qx 'appended=1' || fail "$label: an append during the rename was lost"
  tr -d '\r' < "$file" | grep -qx 'name=Bob' || fail "$label: the name was lost to an append during the rename"
}
reset() { rm -f "$file" "$work"/.~hueloom-* "$work/link.cfg"; cp "$old" "$file"; ln "$file" "$work/link.cfg"; }
append_at_rename "in place"
reset() { rm -f "$file" "$work"/.~hueloom-* "$work/link.cfg"; cp "$old" "$file"; }
append_at_rename "renamed"

# A program that opened the file before the rename and writes only after it:
# its line goes into the replaced version, and is kept once it closes it.
reset
strace -f -qq -o /dev/null -e trace=renameat,renameat2,rename \
  -e inject=renameat,renameat2,rename:delay_enter=2000000 "$cli" set "$file" Bob > /dev/null 2> "$work/err" & s=$!
sleep 1
( exec 3>> "$file"; sleep 2; printf 'late=1\n' >&3 ) &
wait "$s" || fail "set with a writer that held the old version failed: $(cat "$work/err")"
wait
tr -d '\r' < "$file" | grep -qx 'late=1' || fail "a line written into the replaced version was lost"
tr -d '\r' < "$file" | grep -qx 'name=Bob' || fail "the name was lost to a late writer"

# The same with megabytes written late into the replaced version while
# another line is appended to ours: they follow ours, whole, once.
reset
strace -f -qq -o /dev/null -e trace=renameat,renameat2,rename \
  -e inject=renameat,renameat2,rename:delay_enter=2000000 "$cli" set "$file" Bob > /dev/null 2> "$work/err" & s=$!
sleep 1
( exec 3>> "$file"; replaced=$(stat -c %i "$file")
  for _ in $(seq 200); do [ "$(stat -c %i "$file")" = "$replaced" ] || break; sleep 0.05; done
  seq -f 'late=%g' 300000 >&3; printf 'ours=1\n' >> "$file" ) &
wait "$s" || fail "set with megabytes written into the replaced version failed: $(cat "$work/err")"
wait
{ printf 'a=1\r\nname=Bob\r\nb=2\r\nours=1\r\n'; seq -f 'late=%g' 300000 | sed 's/$/\r/'; } > "$work/expected"
cmp -s "$file" "$work/expected" || fail "megabytes written into the replaced version did not follow ours whole"

# A program that keeps the file open for writing: replacing the file would
# send its later writes nowhere, so the save waits, then gives up.
reset
( exec 3>> "$file"; sleep 8 ) & holder=$!
sleep 0.5
code=0
"$cli" set "$file" Bob > /dev/null 2> "$work/err" || code=$?
[ "$code" -eq 1 ] && grep -q 'open for writing' "$work/err" ||
  fail "set beside a program holding the file open for writing: exit $code: $(cat "$work/err")"
cmp -s "$file" "$old" || fail "set beside a program holding the file open for writing changed it"
kill "$holder" 2> /dev/null || true
wait "$holder" 2> /dev/null || true

# A live appender while set runs again and again: every line is kept once,
# and a save that fails says another program kept changing the file.
reset
( for i in $(seq 20000); do printf 'line=%d\n' "$i" >> "$file"; done ) & appender=$!
ok=0
for i in $(seq 5); do
  code=0
  "$cli" set "$file" "Ann$i" > /dev/null 2> "$work/err" || code=$?
  [ "$code" -eq 0 ] && ok=$((ok + 1))
  [ "$code" -eq 0 ] || grep -q 'another program' "$work/err" || fail "set beside an appender: exit $code: $(cat "$work/err")"
done
wait "$appender"
lines=$(tr -d '\r' < "$file" | grep -c '^line=' || true)
unique=$(tr -d '\r' < "$file" | grep '^line=' | sort -u | wc -l)
[ "$unique" -eq "$lines" ] || fail "beside an appender, a line was written twice"
[ "$lines" -eq 20000 ] || fail "beside an appender, $((20000 - lines)) lines were lost"
echo "beside an appender: $ok of 5 saves succeeded"

# A failed write of the output is a failure, said so.
reset
code=0
"$cli" set "$file" Bob > /dev/full 2> "$work/err" || code=$?
[ "$code" -eq 1 ] && grep -q 'cannot write to standard output' "$work/err" ||
  fail "set >/dev/full gave exit $code: $(cat "$work/err")"

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "all save fault checks passed"
