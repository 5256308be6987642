#!/usr/bin/env bash
# Drives the hueloom-cli completion as bash does on Tab, in a non-interactive
# bash with bash-completion loaded, and checks that what it offers is what
# hueloom-cli accepts.
#   bash_completion_test.sh COMPLETION_SCRIPT HUELOOM_CLI
set -uo pipefail
script=$1 cli=$2
failed=0
fail() { echo "FAIL: $*"; failed=1; }

source /usr/share/bash-completion/bash_completion
source "$script"
spec=$(complete -p hueloom-cli) || { echo "FAIL: no completion for hueloom-cli"; exit 1; }
function=$(sed -n 's/.*-F \([^ ]*\) .*/\1/p' <<<"$spec")

# Completes the last of the given words, as after typing them and Tab;
# prints the offers sorted, on one line.
offers() {
  COMP_WORDS=(hueloom-cli "$@")
  COMP_CWORD=$#
  COMP_LINE="hueloom-cli $*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "$function" hueloom-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | xargs
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch game.cfg notes.txt
mkdir saves

# words typed (the last one is completed) | offers expected
cases=(
  "''|--help --version encode keep names preview set show"
  "s|set show"
  "names ''|add remove"
  "names -|--color --help"
  "names add -|--help --strict"
  "names add ''|"
  "--|--help --version"
  "encode --r|--raw"
  "encode -|--end-colour --help --raw --strict"
  "preview -|--end-colour --help --strict"
  "set -|--color --force --help --kept --strict"
  "show --color ''|always auto never"
  "show --color never ''|game.cfg notes.txt saves"
  "preview --end-colour ''|auto black gray grey red white yellow"
  "encode --end-colour gr|gray grey"
  "encode --raw --end-colour red ''|"
  "set ''|game.cfg notes.txt saves"
  "set ga|game.cfg"
  "keep -|--color --help --kept --strict"
  "set game.cfg ''|"
  "show --help ''|game.cfg notes.txt saves"
  "show -- ''|game.cfg notes.txt saves"
  "show game.cfg ''|"
)
for case in "${cases[@]}"; do
  words=${case%%|*} expected=${case#*|}
  eval "set -- $words"
  got=$(offers "$@")
  [ "$got" = "$expected" ] || fail "hueloom-cli $words<Tab> offers '$got', expected '$expected'"
done

# The offers agree with hueloom-cli: the commands are those of --help (where
# an action's row names its command again), and every colour is one
# --end-colour takes.
commands=$(offers '' | tr ' ' '\n' | grep -v '^-' | xargs)
help_commands=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | grep -oE '^  [a-z]+' | sort -u | xargs)
[ "$commands" = "$help_commands" ] || fail "completion offers commands '$commands', --help names '$help_commands'"
for colour in $(offers preview --end-colour ''); do
  "$cli" preview --end-colour "$colour" A >/dev/null || fail "hueloom-cli refuses --end-colour $colour"
done
printf 'name=A\r\n' >game.cfg
for when in $(offers show --color ''); do
  "$cli" show --color "$when" game.cfg >/dev/null || fail "hueloom-cli refuses --color $when"
done
exit "$failed"
