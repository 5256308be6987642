#!/usr/bin/env bash
# A names file replaced by another copy's save between this copy's open and
# its look at what it opened has no name left at that look: that copy must
# open the new one, not refuse the file as having "other names". Each slowed
# copy (every stat held 30 ms by strace) runs beside a loop of saves.
#   own_file_replaced_while_opened_test.sh HUELOOM_CLI
set -uo pipefail
cli=$1
command -v strace >/dev/null || { echo "SKIP: no strace"; exit 77; }
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME=$home XDG_CONFIG_HOME=$home ASAN_OPTIONS=detect_leaks=0
"$cli" names add '{red}First' >/dev/null || exit 1
( for i in $(seq 200); do "$cli" names add "{red}Loop$i" >/dev/null 2>&1; done ) &
loop=$!
failed=0
for i in $(seq 40); do
  if ! strace -f -o /dev/null -e inject=fstat,newfstatat:delay_enter=30000 \
      "$cli" names add "{red}Slow$i" >/dev/null 2>"$home/err"; then
    echo "FAIL: a slowed names add: $(cat "$home/err")"
    failed=1
  fi
done
wait "$loop"
for i in $(seq 40); do
  "$cli" names | grep -q "Slow$i\$" || { echo "FAIL: Slow$i is not kept"; failed=1; }
done
exit $failed
