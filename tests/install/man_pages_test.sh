#!/usr/bin/env bash
# Every option and command that --help names is described in the manual page.
#   man_pages_test.sh HUELOOM HUELOOM_CLI MAN_DIR
set -euo pipefail
hueloom=$1 cli=$2 man_dir=$3
failed=0

# The page as man shows it, one line a paragraph, without hyphenation, so
# that every name stands whole.
rendered() { groff -man -Tascii -P-cbou -rHY=0 -rLL=1000n "$1" 2>&1; }

# Options may stand anywhere in the page; a command heads its own entry. The
# usage line, which names the program by its path, is left out.
check() {
  local program=$1 page=$2 help=$3 text name
  [[ $help == *--help* ]] || { echo "FAIL: $program --help printed no help"; failed=1; }
  text=$(rendered "$page")
  for name in $(grep -v '^Usage: ' <<<"$help" | grep -oE '(^|[^a-z-])--?[a-z][a-z-]*' | grep -oE -- '--?[a-z][a-z-]*' | sort -u); do
    grep -qE -- "(^|[^a-z-])$name([^a-z-]|\$)" <<<"$text" \
      || { echo "FAIL: $program --help names $name, $(basename "$page") does not"; failed=1; }
  done
  for name in $(sed -n '/^Commands:/,/^$/p' <<<"$help" | { grep -oE '^  [a-z]+' || true; }); do
    grep -qE "^ +$name( |\$)" <<<"$text" \
      || { echo "FAIL: $program --help names the command $name, $(basename "$page") has no entry for it"; failed=1; }
  done
}

# No display: --help answers before the window would need one. In English, as
# the page is: no language chosen in a Hueloom.INI, none of the system's.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
check hueloom "$man_dir/hueloom.1" "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$config" \
  LC_ALL=C.UTF-8 LANGUAGE= "$hueloom" --help)"
check hueloom-cli "$man_dir/hueloom-cli.1" "$("$cli" --help)"
exit "$failed"
