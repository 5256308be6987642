#!/usr/bin/env bash
# Fails when a text of the sources is missing from a .ts file, when a .ts file
# keeps a text the sources no longer have, when an entry is not translated, or
# when lupdate finds a tr() without a context (a text no .ts file will ever hold).
# The files are updated as the update_translations target updates them, into
# a copy, and compared. PLURALS-TS, the sources' own language, holds only the
# texts with a count.
#   translations_test.sh LUPDATE SOURCE-LIST "LUPDATE-OPTIONS" PLURALS-TS TS-FILE...
set -euo pipefail
lupdate=$1 sources=$2 options=$3 plurals=$4
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  only=()
  [ "$ts" != "$plurals" ] || only=(-pluralonly)
  # shellcheck disable=SC2086 # the options are words
  "$lupdate" $options "${only[@]}" "@$sources" -ts "$work/$name" >/dev/null 2>"$work/$name.warnings"
  if grep 'cannot be called without context' "$work/$name.warnings"; then
    echo "$name: lupdate cannot place the texts above (give them a context)"
    status=1
  fi
  if ! diff -u "$ts" "$work/$name" >"$work/$name.diff"; then
    echo "$name differs from the sources' texts (cmake --build build --target update_translations):"
    cat "$work/$name.diff"
    status=1
  fi
  if grep -nE 'type="(unfinished|vanished|obsolete)"' "$ts"; then
    echo "$name: the entries above are not translated"
    status=1
  fi
done
exit "$status"
