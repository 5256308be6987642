#!/usr/bin/env bash
# The manual page's template gives every command and option of the table its
# entry, in the table's order: one that lacks an entry, or has two the other
# way round, stops the build and names the entry.
#   docs_template_test.sh HUELOOM_CLI_DOCS TEMPLATE
set -euo pipefail
docs=$1 template=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# The template made wrong by a sed script, and the fault said.
check() {
  local edit=$1 expected=$2
  sed "$edit" "$template" >"$work/page.in"
  if "$docs" man "$work/page.in" "$work/page" 2>"$work/err"; then
    echo "FAIL: written despite sed '$edit'"
    failed=1
  elif ! grep -qF -- "$expected" "$work/err"; then
    echo "FAIL: sed '$edit': $(cat "$work/err"), not: $expected"
    failed=1
  fi
}

check '/^@option --kept$/d' "the entry of '--help' stands where the table has '--kept'"
check '/^@option --version$/d' "'--version' has no entry"
check 's/^@command show$/@command TMP/; s/^@command set$/@command show/; s/^@command TMP$/@command set/' \
  "the entry of 'show' stands where the table has 'set'"
check '/^@command names remove$/a @command names remove' "the entry of 'names remove' is one too many"

"$docs" man "$template" "$work/page" || { echo "FAIL: the template as it is"; failed=1; }
exit "$failed"
